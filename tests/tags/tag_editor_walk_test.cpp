/*
 * Tests TagEditorWalk, which steps through a file list using the out-action each editor call
 * leaves in RTagEditExt. Prev and Next move, a returned new file name replaces the current entry,
 * and Ok, Cancel or Next past the last file end the walk. call() builds the in-fields for the
 * current file, including its position text.
 */
#include "functions/tags/tag_editor_walk.h"

#include <gtest/gtest.h>

namespace {
// Builds the ext as an editor call would leave it.
RTagEditExt leftWith(Rtageditextoutaktion action, const QString& renamedTo = {})
{
    RTagEditExt ext;
    ext.o_aktion = action;
    ext.o_dateinameneu = renamedTo;
    return ext;
}
}  // namespace

TEST(TagEditorWalk, StepsBackAndForthAndEndsAtOkCancelOrPastTheLast)
{
    TagEditorWalk walk({"/m/a.mp3", "/m/b.mp3", "/m/c.mp3"});
    RTagEditExt call = walk.call("/data/", "/data/x.ini");
    EXPECT_EQ(call.i_aktion, ia_ManLoad);
    EXPECT_EQ(call.i_posinf, "Datei 1 von 3");
    EXPECT_TRUE(call.i_prevnext);
    EXPECT_EQ(call.d_dbpath, "/data/");
    EXPECT_EQ(call.d_ininame, "/data/x.ini");

    walk.follow(leftWith(oa_Prev));  // the first stays the first
    EXPECT_EQ(walk.current(), "/m/a.mp3");
    // From here, Prev twice from c.mp3 reaches the renamed entry, not the old path.
    walk.follow(leftWith(oa_Next, "/m/A.mp3"));  // renamed: keeps its place under the new name
    walk.follow(leftWith(oa_Next));
    EXPECT_EQ(walk.current(), "/m/c.mp3");
    EXPECT_EQ(walk.call({}, {}).i_posinf, "Datei 3 von 3");
    walk.follow(leftWith(oa_Prev));
    walk.follow(leftWith(oa_Prev));
    EXPECT_EQ(walk.current(), "/m/A.mp3");
    EXPECT_FALSE(walk.ended());

    for (const Rtageditextoutaktion end : {oa_Ok, oa_Cancel}) {
        TagEditorWalk other({"/m/a.mp3", "/m/b.mp3"});
        other.follow(leftWith(end));
        EXPECT_TRUE(other.ended());
    }
    TagEditorWalk last({"/m/a.mp3", "/m/b.mp3"});
    last.follow(leftWith(oa_Next));
    last.follow(leftWith(oa_Next));
    EXPECT_TRUE(last.ended());
}

TEST(TagEditorWalk, OneFileHasNoPositionNorStepping)
{
    // A single file gets no position text and no previous/next, and an empty list has ended before
    // the first call.
    const RTagEditExt call = TagEditorWalk({"/m/a.mp3"}).call({}, {});
    EXPECT_TRUE(call.i_posinf.isEmpty());
    EXPECT_FALSE(call.i_prevnext);
    EXPECT_TRUE(TagEditorWalk({}).ended());
}

/*
 * Tests TEvaluationSession, which works on its own copy of a search result, picks its first group
 * from the stored position and moves between groups. Entering a group writes the current group
 * number back as the stored position. Navigation answers with a Step telling the caller whether to
 * stay, load the current group or close. resultOf fills the shared duplicate table with pairs and
 * copies it.
 */
#include "functions/duplicates/evaluation_session.h"

#include "functions/duplicates/duplicate_table.h"
#include "session/session.h"
#include "support/shell_test_fixture.h"

namespace {
struct EvaluationSession : ShellTest {
    // A result of `groups` groups with two files each, as a search leaves it in the table.
    TEvaluationResult resultOf(int groups)
    {
        // The shared table is reset first, so each call starts empty; each add makes one group
        // with /m/<g>a.mp3 and /m/<g>b.mp3.
        ar_doppelt_init();
        for (int g = 1; g <= groups; ++g)
            ar_doppelt_add(QString("/m/%1a.mp3").arg(g), {}, "1", QString("/m/%1b.mp3").arg(g), {}, "1");
        return TEvaluationResult::copyOf(tables().ar_doppelt);
    }
};
}  // namespace

TEST_F(EvaluationSession, KeepsItsOwnCopyOfTheResult)
{
    TEvaluationSession session(resultOf(2));
    ar_doppelt_clear();  // a new search or a memory release elsewhere
    ar_doppelt_add("/other/x.mp3", {}, "1", "/other/y.mp3", {}, "1");
    ASSERT_TRUE(session.start(false));
    // Still two groups from the copy, not the one group now in the table.
    EXPECT_EQ(session.maxtrnr(), 2);
    const QList<REvaluationFile> files = session.enterGroup();
    ASSERT_EQ(files.size(), 2);
    EXPECT_EQ(files[0].path, "/m/1a.mp3");
    // tableIndex is the file's row in the copied result.
    EXPECT_EQ(files[1].tableIndex, 1);
}

TEST_F(EvaluationSession, NoGroupNumberMeansNothingToEvaluate)
{
    TdynGrid table;
    table.setcolcount(6);
    table.setrowcount(3);
    table.setcell(0, 0, "/m/a.mp3");
    // Neither "eins" nor "-4" is usable as a group number, so no group is found.
    table.setcell(3, 0, "eins");
    table.setcell(0, 1, "/m/b.mp3");
    table.setcell(3, 1, "-4");
    TEvaluationSession session(TEvaluationResult::copyOf(table));
    messages->expect(MessageKind::Information, "Funktion abgeschlossen - keine Dateien gefunden!");
    EXPECT_FALSE(session.start(true));
}

TEST_F(EvaluationSession, StartsAtTheStoredPositionWhenItLiesWithinTheResult)
{
    const struct {
        int stored;
        bool usestoredpos;
        int start;
    } cases[] = {{7, true, 1}, {5, true, 5}, {3, true, 3}, {0, true, 1}, {3, false, 1}};
    for (const auto& c : cases) {
        TEvaluationSession session(resultOf(5));
        shell().settings.dpabfragepos = c.stored;
        ASSERT_TRUE(session.start(c.usestoredpos));
        EXPECT_EQ(session.trnr(), c.start) << c.stored;
        session.enterGroup();
        EXPECT_EQ(shell().settings.dpabfragepos, c.start);
    }
}

TEST_F(EvaluationSession, NavigatesBackJumpsAndEndsAfterTheLastGroup)
{
    using Step = TEvaluationSession::Step;
    TEvaluationSession session(resultOf(3));
    ASSERT_TRUE(session.start(false));
    // Back from group 1 has nowhere to go.
    EXPECT_EQ(session.zurueck(), Step::Stay);
    EXPECT_EQ(session.naechstes(), Step::Load);
    EXPECT_EQ(session.trnr(), 2);
    EXPECT_EQ(session.zurueck(), Step::Load);
    EXPECT_EQ(session.trnr(), 1);

    const QString prompt = "Bitte neue Abfrageposition eingeben:";
    // " 3 " is taken after trimming. "4" lies outside 1 to 3 and "zwei" is no number, so each ends
    // its jump with a note and Stay. A cancelled prompt stays even with the valid "2".
    messages->expect(MessageKind::TextPrompt, prompt, Reply{true, " 3 "})
        .expect(MessageKind::TextPrompt, prompt, Reply{true, "4"})
        .expect(MessageKind::Information,
                "Die Abfrageposition \"4\" gibt es nicht, bitte geben Sie eine Zahl von 1 bis 3 ein!")
        .expect(MessageKind::TextPrompt, prompt, Reply{true, "zwei"})
        .expect(MessageKind::Information,
                "Die Abfrageposition \"zwei\" gibt es nicht, bitte geben Sie eine Zahl von 1 bis 3 ein!")
        .expect(MessageKind::TextPrompt, prompt, Reply{false, "2"});
    EXPECT_EQ(session.springen(), Step::Load);
    EXPECT_EQ(session.trnr(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(session.springen(), Step::Stay);
    EXPECT_EQ(messages->shown().back().title, "Springe zu anderer Abfrageposition");
    // The prompt is preset with the current group.
    EXPECT_EQ(messages->shown().back().preset, "3");

    messages->expect(MessageKind::Information, "Keine weiteren Dateien!");
    // Next after the last group closes and keeps the position.
    EXPECT_EQ(session.naechstes(), Step::Close);
    EXPECT_EQ(session.trnr(), 3);
}

TEST(EvaluationCaption, NamesWhatTheGroupHolds)
{
    // 1 gets the search-match caption, 2 up to 9999 the duplicates caption, and 10000 an empty
    // one.
    EXPECT_EQ(TEvaluationSession::captionFor(0), "Keine Daten");
    EXPECT_EQ(TEvaluationSession::captionFor(1), "Datei entsprechen Suchparametern gefunden");
    EXPECT_EQ(TEvaluationSession::captionFor(2), "Doppelte Dateien gefunden");
    EXPECT_EQ(TEvaluationSession::captionFor(9999), "Doppelte Dateien gefunden");
    EXPECT_EQ(TEvaluationSession::captionFor(10000), "");
}

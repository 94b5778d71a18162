/*
 * Opens the tag editor on one file with a manual-load record, or loops over many files while
 * TagEditorWalk builds each call's record and follows the outcome the editor leaves in it.
 */
#include "functions/tags/gui/tageditor_launch.h"

#include "functions/tags/gui/tageditor_window.h"
#include "functions/tags/tag_editor_walk.h"

QString editTagsOfFile(TTageditor& editor, const TagEditorCall& call)
{
    RTagEditExt ext;
    ext.i_aktion = ia_ManLoad;
    ext.o_aktion = oa_Ok;
    ext.d_dbpath = call.dbPath;
    ext.d_ininame = call.iniName;
    editor.anzeigen(call.file, &ext);
    return ext.o_dateinameneu;
}

void editTagsOfFiles(TTageditor& editor, const QStringList& files, const TagEditorCall& store)
{
    TagEditorWalk walk(files);
    while (!walk.ended()) {
        RTagEditExt ext = walk.call(store.dbPath, store.iniName);
        editor.anzeigen(walk.current(), &ext);
        walk.follow(ext);
    }
}

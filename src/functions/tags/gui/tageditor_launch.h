#pragma once

#include "session/gui/tag_editor_opener.h"

#include <QStringList>

class TTageditor;

// The ways the program opens the tag editor.

// On one file for a caller (the duplicate evaluation, the main window's menu): the user edits, no
// position, no stepping. The file's new path when it was renamed, else empty.
QString editTagsOfFile(TTageditor& editor, const TagEditorCall& call);

// On the files one after another, "Vorherige"/"Nächste" stepping through them (the files given on
// the command line), with the fingerprint store and settings of the call.
void editTagsOfFiles(TTageditor& editor, const QStringList& files, const TagEditorCall& store);

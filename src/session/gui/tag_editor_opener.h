#pragma once

#include <QString>

#include <functional>

class QWidget;

// The way windows that cannot reach the tag functions (the evaluation of a duplicate result) open the
// tag editor on one file. The desktop program installs it; without it there is no editor to open.
struct TagEditorCall {
    QString file;
    QString dbPath;   // folder of the fingerprint store, with a trailing separator
    QString iniName;  // settings file whose "DECODER" section configures decoding
};
// Shows the editor modally; returns the file's new full path when the editor renamed it, else empty.
using TagEditorOpener = std::function<QString(QWidget* parent, const TagEditorCall& call)>;

// Kept in the current session; an empty opener removes it.
void installTagEditorOpener(TagEditorOpener opener);
const TagEditorOpener& tagEditorOpener();
// The call for a file of the program's own collection: the data folder's fingerprint store and the
// program's settings file.
TagEditorCall tagEditorCallFor(const QString& file);

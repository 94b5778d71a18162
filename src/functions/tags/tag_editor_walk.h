#pragma once

#include "functions/tags/tag_editor_ext.h"

#include <QString>
#include <QStringList>

// The files a user steps through in the tag editor with "Vorherige" and "Nächste" (the files given
// on the command line).
class TagEditorWalk {
public:
    explicit TagEditorWalk(QStringList files) : files_(std::move(files)) {}

    bool ended() const { return ended_ || files_.isEmpty(); }
    int position() const { return position_; }
    const QString& current() const { return files_.at(position_); }
    const QStringList& files() const { return files_; }

    // The editor's record for the current file: manual mode, its place ("Datei 2 von 5") and, with
    // more than one file, the stepping buttons.
    RTagEditExt call(const QString& dbPath, const QString& iniName) const;
    // Goes where the editor was left to: the previous file (the first stays the first), the next one;
    // "Ok", "Abbruch" and "Nächste" on the last file end the walk. A renamed file keeps its place
    // under its new name.
    void follow(const RTagEditExt& left);

private:
    QStringList files_;
    int position_ = 0;
    bool ended_ = false;
};

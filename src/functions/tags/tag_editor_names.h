#pragma once

#include <QChar>
#include <QString>

// The names the tag editor derives from a file's name and its tag fields.

struct ArtistTitle {
    QString artist;
    QString title;
};

// "Aus Dateiname": the file name without folder and extension; the text before the first "-" is the
// artist, the rest without any further "-" the title, both trimmed. Without a title part the artist
// part becomes the title and the artist is empty ("A - B-C" gives A and BC, "Title" gives "" and
// Title).
ArtistTitle artistTitleFromFileName(const QString& path);

// The name a caller shows for the file: artist + " - " + title, only the one that is not empty,
// or the file name without extension when both are empty (values trimmed).
QString tagEditorDisplayName(const QString& path, const QString& artist, const QString& title);

// The proposed new file name (without folder) from artist and title: each cleaned of control
// characters, every character a file name cannot hold replaced by a blank, joined by " - " when
// there is an artist, plus the file's extension (from the file-name part only). Empty when both are
// empty.
QString renameProposalFromTag(const QString& path, const QString& artist, const QString& title);

// Why a name typed for a rename cannot be a file name in the same folder: empty, ".", "..", or
// holding "/" or NUL. Empty when it can.
QString renameNameRefusal(const QString& name);

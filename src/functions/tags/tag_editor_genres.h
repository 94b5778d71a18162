#pragma once

#include <QString>
#include <QStringList>

// The genre choices of the tag editor's two genre boxes: an empty entry, then 148 names. The
// spelling differs from the ID3v1 genre list in places (Alt. Rock, Drum & Base ...): an ID3v1 genre
// without an equal entry shows as the empty entry, and an entry without an equal ID3v1 name is
// written to ID3v1 as no genre.
const QStringList& TagEditorGenres();

// The entry equal to the genre, compared trimmed and upper-cased; 0 (the empty entry) for none.
int TagEditorGenreIndex(const QString& genre);

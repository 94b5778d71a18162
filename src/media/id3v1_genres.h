#pragma once

#include <QString>
#include <QStringList>

// The ID3v1 genre list with its common extensions: 148 names, indexed 0-147. The spelling is part of
// the format as this program writes it (genres are looked up by their text), typos included.
const QStringList& Id3v1GenreList();

// The name of a genre byte; empty for 148 and above (255 means "no genre").
QString Id3v1GenreName(int index);

// The genre byte for a text: the index of the last entry equal to it, trimmed and ignoring case;
// 255 for an empty text or a text that is not in the list.
int Id3v1GenreIndex(const QString& genre);

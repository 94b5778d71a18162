#pragma once

#include "media/simple_tag.h"

#include <QString>

#include <optional>

class TAdvancedTag;

// What the file-name and sorting functions take from a file's tags.
struct TagReading {
    RSimpleTags values;  // every field trimmed
    // "Fehler beim Laden des Tag " + the error text, for each tag that failed to load (both joined);
    // empty when both loaded.
    QString loadErrors;
};

// Reads both tags of a file, without pictures (nothing is written back). Each field is the ID3v1
// value when that tag is present and the value is not blank, replaced by the advanced tag's value
// when that tag is present and its value is not blank.
TagReading readTagValues(TSimpleTag& simple, TAdvancedTag& advanced, const QString& path);

// The text a failed load puts into a row's log.
QString loadErrorText(const QString& error);

// Loads both tags of a file that is to be written: the advanced one with its pictures, so that a save
// keeps them. The row's log text when either tag was not read completely; nothing may be written
// then, or what was not read would be lost.
std::optional<QString> loadTagsForWriting(TSimpleTag& simple, TAdvancedTag& advanced, const QString& path);
// The same for the advanced tag alone.
std::optional<QString> loadAdvancedForWriting(TAdvancedTag& advanced, const QString& path);

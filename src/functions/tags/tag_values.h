#pragma once

#include "media/simple_tag.h"

#include <QString>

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

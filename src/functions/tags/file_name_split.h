#pragma once

#include "functions/tags/tag_fields.h"

#include <QString>

#include <array>

// How a file name is cut into tag values: up to four fields, each ended by its one-character separator.
struct FileNamePattern {
    std::array<TagField, 4> wahl = {TagField::Title, TagField::Artist, TagField::None, TagField::None};
    std::array<QString, 3> separator = {QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-")};
    bool separatorsOnlyWithSpaces = false;  // a separator counts only with a blank on both sides
    TagField wahlsonst = TagField::Title;   // takes the whole name when no separator is found
};

// The values of the file's name (no folder, no last extension, trimmed). Field k (1..4) ends at the
// first separator k after it; the last field takes the rest, and a separator at the very end stays in
// it. A later token for the same field replaces an earlier one; tokens of fields set to nothing are
// dropped. Without any separator the whole name goes into wahlsonst. Every value is trimmed.
RSimpleTags dateiname_zerlegen(const QString& path, const FileNamePattern& pattern);

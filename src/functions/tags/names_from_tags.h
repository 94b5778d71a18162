#pragma once

#include "functions/tags/tag_fields.h"
#include "functions/tags/tag_function_run.h"

#include <QChar>
#include <QString>

#include <array>
#include <functional>
#include <optional>

class FunctionRun;

// "Ändern von Dateinamen aus den Tags": every file of the file list is renamed to a name built from
// up to four tag fields with separators, a text before and after, and its extension kept.

struct NamesFromTagsOptions {
    std::array<TagField, 4> n_wahl = {TagField::Artist, TagField::Title, TagField::None, TagField::None};
    std::array<QString, 3> n_separator = {QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-")};
    QString n_starttext;
    QString n_stoptext;
    bool cbTrennermitLeerzeichen = false;  // separators with a blank before and after
    bool cbauchwennnichtalle = false;      // also rename when a chosen field is empty
    bool cbnurdateinamensrep = false;      // only files whose path holds this character:
    QString nur_dateinamensrep_zeichen = QStringLiteral("~");
};

// The chaining of the field boxes after box k (1..3, 0-based) changed: without a field before it,
// it is reset; a chosen field sets the separator before it to "-"; an empty one resets every later
// field. Separator k-1 is enabled exactly while field k is chosen.
void chainFieldChoices(NamesFromTagsOptions& options, int k);

// The refusals of the start button after the file list's, in their order.
std::optional<StartRefusal> namesFromTagsRefusal(const NamesFromTagsOptions& options);

struct NameFromTags {
    QString name;           // cleaned for a file name; empty when nothing is left
    bool allFields = true;  // every chosen field had a value
};
// The new name (without extension) from a file's tag values; the track is padded to two digits.
NameFromTags nameFromTags(RSimpleTags values, const NamesFromTagsOptions& options, QChar replacefilechar);

// The run over the file list.
TagRunTally renameFromTags(FunctionRun& run, const NamesFromTagsOptions& options);
// The start button: checks, the preview of the first previewFiles files, question "Wollen Sie jetzt
// wirklich beginnen?", run, end.
std::optional<TagRunTally> startNamesFromTags(const NamesFromTagsOptions& options,
                                              const std::function<void()>& closeForm, int previewFiles = 0);

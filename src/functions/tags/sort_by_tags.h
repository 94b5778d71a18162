#pragma once

#include "functions/tags/sort_placement.h"
#include "functions/tags/tag_fields.h"

#include <QChar>
#include <QString>

#include <functional>
#include <optional>

class FunctionRun;

// "Mediendateien nach den Tags sortieren": every file moves into a folder named after one or two of
// its tag fields (and an optional subfolder), once a second file of the same folder comes up.

struct SortKeyField {
    TagField field = TagField::None;
    bool firstLetter = false;  // "nur erster Buchstabe"
};

struct SortByTagsOptions {
    SortKeyField ID3_sort1{TagField::Artist, false};
    SortKeyField ID3_sort2;           // joined with " - "
    SortKeyField ID3_sort_unterverz;  // an additional subfolder
    SortTarget target;
};

struct SortFolders {
    QString key;  // the group folder's name; empty: the file is not sorted
    QString sub;  // the subfolder's name, or empty
};
// The folder names from a file's tag values, cleaned for file names.
SortFolders sortFoldersFromTags(const RSimpleTags& values, const SortByTagsOptions& options, QChar replacefilechar);

std::optional<StartRefusal> sortByTagsRefusal(SortByTagsOptions& options);
TagRunTally sortByTags(FunctionRun& run, const SortByTagsOptions& options);
// The start button: checks, the preview of the first previewFiles files, question "Achtung: Diese
// Funktion benötigt etwas Zeit, wollen Sie jetzt beginnen ?", run, end.
std::optional<TagRunTally> startSortByTags(SortByTagsOptions options, const std::function<void()>& closeForm,
                                           int previewFiles = 0);

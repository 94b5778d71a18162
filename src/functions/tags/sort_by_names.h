#pragma once

#include "functions/tags/sort_placement.h"

#include <QChar>
#include <QString>

#include <array>
#include <functional>
#include <optional>

class FunctionRun;

// "Mediendateien nach Teilen der Dateinamen sortieren": every file moves into a folder named after
// the beginning of its file name up to a separator, once a second file of the same folder comes up.

struct SortByNamesOptions {
    std::array<QString, 4> trennzeichen = {QStringLiteral("-"), QStringLiteral("_"), QString(), QString()};
    QString mindestanzzeichen = QStringLiteral("3");      // characters needed before a separator counts
    bool cbSeperatorennurgueltigwennLeerzeichen = false;  // a separator counts only between blanks
    SortTarget target;
};

// The group key of a file name (with its extension): its beginning up to the first separator that
// counts, cleaned for a file name; empty when no separator counts.
QString sortKeyFromName(const QString& fileName, const SortByNamesOptions& options, QChar replacefilechar);

std::optional<StartRefusal> sortByNamesRefusal(SortByNamesOptions& options);
TagRunTally sortByNames(FunctionRun& run, const SortByNamesOptions& options);
// The start button: checks, the preview of the first previewFiles files, question "Wollen die
// gewählte Funktion jetzt starten?", run, end.
std::optional<TagRunTally> startSortByNames(SortByNamesOptions options, const std::function<void()>& closeForm,
                                            int previewFiles = 0);

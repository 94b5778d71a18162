/*
 * Groups the listed files into folders named after the start of their file names. sortKeyFromName
 * cuts that start at the first separator that counts. sortByNamesRefusal checks the separators,
 * the minimum length and the target. startSortByNames hands that check and sortByNames to
 * startTagFunction. sortByNames maps each key to a group folder through the sort list and leaves
 * the move to placeSortedFile with a journal.
 */
#include "functions/tags/sort_by_names.h"

#include "exec/move_journal.h"
#include "exec/path_helpers.h"
#include "exec/text_helpers.h"
#include "functions/tags/file_name_text.h"
#include "functions/tags/sort_list.h"
#include "session/run_journal.h"
#include "session/session.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

namespace {
// Keys and paths shorter than two characters are not sorted.
constexpr int shortestKey = 2;

bool isSeparator(QChar c, const SortByNamesOptions& options)
{
    // Only the first character of each separator entry counts, so "--" acts like "-"; empty
    // entries are ignored.
    for (const QString& separator : options.trennzeichen)
        if (!separator.isEmpty() && separator.at(0) == c)
            return true;
    return false;
}

int minimumLength(const SortByNamesOptions& options)
{
    bool valid = false;
    const int m = options.mindestanzzeichen.trimmed().toInt(&valid);
    // Text that is not a number, or a negative one, gives -1, which sortByNamesRefusal refuses:
    // "3" gives 3, while "" and "-2" give -1.
    return valid && m >= 0 ? m : -1;
}
}  // namespace

QString sortKeyFromName(const QString& fileName, const SortByNamesOptions& options, QChar replacefilechar)
{
    const QString name = fileName.trimmed();
    const int m = minimumLength(options);
    const QChar blank = QLatin1Char(' ');
    QString key;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        const qsizetype p = i + 1;
        // With cbSeperatorennurgueltigwennLeerzeichen set, a separator counts only when this
        // holds, as for the "-" in "Artist - Title.mp3".
        const bool betweenBlanks = i > 0 && name.at(i - 1) == blank && p < name.size() && name.at(p) == blank;
        // A separator counts only with at least m characters before it. With m = 3, "AB-CD-x.mp3"
        // passes over the "-" at position 3 and cuts at the one at position 6, giving "AB-CD".
        if (!isSeparator(c, options) || p <= m || (options.cbSeperatorennurgueltigwennLeerzeichen && !betweenBlanks)) {
            key += c;
            continue;
        }
        return FileNameFromText(key, replacefilechar);
    }
    // No counting separator means no key, so the file stays where it is.
    return {};
}

std::optional<StartRefusal> sortByNamesRefusal(SortByNamesOptions& options)
{
    if (std::all_of(options.trennzeichen.begin(), options.trennzeichen.end(),
                    [](const QString& separator) { return separator.isEmpty(); }))
        return StartRefusal{
            MessageKind::Warning,
            QCoreApplication::translate("SortByNames", "Es muss mindestens ein Trennzeichen eingegeben werden!")};
    if (minimumLength(options) < 0)
        return StartRefusal{
            MessageKind::Warning,
            QCoreApplication::translate(
                "SortByNames", "Es muss die Mindestanzahl der Zeichen vor dem Trennzeichen angegeben werden !")};
    // The target's own checks come last, after both field checks.
    return sortTargetRefusal(options.target);
}

TagRunTally sortByNames(FunctionRun& run, const SortByNamesOptions& options)
{
    TSortList list(tables().ar_sortlist);
    const std::unique_ptr<MoveJournal> journal =
        runJournal(QStringLiteral("Verzeichnisstruktur aus Dateinamen aufbauen"));
    const QChar replacement = shell().settings.replacefilechar;
    const SortPlacement placement{.createAktion = QCoreApplication::translate("SortByNames", "Verzeichnis erstellen"),
                                  .createParents = false};
    const FileByFile loop{.caption = QCoreApplication::translate("SortByNames", "Lese Dateien - Bitte warten"),
                          .aktion = QCoreApplication::translate("SortByNames", "Dateien sortieren"),
                          .debugPrefix = QStringLiteral("MP3s automatisch sortieren (Dateinamen): "),
                          .onlyExistingFiles = true};
    return runFileByFile(run, loop, [&](const QString& path, TagRunLog& log) {
        const QString fileName = QFileInfo(path).fileName();
        const QString key = sortKeyFromName(fileName, options, replacement);
        if (key.size() < shortestKey || path.size() < shortestKey)
            return;
        if (options.target.usequell && UpperDE(FileNameOf(FolderOf(path))) == UpperDE(key))
            return;  // already in its group's folder
        // The key is appended to the base folder without a slash, and the slash before the file
        // name is added below.
        const QString zielordner = list.groupFolder(sortBaseFolder(options.target, path) + key);
        placeSortedFile(list, *journal, log, options.target, placement, path, zielordner,
                        zielordner + QLatin1Char('/') + fileName);
    });
}

std::optional<TagRunTally> startSortByNames(SortByNamesOptions options, const std::function<void()>& closeForm,
                                            int previewFiles)
{
    return startTagFunction(
        {.check = [&] { return sortByNamesRefusal(options); },
         .question = QCoreApplication::translate("SortByNames", "Wollen die gewählte Funktion jetzt starten?"),
         .run = [&](FunctionRun& run) { return sortByNames(run, options); },
         .closeForm = closeForm,
         .previewFiles = previewFiles});
}

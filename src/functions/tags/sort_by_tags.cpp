/*
 * Sorts the listed files into folders named after their tag values. sortFoldersFromTags builds a
 * group folder name from one or two key fields, plus an optional subfolder name. sortByTagsRefusal
 * needs a first key field and a valid target, and startSortByTags hands that check and sortByTags
 * to startTagFunction. sortByTags reads each file's tags, skips files already in their folder, and
 * leaves the move to placeSortedFile with a journal.
 */
#include "functions/tags/sort_by_tags.h"

#include "exec/move_journal.h"
#include "exec/path_helpers.h"
#include "exec/text_helpers.h"
#include "functions/tags/file_name_text.h"
#include "functions/tags/sort_list.h"
#include "functions/tags/tag_values.h"
#include "session/run_journal.h"
#include "session/session.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {
// The value of a key field: the whole value, or its first character (a whole code point).
QString keyPart(const RSimpleTags& values, const SortKeyField& part)
{
    const QString value = tagFieldValue(values, part.field);
    if (!part.firstLetter || value.isEmpty())
        return value;
    // Example: "Beatles" gives "B", while a character outside the BMP keeps both halves of its
    // surrogate pair.
    return value.left(value.at(0).isHighSurrogate() && value.size() > 1 ? 2 : 1);
}

// A file whose folder already ends in its group folder (and subfolder) was sorted by an earlier
// run; sorting it again would only nest the folder in itself.
bool alreadySorted(const QString& path, const SortFolders& folders)
{
    // Example: key "ABBA" and sub "Gold" give "/ABBA/Gold", which matches a file in
    // "/music/ABBA/Gold" regardless of letter case.
    QString tail = QLatin1Char('/') + folders.key;
    if (!folders.sub.isEmpty())
        tail += QLatin1Char('/') + folders.sub;
    return UpperDE(FolderOf(path)).endsWith(UpperDE(tail));
}
}  // namespace

SortFolders sortFoldersFromTags(const RSimpleTags& values, const SortByTagsOptions& options, QChar replacefilechar)
{
    QString key = keyPart(values, options.ID3_sort1);
    if (options.ID3_sort2.field != TagField::None) {
        // The joiner is added only after a non-empty first part: Artist "ABBA" and Album "Gold"
        // give "ABBA - Gold", and an empty Artist gives just "Gold".
        if (!key.isEmpty())
            key += QStringLiteral(" - ");
        key += keyPart(values, options.ID3_sort2);
    }
    // Key and subfolder are cleaned separately with the same replacement character.
    return {FileNameFromText(key, replacefilechar),
            FileNameFromText(keyPart(values, options.ID3_sort_unterverz), replacefilechar)};
}

std::optional<StartRefusal> sortByTagsRefusal(SortByTagsOptions& options)
{
    // Only the first key field is required; the target checks follow.
    if (options.ID3_sort1.field == TagField::None)
        return StartRefusal{
            MessageKind::Warning,
            QCoreApplication::translate("SortByTags", "Es muss mindestens ein Sortierfeld angegeben werden!")};
    return sortTargetRefusal(options.target);
}

TagRunTally sortByTags(FunctionRun& run, const SortByTagsOptions& options)
{
    TSortList list(tables().ar_sortlist);
    const std::unique_ptr<MoveJournal> journal = runJournal(QStringLiteral("Verzeichnisstruktur aus Tags aufbauen"));
    // One pair of tag objects serves every file of the run.
    TSimpleTag simple;
    TAdvancedTag advanced;
    const QChar replacement = shell().settings.replacefilechar;
    const SortPlacement placement{.createAktion = QCoreApplication::translate("SortByTags", "Verzeichnis anlegen"),
                                  .createParents = true};
    const FileByFile loop{.caption = QCoreApplication::translate("SortByTags", "Lese Dateien - Bitte warten"),
                          .aktion = QCoreApplication::translate("SortByTags", "Dateien sortieren"),
                          .debugPrefix = QStringLiteral("MP3s automatisch sortieren (Alben): ")};
    return runFileByFile(run, loop, [&](const QString& path, TagRunLog& log) {
        statusframe().setaktion(QCoreApplication::translate("SortByTags", "Tag lesen"));
        const TagReading reading = readTagValues(simple, advanced, path);
        // Load errors are logged, yet the file is still sorted by whatever values were read.
        if (!reading.loadErrors.isEmpty())
            log.add(path, reading.loadErrors);
        const SortFolders folders = sortFoldersFromTags(reading.values, options, replacement);
        // An empty key leaves the file in place; with usequell, a file whose folder already ends
        // in its key and subfolder is skipped too.
        if (folders.key.isEmpty() || (options.target.usequell && alreadySorted(path, folders)))
            return;
        // The folder path ends in a slash here, so the file name is appended below without one.
        QString zielordner = sortBaseFolder(options.target, path) + folders.key + QLatin1Char('/');
        if (!folders.sub.isEmpty())
            zielordner += folders.sub + QLatin1Char('/');
        zielordner = list.groupFolder(zielordner);
        placeSortedFile(list, *journal, log, options.target, placement, path, zielordner,
                        zielordner + QFileInfo(path).fileName());
    });
}

std::optional<TagRunTally> startSortByTags(SortByTagsOptions options, const std::function<void()>& closeForm,
                                           int previewFiles)
{
    return startTagFunction(
        {.check = [&] { return sortByTagsRefusal(options); },
         .question = QCoreApplication::translate(
             "SortByTags", "Achtung: Diese Funktion benötigt etwas Zeit, wollen Sie jetzt beginnen ?"),
         .run = [&](FunctionRun& run) { return sortByTags(run, options); },
         .closeForm = closeForm,
         .previewFiles = previewFiles});
}

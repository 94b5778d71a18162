/*
 * Builds file names from up to four tag fields and renames the listed files to them.
 * chainFieldChoices keeps the field choices a gapless chain, and namesFromTagsRefusal checks them.
 * startNamesFromTags hands that check and renameFromTags to startTagFunction. renameFromTags reads
 * each file's tags, lets nameFromTags compose the name, and moves the file through a journal of
 * this run's targets.
 */
#include "functions/tags/names_from_tags.h"

#include "exec/debug_log.h"
#include "exec/move_journal.h"
#include "exec/path_helpers.h"
#include "exec/text_helpers.h"
#include "functions/tags/file_name_text.h"
#include "functions/tags/tag_values.h"
#include "session/run_journal.h"
#include "session/session.h"

#include <QCoreApplication>
#include <QFileInfo>

void chainFieldChoices(NamesFromTagsOptions& options, int k)
{
    if (k < 1 || k > 3)
        return;
    // A field cannot follow an empty box, so the chain has no gap: with {Artist, None, Title,
    // Album} and k = 1, box 1 stays None and the loop below clears boxes 2 and 3.
    if (options.n_wahl[k - 1] == TagField::None)
        options.n_wahl[k] = TagField::None;
    if (options.n_wahl[k] != TagField::None) {
        options.n_separator[k - 1] = QStringLiteral("-");
        return;
    }
    for (int later = k + 1; later < 4; ++later)
        options.n_wahl[later] = TagField::None;
}

std::optional<StartRefusal> namesFromTagsRefusal(const NamesFromTagsOptions& options)
{
    // Every chosen field after the first needs the separator before it, and the first missing one
    // refuses the start.
    for (int k = 1; k < 4; ++k)
        if (options.n_wahl[k] != TagField::None && options.n_separator[k - 1].isEmpty())
            return StartRefusal{MessageKind::Warning,
                                QCoreApplication::translate(
                                    "NamesFromTags", "Einer der benötigten Separatoren wurde nicht angegeben !")};
    if (options.cbnurdateinamensrep && options.nur_dateinamensrep_zeichen.size() != 1)
        return StartRefusal{
            MessageKind::Warning,
            QCoreApplication::translate(
                "NamesFromTags", "Für die Option \"Nur Dateinamensreparatur\" müssen Sie genau ein Zeichen wählen!")};
    return std::nullopt;
}

NameFromTags nameFromTags(RSimpleTags values, const NamesFromTagsOptions& options, QChar replacefilechar)
{
    // values is a copy, so padding touches only this name: track "7" becomes "07", while "123"
    // stays as it is.
    if (!values.Track.isEmpty())
        values.Track = values.Track.rightJustified(2, QLatin1Char('0'));
    NameFromTags result;
    QString name;
    for (int k = 0; k < 4 && options.n_wahl[k] != TagField::None; ++k) {
        const QString value = tagFieldValue(values, options.n_wahl[k]);
        // An empty field drops out together with its separator, so no separator is doubled; it
        // only clears allFields for renameFromTags.
        if (value.isEmpty()) {
            result.allFields = false;
            continue;
        }
        QString separator = k == 0 ? QString() : options.n_separator[k - 1];
        if (k > 0 && options.cbTrennermitLeerzeichen)
            separator = QLatin1Char(' ') + separator + QLatin1Char(' ');
        name += separator + value;
    }
    result.name =
        FileNameFromText((options.n_starttext + name.trimmed() + options.n_stoptext).trimmed(), replacefilechar);
    return result;
}

TagRunTally renameFromTags(FunctionRun& run, const NamesFromTagsOptions& options)
{
    TSimpleTag simple;
    TAdvancedTag advanced;
    const QChar replacement = shell().settings.replacefilechar;
    const std::unique_ptr<MoveJournal> journal = runJournal(QStringLiteral("Dateinamen aus Tags aufbauen"));
    const FileByFile loop{.caption = QCoreApplication::translate("NamesFromTags", "Lese Dateien - Bitte warten"),
                          .aktion = QCoreApplication::translate("NamesFromTags", "Dateinamen nachtragen"),
                          .debugPrefix = QStringLiteral("ID3 automatisch eintragen: ")};
    return runFileByFile(run, loop, [&](const QString& path, TagRunLog& log) {
        const TagReading reading = readTagValues(simple, advanced, path);
        // Load errors are logged, yet the file is still named from whatever values were read.
        if (!reading.loadErrors.isEmpty())
            log.add(path, reading.loadErrors);
        statusframe().setaktion(QCoreApplication::translate("NamesFromTags", "Daten verarbeiten"));
        const NameFromTags built = nameFromTags(reading.values, options, replacement);
        // Files with an empty chosen field are skipped unless cbauchwennnichtalle is set; an empty
        // name is always skipped.
        if ((!built.allFields && !options.cbauchwennnichtalle) || built.name.isEmpty())
            return;
        if (options.cbnurdateinamensrep && !path.contains(options.nur_dateinamensrep_zeichen))
            return;
        const QString extension = ExtensionOf(path);
        const QString wanted = SiblingPath(path, built.name + extension);
        // UpperDE makes this comparison case-insensitive, so a change only in letter case is never
        // made.
        if (UpperDE(wanted) == UpperDE(path))
            return;
        // The file's own name counts as free: a file named "name(1)" by an earlier run keeps it.
        QString target = wanted;
        // A name counts as taken when it exists on disk or the run's journal reports it as
        // claimed.
        const auto taken = [&](const QString& name) { return PathTaken(name) || journal->claimed(name); };
        // If "ABBA-Waterloo.mp3" is taken, "ABBA-Waterloo(1).mp3" is tried, then "(2)" and so on,
        // until a name is free or is the file's own.
        for (int n = 1; taken(target) && UpperDE(target) != UpperDE(path); ++n)
            target = SiblingPath(path, built.name + QStringLiteral("(%1)").arg(n) + extension);
        // Ending on the own path means the file already carries a numbered form of the name; a
        // source that no longer exists is skipped too.
        if (UpperDE(target) == UpperDE(path) || !QFileInfo::exists(path))
            return;
        statusframe().setaktion(QCoreApplication::translate("NamesFromTags", "Datei umbenennen"));
        DebugLog(QStringLiteral("Dateinamenwiederherstellung: Umbenennen von \n\r") + path + QStringLiteral("\n\r")
                 + QCoreApplication::translate("NamesFromTags", "nach") + QStringLiteral("\n\r") + target);
        // A failed move is logged as "source -> target", and the run continues with the next file.
        if (!MoveFileJournaled(*journal, path, target))
            log.add(path + QStringLiteral(" -> ") + target,
                    QCoreApplication::translate("NamesFromTags", "Fehler beim Umbenennen der Datei!"));
    });
}

std::optional<TagRunTally> startNamesFromTags(const NamesFromTagsOptions& options,
                                              const std::function<void()>& closeForm, int previewFiles)
{
    return startTagFunction(
        {.check = [&] { return namesFromTagsRefusal(options); },
         .question = QCoreApplication::translate("NamesFromTags", "Wollen Sie jetzt wirklich beginnen?"),
         .run = [&](FunctionRun& run) { return renameFromTags(run, options); },
         .closeForm = closeForm,
         .previewFiles = previewFiles});
}

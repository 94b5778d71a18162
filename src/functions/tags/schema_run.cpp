/*
 * Applies an edit schema to each listed file, either to its name without extension or to one tag
 * field in both the V1 and V2 tags. schemaTargetItems and schemaTargetFromChoice turn the chosen
 * item into a SchemaTarget, and schemaRefusal refuses a start without one. startSchema hands that
 * check and applySchemaToFiles to startTagFunction. Renames go through a journal. Tag edits are
 * either shown as preview lines or written back per tag version.
 */
#include "functions/tags/schema_run.h"

#include "exec/move_journal.h"
#include "exec/path_helpers.h"
#include "functions/tags/file_name_text.h"
#include "functions/tags/tag_values.h"
#include "functions/tags/tag_writing.h"
#include "media/advanced_tag.h"
#include "session/run_journal.h"
#include "session/session.h"

#include <QCoreApplication>
#include <QStringList>

#include <array>

namespace {
// Items 1 to 4 of schemaTargetItems map to these fields in this order, so the two lists must
// change together.
constexpr std::array<TagField, 4> targetFields = {TagField::Title, TagField::Artist, TagField::Album,
                                                  TagField::Comment};

QString failure(const QString& kind, const QString& error)
{
    return QCoreApplication::translate("SchemaRun", "Es ist ein Fehler beim Speichern des Tags ") + kind
        + QCoreApplication::translate("SchemaRun", " aufgetreten:") + QStringLiteral(" (") + error
        + QStringLiteral(")");
}

void renameFile(const QString& path, const EditSchema& schema, QChar replacement, MoveJournal& journal, TagRunLog& log)
{
    // The schema sees only the trimmed name; the extension is put back unchanged afterwards.
    const QString name = NameWithoutExt(path).trimmed();
    if (name.isEmpty())
        return;
    // An empty result after cleaning skips the file rather than leaving a bare extension.
    const QString newName = FileNameFromText(schema_anwenden(name, schema), replacement);
    if (newName.isEmpty())
        return;
    const QString fileName = newName + ExtensionOf(path);
    const QString target = SiblingPath(path, fileName);
    // The comparison is exact, so a result that differs only in letter case is still moved.
    if (target == path)
        return;
    // A failed move is logged with the wanted file name, and the next file follows.
    if (!MoveFileJournaled(journal, path, target))
        log.add(path, QCoreApplication::translate("SchemaRun", "Fehler beim Umbenennen zu %1").arg(fileName));
}

// The edited text of a field; an empty field stays empty.
QString edited(const QString& old, const EditSchema& schema)
{
    // Keeping empty fields empty means the schema never fills a missing field; the writes below
    // also skip fields that were empty.
    return old.isEmpty() ? old : schema_anwenden(old, schema);
}
}  // namespace

std::optional<SchemaTarget> schemaTargetFromChoice(int index)
{
    // Example: 0 gives the file name, 2 gives Artist, and -1 or 5 give no target.
    if (index == 0)
        return SchemaTarget{};
    if (index >= 1 && index <= 4)
        return SchemaTarget{false, targetFields[index - 1]};
    return std::nullopt;
}

QStringList schemaTargetItems()
{
    return {QCoreApplication::translate("SchemaRun", "Dateiname"),
            QCoreApplication::translate("SchemaRun", "Tag \"Titel\""),
            QCoreApplication::translate("SchemaRun", "Tag \"Artist\""),
            QCoreApplication::translate("SchemaRun", "Tag \"Album\""),
            QCoreApplication::translate("SchemaRun", "Tag \"Kommentar\"")};
}

std::optional<StartRefusal> schemaRefusal(const SchemaRunOptions& options)
{
    if (!options.DUE_auswahl)
        return StartRefusal{MessageKind::Warning,
                            QCoreApplication::translate("SchemaRun", "Bitte Bearbeitung wählen!")};
    return std::nullopt;
}

QString schemaTestText(const QString& sample, const EditSchema& schema)
{
    return QCoreApplication::translate("SchemaRun", "Dateiname ändern von auf:") + QStringLiteral("\n\r") + sample
        + QStringLiteral("\n\r") + schema_anwenden(sample, schema);
}

TagRunTally applySchemaToFiles(FunctionRun& run, const SchemaRunOptions& options)
{
    // w bundles the tag objects with the replacement character, the progress callback and the
    // unicode flag used below.
    TagWriting w;
    TSimpleTag& simple = w.simple;
    TAdvancedTag& advanced = w.advanced;
    iStatusFrame& frame = statusframe();
    // An empty choice falls back to the file name.
    const SchemaTarget target = options.DUE_auswahl.value_or(SchemaTarget{});
    const std::unique_ptr<MoveJournal> journal = runJournal(QStringLiteral("Dateinamen und Tags bearbeiten"));
    const FileByFile loop{.caption = QCoreApplication::translate("SchemaRun", "Lese Dateien - Bitte warten"),
                          .aktion = QCoreApplication::translate("SchemaRun", "Verarbeitung"),
                          .debugPrefix = QStringLiteral("Dateinamen bearbeiten: "),
                          .onFailure = RowFailure::LogAndContinue};
    return runFileByFile(run, loop, [&](const QString& path, TagRunLog& log) {
        // File-name runs never read the tags.
        if (target.fileName) {
            renameFile(path, options.schema, w.replacement, *journal, log);
            return;
        }
        // The tag objects are shared across files, so w is cleaned up before each load.
        w.cleanup();
        frame.setaktion(QCoreApplication::translate("SchemaRun", "Lese Tag (V1/simple)"));
        if (const std::optional<QString> error = loadTagsForWriting(simple, advanced, path)) {
            log.add(path, *error);
            return;
        }
        // Both versions are trimmed before editing, so a write stores the trimmed text even when
        // the schema leaves it alone. For example, " Abba " is written back as "Abba" under
        // c_immerrueckschreiben.
        const QString oldSimple = fieldOfTag(simple, target.field).trimmed();
        const QString oldAdvanced = fieldOfTag(advanced, target.field).trimmed();
        const QString newSimple = edited(oldSimple, options.schema);
        const QString newAdvanced = edited(oldAdvanced, options.schema);
        // A preview lists only changed values and returns before anything is set or saved.
        if (previewingRuns()) {
            const QString field = tagFieldName(target.field) + QStringLiteral(": ");
            if (newSimple != oldSimple)
                showPreviewLine(path + QStringLiteral(" (V1) ") + field + oldSimple + QStringLiteral(" -> ")
                                + newSimple);
            if (newAdvanced != oldAdvanced)
                showPreviewLine(path + QStringLiteral(" (V2) ") + field + oldAdvanced + QStringLiteral(" -> ")
                                + newAdvanced);
            return;
        }
        setFieldOfTag(simple, target.field, newSimple);
        setFieldOfTag(advanced, target.field, newAdvanced);
        // A version is saved only if its field had a value and the schema changed it, or if
        // c_immerrueckschreiben forces the write. A failure is logged, and the V2 write still
        // follows.
        if (!oldSimple.isEmpty() && (newSimple != oldSimple || options.c_immerrueckschreiben)) {
            frame.setaktion(QCoreApplication::translate("SchemaRun", "Schreibe Tag (V1/simple)"));
            if (!simple.savetofile(path))
                log.add(path, failure(QStringLiteral("(V1/simple)"), simple.error()));
        }
        if (!oldAdvanced.isEmpty() && (newAdvanced != oldAdvanced || options.c_immerrueckschreiben)) {
            frame.setaktion(QCoreApplication::translate("SchemaRun", "Schreibe Tag (V2/advanced)"));
            if (!advanced.savetofile(path, w.progress.callback(), w.unicode))
                log.add(path, failure(QStringLiteral("(V2/advanced)"), advanced.Error()));
        }
    });
}

std::optional<TagRunTally> startSchema(const SchemaRunOptions& options, const std::function<void()>& closeForm,
                                       int previewFiles)
{
    return startTagFunction(
        {.check = [&] { return schemaRefusal(options); },
         .question = QCoreApplication::translate("SchemaRun", "Wollen die gewählte Funktion jetzt starten?"),
         .run = [&](FunctionRun& run) { return applySchemaToFiles(run, options); },
         .closeForm = closeForm,
         .previewFiles = previewFiles});
}

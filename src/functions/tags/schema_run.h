#pragma once

#include "functions/tags/edit_schema.h"
#include "functions/tags/tag_fields.h"
#include "functions/tags/tag_function_run.h"

#include <QString>

#include <functional>
#include <optional>

class FunctionRun;

// "Ändern von Dateinamen / Tags nach definiertem Schema": the edit chain applied to every file of the
// file list, to its name or to one tag field.

// DUE_auswahl: the file name (item 0) or one of the fields Titel, Artist, Album, Kommentar (items 1-4).
struct SchemaTarget {
    bool fileName = true;
    TagField field = TagField::None;  // when not the file name
};
// The target of a DUE_auswahl item; nothing outside 0..4.
std::optional<SchemaTarget> schemaTargetFromChoice(int index);
// The items of DUE_auswahl.
QStringList schemaTargetItems();

struct SchemaRunOptions {
    std::optional<SchemaTarget> DUE_auswahl = SchemaTarget{};
    bool c_immerrueckschreiben = false;  // write tags the chain left unchanged too
    EditSchema schema;
};

// The refusal of the start button after the file list's: no target chosen.
std::optional<StartRefusal> schemaRefusal(const SchemaRunOptions& options);

// What the test button shows for a sample text: "Dateiname ändern von auf:" + "\n\r" + sample +
// "\n\r" + result.
QString schemaTestText(const QString& sample, const EditSchema& schema);
// The sample the test button offers.
inline const QString schemaTestSample = QStringLiteral("(01) - [Testartist] _ (02) _ Testtitel - 03{}");

// The run over the file list. A new name never replaces an existing file; the file list keeps the
// old paths.
TagRunTally applySchemaToFiles(FunctionRun& run, const SchemaRunOptions& options);
// The start button: checks, the preview of the first previewFiles files, question "Wollen die gewählte
// Funktion jetzt starten?", run, end.
std::optional<TagRunTally> startSchema(const SchemaRunOptions& options, const std::function<void()>& closeForm,
                                       int previewFiles = 0);

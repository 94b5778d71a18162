/*
 * Implements the tag command, which edits or removes the extended tag of one file. read turns each
 * --set into a field entry with its value and each --cover-add into a picture type and path,
 * refusing malformed ones. run first asks tagsupport whether the file can take a writable tag,
 * prints a preview for --dry-run, and otherwise calls kill or edit. edit loads the tag, clears
 * covers, adds pictures, sets fields through member pointers into RAdvancedTags and saves. Any
 * failure gives exit code 1.
 */
#include "app/cli/cli_arguments.h"
#include "app/cli/cli_command.h"
#include "app/cli/cli_dry_run.h"
#include "app/cli/cli_output.h"
#include "media/advanced_tag.h"
#include "media/advanced_tag_fields.h"
#include "session/session.h"

namespace {
struct FieldChange {
    // An entry of AdvancedTagFields; its text or number member pointer selects the RAdvancedTags
    // field to set.
    const RAdvancedTagField* field;
    QString value;
};

struct CoverAdd {
    quint8 type;
    QString picture;
};

struct TagOptions {
    QString file;
    QList<FieldChange> changes;
    QList<CoverAdd> covers;
    bool clearCovers = false;
    bool kill = false;
    // Only ever turns Unicode off; run combines it with the setting.
    bool unicode = true;
};

QString fieldNames()
{
    QStringList names;
    for (const RAdvancedTagField& field : AdvancedTagFields())
        names << QString::fromLatin1(field.name);
    return names.join(QStringLiteral(", "));
}

const RAdvancedTagField* fieldNamed(const QString& name)
{
    // The comparison ignores case, so "Title" and "title" pick the same field; the first match
    // wins.
    for (const RAdvancedTagField& field : AdvancedTagFields())
        if (name.compare(QLatin1String(field.name), Qt::CaseInsensitive) == 0)
            return &field;
    return nullptr;
}

FieldChange readChange(const QString& assignment)
{
    // Splits at the first '=', so with a field named x, "x=a=b" sets x to a=b. A missing '=' or an
    // unknown name is refused with the list of field names.
    const qsizetype equals = assignment.indexOf(QLatin1Char('='));
    const RAdvancedTagField* field = equals < 0 ? nullptr : fieldNamed(assignment.left(equals));
    if (field == nullptr)
        CliArguments::refuseValue(QStringLiteral("set"), assignment,
                                  QStringLiteral("FELD=WERT, FELD: ") + fieldNames());
    const QString value = assignment.mid(equals + 1);
    bool number = true;
    // Number fields need a whole number; text fields take any value, even an empty one.
    if (field->number != nullptr)
        value.toInt(&number);
    if (!number)
        CliArguments::refuseValue(QStringLiteral("set"), assignment,
                                  QStringLiteral("eine ganze Zahl für %1").arg(QLatin1String(field->name)));
    return {field, value};
}

const QString coverTypes = QStringLiteral("TYP: Bildtyp 0..20, 3 = Cover (front)");

CoverAdd readCover(const QString& text)
{
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    bool number = false;
    const int type = text.left(colon).toInt(&number);
    // Example: "3:front.jpg" gives type 3 and front.jpg, while "3:" and "21:x" are refused.
    if (colon < 0 || !number || type < 0 || type > 20 || colon + 1 == text.size())
        CliArguments::refuseValue(QStringLiteral("cover-add"), text, QStringLiteral("TYP:BILD, ") + coverTypes);
    return {static_cast<quint8>(type), text.mid(colon + 1)};
}

TagOptions read(const CliArguments& args)
{
    const QStringList edits{QStringLiteral("set"), QStringLiteral("cover-add"), QStringLiteral("covers-clear")};
    // At least one of --kill, --set, --cover-add and --covers-clear is required, and --kill
    // excludes the three edits.
    args.requireOneOf(QStringList{QStringLiteral("kill")} + edits);
    args.refuseTogether(QStringLiteral("kill"), edits);
    TagOptions options;
    options.file = args.positionals().first();
    for (const QString& assignment : args.values(QStringLiteral("set")))
        options.changes.append(readChange(assignment));
    for (const QString& cover : args.values(QStringLiteral("cover-add")))
        options.covers.append(readCover(cover));
    options.clearCovers = args.isSet(QStringLiteral("covers-clear"));
    options.kill = args.isSet(QStringLiteral("kill"));
    options.unicode = !args.isSet(QStringLiteral("no-unicode"));
    return options;
}

// Loads with pictures, changes what was asked for and saves, as the tag functions do.
bool edit(TAdvancedTag& tag, const TagOptions& options, bool unicode)
{
    if (!tag.loadfromfile(options.file, true))
        return false;
    if (options.clearCovers)
        tag.ClearCovers();
    for (const CoverAdd& cover : options.covers) {
        // A picture that cannot be set stops the edit before the save.
        if (!tag.SetCoverFromFile(cover.picture, cover.type)) {
            printError(QStringLiteral("Fehler beim Laden des Covers, bitte wählen Sie eine andere Datei bzw. einen "
                                      "anderen Dateityp: %1\n")
                           .arg(cover.picture));
            return false;
        }
    }
    // The changes go into a copy of the supported fields, which is written back whole, so fields
    // not named keep their loaded values.
    RAdvancedTags fields = tag.supportedtags();
    for (const FieldChange& change : options.changes) {
        if (change.field->text != nullptr)
            fields.*change.field->text = change.value;
        else
            fields.*change.field->number = change.value.toInt();
    }
    tag.setsupportedtags(fields);
    return tag.savetofile(options.file, nullptr, unicode);
}

// What --dry-run prints: the changes as they would be written.
void printPreview(const TagOptions& options)
{
    const QString prefix = options.file + QStringLiteral(": ");
    if (options.kill)
        printOut(prefix + QStringLiteral("Tag entfernen\n"));
    if (options.clearCovers)
        printOut(prefix + QStringLiteral("alle Bilder entfernen\n"));
    for (const CoverAdd& cover : options.covers)
        printOut(prefix + QStringLiteral("Bild %1 hinzufügen: %2\n").arg(cover.type).arg(cover.picture));
    for (const FieldChange& change : options.changes)
        printOut(prefix + QLatin1String(change.field->name) + QLatin1Char('=') + change.value + QLatin1Char('\n'));
}

int run(const CliArguments& args)
{
    const TagOptions options = read(args);
    TAdvancedTag tag;
    bool readable = false, writable = false, covers = false, rating = false;
    tag.tagsupport(options.file, readable, writable, covers, rating);
    if (!writable) {
        printError(
            QStringLiteral("Diese Datei kann kein Tag tragen, das sich schreiben lässt: %1\n").arg(options.file));
        return 1;
    }
    // The writability check comes first, so a preview is printed only for a file that can take a
    // writable tag.
    if (args.isSet(dryRunOption().name)) {
        printPreview(options);
        return 0;
    }
    const bool unicode = shell().settings.unicodetags && options.unicode;
    const bool ok = options.kill ? tag.kill(options.file, nullptr) : edit(tag, options, unicode);
    // The tag's message is printed only when it has one; any failure still returns 1.
    if (!ok && !tag.Error().isEmpty())
        printError(tag.Error() + QLatin1Char('\n'));
    return ok ? 0 : 1;
}
}  // namespace

const CliCommand tagCommand = {
    "tag",
    "DATEI ([--set FELD=WERT]... [--cover-add TYP:BILD]... [--covers-clear] [--no-unicode] | --kill) [--dry-run]",
    "Liest das erweiterte Tag (ID3v2 ...) mit Bildern, ändert Felder (Namen wie in info) und Bilder und "
    "schreibt es zurück; --kill entfernt es. Unicode nach der Einstellung, --no-unicode schreibt ANSI.",
    {{"set", "FELD=WERT", QStringLiteral("setzt ein Feld; FELD: %1").arg(fieldNames()), true},
     {"cover-add", "TYP:BILD", QStringLiteral("fügt die Bilddatei BILD hinzu; %1").arg(coverTypes), true},
     {"covers-clear", {}, "entfernt alle Bilder (vor dem Hinzufügen)"},
     {"no-unicode", {}, "schreibt die Texte als ANSI, auch wenn die Einstellung Unicode verlangt"},
     {"kill", {}, "entfernt das erweiterte Tag"},
     dryRunOption()},
    {{"DATEI", "die Datei, deren erweitertes Tag geschrieben wird"}},
    run};

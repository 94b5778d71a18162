#include "app/cli/cli_command.h"
#include "app/cli/cli_output.h"
#include "media/advanced_tag.h"
#include "media/advanced_tag_fields.h"
#include "session/shell_state.h"

#include <optional>

namespace {
struct FieldChange {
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
    bool unicode = true;
};

const RAdvancedTagField* fieldNamed(const QString& name)
{
    for (const RAdvancedTagField& field : AdvancedTagFields())
        if (name.compare(QLatin1String(field.name), Qt::CaseInsensitive) == 0)
            return &field;
    return nullptr;
}

std::optional<FieldChange> parseChange(const QString& assignment)
{
    const qsizetype equals = assignment.indexOf(QLatin1Char('='));
    const RAdvancedTagField* field = equals < 0 ? nullptr : fieldNamed(assignment.left(equals));
    if (field == nullptr)
        return std::nullopt;
    const QString value = assignment.mid(equals + 1);
    bool number = true;
    if (field->number != nullptr)
        value.toInt(&number);
    return number ? std::optional(FieldChange{field, value}) : std::nullopt;
}

std::optional<CoverAdd> parseCover(const QString& text)
{
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    bool number = false;
    const int type = text.left(colon).toInt(&number);
    if (colon < 0 || !number || type < 0 || type > 20 || colon + 1 == text.size())
        return std::nullopt;
    return CoverAdd{static_cast<quint8>(type), text.mid(colon + 1)};
}

std::optional<TagOptions> parse(const QStringList& args)
{
    TagOptions options;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        const bool hasValue = i + 1 < args.size();
        if (arg == QLatin1String("--kill")) {
            options.kill = true;
        } else if (arg == QLatin1String("--covers-clear")) {
            options.clearCovers = true;
        } else if (arg == QLatin1String("--no-unicode")) {
            options.unicode = false;
        } else if (arg == QLatin1String("--set") && hasValue) {
            const std::optional<FieldChange> change = parseChange(args.at(++i));
            if (!change)
                return std::nullopt;
            options.changes.append(*change);
        } else if (arg == QLatin1String("--cover-add") && hasValue) {
            const std::optional<CoverAdd> cover = parseCover(args.at(++i));
            if (!cover)
                return std::nullopt;
            options.covers.append(*cover);
        } else if (options.file.isEmpty() && !arg.startsWith(QLatin1String("--"))) {
            options.file = arg;
        } else {
            return std::nullopt;
        }
    }
    const bool edits = !options.changes.isEmpty() || !options.covers.isEmpty() || options.clearCovers;
    if (options.file.isEmpty() || options.kill == edits)
        return std::nullopt;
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
        if (!tag.SetCoverFromFile(cover.picture, cover.type)) {
            printError(QStringLiteral("Fehler beim Laden des Covers, bitte wählen Sie eine andere Datei bzw. einen "
                                      "anderen Dateityp: %1\n")
                           .arg(cover.picture));
            return false;
        }
    }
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

int run(const QStringList& args)
{
    const std::optional<TagOptions> options = parse(args);
    if (!options) {
        QStringList names;
        for (const RAdvancedTagField& field : AdvancedTagFields())
            names << QString::fromLatin1(field.name);
        printError(QStringLiteral("Aufruf: veltrasond-cli tag DATEI [--set FELD=WERT]... [--cover-add TYP:BILD]... "
                                  "[--covers-clear] [--no-unicode] | --kill\n"
                                  "Felder: %1\nTYP: Bildtyp 0-20 (3 = Cover (front))\n")
                       .arg(names.join(QStringLiteral(", "))));
        return 2;
    }
    TAdvancedTag tag;
    bool readable = false, writable = false, covers = false, rating = false;
    tag.tagsupport(options->file, readable, writable, covers, rating);
    if (!writable) {
        printError(QStringLiteral("Diese Datei kann kein Tag tragen, das sich schreiben lässt: %1\n").arg(options->file));
        return 1;
    }
    const bool unicode = shell().settings.unicodetags && options->unicode;
    const bool ok = options->kill ? tag.kill(options->file, nullptr) : edit(tag, *options, unicode);
    if (!ok && !tag.Error().isEmpty())
        printError(tag.Error() + QLatin1Char('\n'));
    return ok ? 0 : 1;
}
}  // namespace

const CliCommand tagCommand = {
    "tag", "DATEI [--set FELD=WERT]... [--cover-add TYP:BILD]... [--covers-clear] [--no-unicode] | --kill",
    "Liest das erweiterte Tag (ID3v2 ...) mit Bildern, ändert Felder (Namen wie in info) und Bilder und "
    "schreibt es zurück; --kill entfernt es. Unicode nach der Einstellung, --no-unicode schreibt ANSI.",
    run};

/*
 * Writes tag values built from each file's name, its folder and the form's fixed texts into every
 * file of the list. newTagValues and coverFileFor work out what a row gets. writeTagsFromNames
 * runs over the rows through runFileByFile. For each row it either prints the values as preview
 * lines, or loads the tags (when merging), sets the values, saves the ID3v1 tag, and creates or
 * removes the advanced tag. The Clicked functions keep the dependent check boxes consistent.
 * startTagsFromNames wraps the run in startTagFunction with the separator check.
 */
#include "functions/tags/tags_from_names.h"

#include "exec/path_helpers.h"
#include "functions/tags/tag_values.h"
#include "functions/tags/tag_writing.h"
#include "media/advanced_tag.h"
#include "session/run_journal.h"
#include "session/session.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
constexpr quint8 frontCover = 3;

QString failure(const QString& what, const QString& error)
{
    // Builds translated text + what + translated text + "\r (" + error + ")".
    return QCoreApplication::translate("TagsFromNames", "Es ist ein Fehler beim ") + what
        + QCoreApplication::translate("TagsFromNames", " aufgetreten:") + QStringLiteral("\r") + QStringLiteral(" (")
        + error + QStringLiteral(")");
}

// Puts the picture in as front cover unless the tag holds these very bytes as front cover already, so
// a second run does not add it again. False when the picture cannot be read.
bool putFrontCover(TAdvancedTag& tag, const QString& picture)
{
    QFile file(picture);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The whole picture file is read into memory so it can be compared byte for byte.
    const QByteArray bytes = file.readAll();
    for (const RCover& cover : tag.Covers())
        if (cover.CoverType == frontCover && cover.CoverStream == bytes)
            return true;
    return tag.SetCoverFromFile(picture, frontCover);
}

void setValues(TSimpleTag& simple, TAdvancedTag& advanced, const RSimpleTags& values)
{
    for (const TagField field : allTagFields) {
        const QString value = tagFieldValue(values, field);
        // Empty values are skipped, so a merged tag keeps its old field.
        if (value.isEmpty())
            continue;
        setFieldOfTag(simple, field, value);
        // Each value goes to both tags, even in a run that does not write the advanced tag.
        setFieldOfTag(advanced, field, value);
    }
}

// What the row would write, one line a value ("path: title = value"), for a preview.
void showWrites(const QString& path, const RSimpleTags& values, const QString& cover,
                const TagsFromNamesOptions& options)
{
    const auto show = [&](const QString& name, const QString& value) {
        showPreviewLine(path + QStringLiteral(": ") + name + QStringLiteral(" = ") + value);
    };
    for (const TagField field : allTagFields)
        if (const QString value = tagFieldValue(values, field); !value.isEmpty())
            show(tagFieldName(field), value);
    // Rating and group are shown only when they would be written.
    if (options.gruppewertung_eintragen) {
        show(QStringLiteral("rating"), QString::number(options.e_wertung));
        show(QStringLiteral("group"), options.e_gruppe);
    }
    if (!cover.isEmpty())
        show(QStringLiteral("cover"), cover);
    // A removal of the advanced tag shows as a single "-ID3v2" line.
    if (options.id3v2loeschen)
        showPreviewLine(path + QStringLiteral(": -ID3v2"));
}
}  // namespace

void id3v2erstellenClicked(TagsFromNamesOptions& options)
{
    // After this click, creating and removing are always opposite. Unchecking creation also clears
    // rating and group.
    options.id3v2loeschen = !options.id3v2erstellen;
    if (!options.id3v2erstellen)
        options.gruppewertung_eintragen = false;
}

void id3v2loeschenClicked(TagsFromNamesOptions& options)
{
    // With creation on, removal cannot stay checked. With creation off, removal stays as clicked
    // and rating and group are cleared.
    if (options.id3v2erstellen)
        options.id3v2loeschen = false;
    else
        options.gruppewertung_eintragen = false;
}

void gruppewertungClicked(TagsFromNamesOptions& options)
{
    if (!options.id3v2erstellen)
        options.gruppewertung_eintragen = false;
}

std::optional<StartRefusal> tagsFromNamesRefusal(const TagsFromNamesOptions& options)
{
    // Field k+1 needs separator k-1. For example, wahl[1] set to Title with separator[0] empty
    // refuses the start; wahl[0] needs no separator.
    for (int k = 1; k < 4; ++k)
        if (options.pattern.wahl[k] != TagField::None && options.pattern.separator[k - 1].isEmpty())
            return StartRefusal{MessageKind::Warning,
                                QCoreApplication::translate(
                                    "TagsFromNames", "Einer der benötigten Separatoren wurde nicht angegeben !")};
    return std::nullopt;
}

RSimpleTags newTagValues(const QString& path, const TagsFromNamesOptions& options)
{
    RSimpleTags values;
    // Later steps overwrite earlier ones: the split album gives way to the folder's name, and that
    // gives way to the fixed album.
    if (options.id3ausdateiname)
        values = dateiname_zerlegen(path, options.pattern);
    if (options.verzalsalbumeintragen)
        values.Album = AlbumFolderName(path);
    if (options.album_eintragen && !options.E_album.isEmpty())
        values.Album = options.E_album;
    if (options.Jahr_eintragen && !options.e_jahr.isEmpty())
        values.Year = options.e_jahr;
    if (options.genre_eintragen && !options.E_genre.isEmpty())
        values.genre = options.E_genre;
    return values;
}

QString coverFileFor(const QString& path, const TagsFromNamesOptions& options)
{
    if (!options.Cover_eintragen || options.e_Cover.isEmpty())
        return {};
    // The marker is compared trimmed and in lower case, so " <FirstImageInFolder>" also matches.
    if (options.e_Cover.trimmed().toLower() == firstImageInFolder)
        return FindFolderImage(path, {});
    // A relative name is joined to the folder FolderOf gives for the file, so "cover.jpg" is
    // looked for next to the file.
    if (QFileInfo(options.e_Cover).isRelative())
        return QDir(FolderOf(path)).filePath(options.e_Cover);
    return options.e_Cover;
}

TagRunTally writeTagsFromNames(FunctionRun& run, const TagsFromNamesOptions& options)
{
    // One TagWriting serves all rows, so its tag objects are reused and emptied by cleanup before
    // each row.
    TagWriting w;
    TSimpleTag& simple = w.simple;
    TAdvancedTag& advanced = w.advanced;
    iStatusFrame& frame = statusframe();
    const FileByFile loop{.caption = QCoreApplication::translate("TagsFromNames", "Tags nachtragen"),
                          .aktion = QCoreApplication::translate("TagsFromNames", "Verarbeitung"),
                          .debugPrefix = QStringLiteral("ID3 automatisch eintragen: "),
                          .aktionEachRow = true,
                          .onFailure = RowFailure::LogAndStop};
    return runFileByFile(run, loop, [&](const QString& path, TagRunLog& log) {
        const RSimpleTags values = newTagValues(path, options);
        // A preview returns before anything is loaded or written.
        if (previewingRuns()) {
            showWrites(path, values, coverFileFor(path, options), options);
            return;
        }
        // The previous row's tags are emptied first. Without tagmerge the tags then hold only the
        // new values and replace what the file had.
        w.cleanup();
        if (options.tagmerge) {
            frame.setaktion(QCoreApplication::translate("TagsFromNames", "Lese Tag (V1/simple)"));
            if (!simple.loadfromfile(path))
                simple.cleanup();  // a tag that cannot be read gets only the new values
            frame.setaktion(QCoreApplication::translate("TagsFromNames", "Lese Tag (V2/advanced)"));
            // The advanced tag is written back: one not read completely would lose what was left out.
            if (options.id3v2erstellen) {
                // The advanced tag is loaded only when it will be written. A failed or partial
                // load logs the error and skips the whole row, the ID3v1 save included.
                if (const std::optional<QString> error = loadAdvancedForWriting(advanced, path)) {
                    log.add(path, *error);
                    return;
                }
            }
        }
        setValues(simple, advanced, values);
        if (options.gruppewertung_eintragen) {
            advanced.setv_rating(options.e_wertung);
            advanced.setv_groups(options.e_gruppe);
        }
        const QString cover = coverFileFor(path, options);
        // A cover that cannot be read is logged, but the row still goes on to save.
        if (!cover.isEmpty() && !putFrontCover(advanced, cover))
            log.add(path,
                    QCoreApplication::translate("TagsFromNames", "Das Cover konnte nicht gelesen werden: ") + cover);
        frame.setaktion(QCoreApplication::translate("TagsFromNames", "Schreibe Tag (V1/simple)"));
        // The ID3v1 tag is saved on every row that got this far; a failure is logged and the row
        // continues.
        if (!simple.savetofile(path))
            log.add(path,
                    failure(QCoreApplication::translate("TagsFromNames", "Speichern des Tags (V1/simple)"),
                            simple.error()));
        if (options.id3v2erstellen) {
            frame.setaktion(QCoreApplication::translate("TagsFromNames", "Schreibe Tag (V2/advanced)"));
            if (!advanced.savetofile(path, w.progress.callback(), w.unicode))
                log.add(path,
                        failure(QCoreApplication::translate("TagsFromNames", "Speichern des Tags (V2/advanced)"),
                                advanced.Error()));
        }
        if (options.id3v2loeschen) {
            frame.setaktion(QCoreApplication::translate("TagsFromNames", "Tag (V2/advanced) löschen"));
            // The removal runs after the ID3v1 save, so the ID3v1 tag written just before stays in
            // the file.
            if (!advanced.kill(path, w.progress.callback()))
                log.add(path,
                        failure(QCoreApplication::translate("TagsFromNames", "Löschen des Tags (V2/advanced)"),
                                advanced.Error()));
        }
    });
}

std::optional<TagRunTally> startTagsFromNames(const TagsFromNamesOptions& options,
                                              const std::function<void()>& closeForm)
{
    // The lambdas capture options and closeForm by reference. They are called only inside
    // startTagFunction, while both are still alive.
    return startTagFunction(
        {.check = [&] { return tagsFromNamesRefusal(options); },
         .question = QCoreApplication::translate("TagsFromNames", "Wollen die gewählte Funktion jetzt starten?"),
         .run = [&](FunctionRun& run) { return writeTagsFromNames(run, options); },
         .closeForm = closeForm});
}

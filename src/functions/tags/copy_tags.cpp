/*
 * Runs the copy-or-remove function for ID3 tags over the file list. copyTagsRefusal rejects
 * contradictory settings before the start, and startCopyTags ties that check, the question and
 * copyAndRemoveTags together. For each file, copyAndRemoveTags loads both tags once into a shared
 * TagWriting. The enabled steps then change the in-memory tags in a fixed order: 1→2, 2→1, remove
 * V1, remove V2, then the editing steps. Two PendingWrite values keep each tag's final fate, so
 * each tag is saved or removed at most once at the end, or only described in a preview. Failures
 * go into the run log under the file's path.
 */
#include "functions/tags/copy_tags.h"

#include "exec/debug_log.h"
#include "exec/path_helpers.h"
#include "functions/tags/file_name_text.h"
#include "functions/tags/tag_values.h"
#include "functions/tags/tag_writing.h"
#include "media/advanced_tag.h"
#include "media/cover_image.h"
#include "media/picture_codec.h"
#include "session/run_journal.h"
#include "session/session.h"

#include <QCoreApplication>
#include <QSaveFile>

namespace {
// The tag names placed into the failure texts of the save and remove steps.
const QString v1Kind = QStringLiteral("V1/simple");
const QString v2Kind = QStringLiteral("V2/advanced");

// The texts differ only in the blank after the line break: the whole-tag copies have none.
QString failure(const QString& what, const QString& kind, const QString& error, bool blank)
{
    // Worked example: failure("Speichern", v2Kind, "x", true) gives "Es ist ein Fehler beim
    // Speichern des Tags V2/advanced aufgetreten:", then "\r", then " (x)".
    return QCoreApplication::translate("CopyTags", "Es ist ein Fehler beim ") + what
        + QCoreApplication::translate("CopyTags", " des Tags ") + kind
        + QCoreApplication::translate("CopyTags", " aufgetreten:") + QStringLiteral("\r")
        + (blank ? QStringLiteral(" (") : QStringLiteral("(")) + error + QStringLiteral(")");
}

// Shared by both applySingleField overloads, so V1 and V2 records go through the same rules.
// Without a chosen operation nothing changes. Delete needs no target. Copy, move and swap do
// nothing when the target is None.
template <typename Record>
void applyTo(Record& fields, const SingleField& single)
{
    if (!single.operation)
        return;
    // Both values are read before any write, so a swap exchanges the original values. Example:
    // title "A", artist "B", SwapWith gives title "B", artist "A".
    const QString source = tagFieldValue(fields, single.source);
    const QString target = tagFieldValue(fields, single.target);
    switch (*single.operation) {
        case SingleFieldOperation::Delete:
            setTagFieldValue(fields, single.source, QString());
            return;
        case SingleFieldOperation::CopyTo:
        case SingleFieldOperation::MoveTo:
            if (single.target == TagField::None)
                return;
            setTagFieldValue(fields, single.target, source);
            // Moving is a copy followed by clearing the source. copyTagsRefusal rejects source ==
            // target, which would otherwise leave the field empty.
            if (*single.operation == SingleFieldOperation::MoveTo)
                setTagFieldValue(fields, single.source, QString());
            return;
        case SingleFieldOperation::SwapWith:
            if (single.target == TagField::None)
                return;
            setTagFieldValue(fields, single.target, source);
            setTagFieldValue(fields, single.source, target);
            return;
    }
}

// Guards the whole-tag copies: a source tag without title, artist and album is not copied, so it
// cannot overwrite the other tag.
bool holdsTitleArtistOrAlbum(const QString& title, const QString& artist, const QString& album)
{
    return !title.isEmpty() || !artist.isEmpty() || !album.isEmpty();
}

// What is to happen to one tag of the file once every step has had its turn: only the last write
// counts, as each one replaces the whole tag.
struct PendingWrite {
    // Nothing leaves the tag in the file untouched, Save writes the in-memory tag, Kill removes it
    // from the file.
    enum { Nothing, Save, Kill } what = Nothing;
    bool blank = true;  // the blank of the save's failure text

    // A later save replaces an earlier Kill. For example, removing V1 together with any editing
    // option ends in Save, because the editing step runs last.
    void save(bool withBlank)
    {
        what = Save;
        blank = withBlank;
    }
};

// The stored bytes where they already are what the extension names; a picture of another kind is
// written as the bitmap its name promises.
QByteArray exportBytes(const RCover& cover, const RCoverImage& picture, const QString& extension)
{
    // coverExtension gives ".bmp" to a general picture whose format is not png, jpeg, gif or tiff,
    // so such a picture is converted here. An empty result is reported by exportCovers as "Bitmap
    // nicht erzeugt".
    if (extension != QLatin1String(".bmp") || picture.format == "bmp")
        return cover.CoverStream;
    return pictureCodec().toBitmap(picture);
}

// Replaces an existing file only once the new one is complete.
QString writeWhole(const QString& path, const QByteArray& bytes)
{
    // The returned error text is empty on success. A short write counts as a failure, as does a
    // failed open or commit.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return file.errorString();
    return {};
}

// Each picture is exported on its own: a picture without an instance is skipped silently, and a
// failed write is logged while the remaining pictures still go out. In a preview only the source →
// target line is shown.
void exportCovers(const TAdvancedTag& tag, const QString& path, QChar replacement, TagRunLog& log)
{
    const RCovers& covers = tag.Covers();
    for (int k = 0; k < covers.size(); ++k) {
        const std::optional<RCoverImage> picture = tag.GetNewCoverInstance(k);
        if (!picture)
            continue;
        const QString extension = coverExtension(*picture);
        const QString target = coverExportPath(path, k, covers[k].CoverType, extension, replacement);
        if (previewingRuns()) {
            showPreviewLine(QStringLiteral("Cover: ") + path + QStringLiteral(" -> ") + target);
            continue;
        }
        const QByteArray bytes = exportBytes(covers[k], *picture, extension);
        const QString error = bytes.isEmpty() ? QCoreApplication::translate("CopyTags", "Bitmap nicht erzeugt")
                                              : writeWhole(target, bytes);
        if (!error.isEmpty())
            log.add(path,
                    QCoreApplication::translate("CopyTags", "Fehler beim Exportieren des Covers nach ") + target
                        + QStringLiteral(" (") + error + QStringLiteral(")"));
    }
}

// A preview's lines for one tag: each field it would change ("path (V1) title: old -> new"), or that
// it would remove the tag.
template <typename Record>
void showPendingWrite(const QString& path, const QString& kind, const PendingWrite& write, const Record& before,
                      const Record& after)
{
    // A removal gets a single line, and the following check then ends the function, because only a
    // Save lists field changes.
    if (write.what == PendingWrite::Kill)
        showPreviewLine(path + QLatin1Char(' ') + kind + QLatin1Char(' ')
                        + QCoreApplication::translate("CopyTags", "Tag entfernen"));
    if (write.what != PendingWrite::Save)
        return;
    // Only fields whose value differs between the snapshot and the in-memory tag are listed, so an
    // unchanged save shows nothing.
    for (const TagField field : allTagFields) {
        const QString old = tagFieldValue(before, field), now = tagFieldValue(after, field);
        if (old != now)
            showPreviewLine(path + QLatin1Char(' ') + kind + QLatin1Char(' ') + tagFieldName(field)
                            + QStringLiteral(": ") + old + QStringLiteral(" -> ") + now);
    }
}

// Every field in allTagFields is set from the source's value, whatever that value is, so the whole
// field set is replaced, not merged.
void copyFields(const RSimpleTags& from, TAdvancedTag& to)
{
    for (const TagField field : allTagFields)
        setFieldOfTag(to, field, tagFieldValue(from, field));
}

void copyFields(const RAdvancedTags& from, TSimpleTag& to)
{
    for (const TagField field : allTagFields)
        setFieldOfTag(to, field, tagFieldValue(from, field));
}
}  // namespace

// The checks run in order and the first match is returned. With the default SingleField, source
// and target are both None, so the "quelle=ziel" message comes before the "unvollständig" one.
// Delete with target None passes; CopyTo with target None is incomplete.
std::optional<StartRefusal> copyTagsRefusal(const CopyTagsOptions& options)
{
    const auto warning = [](const QString& text) { return StartRefusal{MessageKind::Warning, text}; };
    if (options.tk_1to2 && options.tk_2to1)
        return warning(QCoreApplication::translate(
            "CopyTags", "Fehlerhafte Einstellung: ID3v1 zu ID3v2 kopieren + ID3v2 zu ID3v1 kopieren!"));
    if (options.tk_1to2 && options.tk_2kill)
        return warning(QCoreApplication::translate(
            "CopyTags", "Fehlerhafte Einstellung: ID3v1 zu ID3v2 kopieren + ID3v2 löschen!"));
    if (options.tk_2to1 && options.tk_1kill)
        return warning(QCoreApplication::translate(
            "CopyTags", "Fehlerhafte Einstellung: ID3v2 zu ID3v1 kopieren + ID3v1 löschen!"));
    if (!options.tk_einzeltag)
        return std::nullopt;
    const SingleField& single = options.einzeltag;
    if (single.source == single.target)
        return warning(QCoreApplication::translate("CopyTags", "Einzeltag kopieren falsch ausgefüllt (quelle=ziel)!"));
    if (single.source == TagField::None || !single.operation
        || (*single.operation != SingleFieldOperation::Delete && single.target == TagField::None))
        return warning(QCoreApplication::translate("CopyTags", "Einzeltag kopieren unvollständig ausgefüllt!"));
    return std::nullopt;
}

void applySingleField(RSimpleTags& fields, const SingleField& single) { applyTo(fields, single); }

void applySingleField(RAdvancedTags& fields, const SingleField& single) { applyTo(fields, single); }

// The number suffix starts at the second picture. Example: k 0 gets no number, k 2 gets " 2" just
// before the extension.
QString coverExportPath(const QString& mediaPath, int k, int coverType, const QString& extension, QChar replacement)
{
    const QString base = mediaPath.left(mediaPath.size() - ExtensionOf(mediaPath).size());
    const QString suffix = k == 0 ? QString() : QStringLiteral(" ") + QString::number(k);
    return base + QStringLiteral("_Cover") + SafeFileName(CoverTypeText(coverType), replacement) + suffix + extension;
}

// The Jpeg decoder gives ".jpg", but a general picture detected as jpeg gives ".jpeg", built from
// the format name.
QString coverExtension(const RCoverImage& picture)
{
    switch (picture.decoder) {
        case RCoverDecoder::Bitmap:
            return QStringLiteral(".bmp");
        case RCoverDecoder::Jpeg:
            return QStringLiteral(".jpg");
        case RCoverDecoder::Png:
            return QStringLiteral(".png");
        case RCoverDecoder::General:
            break;
    }
    for (const char* format : {"png", "jpeg", "gif", "tiff"})
        if (picture.format == format)
            return QLatin1Char('.') + QString::fromLatin1(format);
    return QStringLiteral(".bmp");
}

// One TagWriting serves every file. cleanup at the start of each row drops the previous file's
// tags. editing gathers the steps that force both tags to be rewritten.
TagRunTally copyAndRemoveTags(FunctionRun& run, const CopyTagsOptions& options)
{
    TagWriting w;
    TSimpleTag& simple = w.simple;
    TAdvancedTag& advanced = w.advanced;
    iStatusFrame& frame = statusframe();
    const bool editing = options.tk_einzeltag || options.tk_coverexport || options.tk_Coverkill;
    const FileByFile loop{.caption = QCoreApplication::translate("CopyTags", "Lese Dateien - Bitte warten"),
                          .aktion = QCoreApplication::translate("CopyTags", "Tag-Bearbeitung"),
                          .debugPrefix = QStringLiteral("Tag-Bearbeitung: "),
                          .onFailure = RowFailure::LogAndStop};
    return runFileByFile(run, loop, [&](const QString& path, TagRunLog& log) {
        w.cleanup();
        // Both tags are read once; every step works on what the steps before it left, and the file
        // is written at the end. A tag not read completely leaves the whole file alone.
        if (options.tk_1to2 || options.tk_2to1 || editing) {
            frame.setaktion(QCoreApplication::translate("CopyTags", "Tag laden (V1/simple)"));
            if (const std::optional<QString> error = loadTagsForWriting(simple, advanced, path)) {
                log.add(path, *error);
                return;
            }
        }
        // Snapshots taken before any step: the preview compares against them, and coversBefore
        // counts the pictures a cover removal would drop.
        const RSimpleTags v1Before = simple.supportedtags();
        const RAdvancedTags v2Before = advanced.supportedtags();
        const qsizetype coversBefore = advanced.Covers().size();
        PendingWrite v1, v2;
        if (options.tk_1to2) {
            DebugLog(QStringLiteral("Tag-1nach2kopieren: ") + path);
            if (holdsTitleArtistOrAlbum(simple.Title(), simple.Artist(), simple.Album())) {
                copyFields(simple.supportedtags(), advanced);
                // save(false): the whole-tag copies report a failed save without the blank before
                // the parenthesis.
                v2.save(false);
            }
        }
        if (options.tk_2to1) {
            DebugLog(QStringLiteral("Tag-2nach1kopieren: ") + path);
            if (holdsTitleArtistOrAlbum(advanced.Title(), advanced.Artist(), advanced.Album())) {
                copyFields(advanced.supportedtags(), simple);
                v1.save(false);
            }
        }
        // Removal runs after the copies. copyTagsRefusal rejects copying into a tag that is also
        // removed, so a copy is never thrown away silently.
        if (options.tk_1kill) {
            DebugLog(QStringLiteral("Tag-1löschen: ") + path);
            simple.cleanup();
            v1.what = PendingWrite::Kill;
        }
        if (options.tk_2kill) {
            DebugLog(QStringLiteral("Tag-2löschen: ") + path);
            advanced.cleanup(false);
            v2.what = PendingWrite::Kill;
        }
        // Any editing option marks both tags for saving with the blank. This replaces an earlier
        // Kill or Nothing, so both tags are rewritten even when only covers are exported.
        if (editing) {
            DebugLog(QStringLiteral("Tag bearbeiten"));
            if (options.tk_coverexport)
                exportCovers(advanced, path, w.replacement, log);
            if (options.tk_Coverkill) {
                DebugLog(QStringLiteral("Tag-Cover: ") + path);
                advanced.ClearCovers();
            }
            // The operation is applied to a copy of each tag's field record, which is then stored
            // back, once for V1 and once for V2.
            if (options.tk_einzeltag) {
                RSimpleTags simpleFields = simple.supportedtags();
                applySingleField(simpleFields, options.einzeltag);
                simple.setsupportedtags(simpleFields);
                RAdvancedTags advancedFields = advanced.supportedtags();
                applySingleField(advancedFields, options.einzeltag);
                advanced.setsupportedtags(advancedFields);
            }
            v1.save(true);
            v2.save(true);
        }
        // A preview writes nothing and returns before the write steps. The V1 removal is dropped
        // for a file without a V1 tag, so the preview shows exactly what the real run would do.
        if (previewingRuns()) {
            if (v1.what == PendingWrite::Kill && !simple.taginfile(path))
                v1.what = PendingWrite::Nothing;  // as the real run, which removes only a tag that is there
            showPendingWrite(path, QStringLiteral("(V1)"), v1, v1Before, simple.supportedtags());
            showPendingWrite(path, QStringLiteral("(V2)"), v2, v2Before, advanced.supportedtags());
            if (options.tk_Coverkill && coversBefore > 0)
                showPreviewLine(path + QStringLiteral(" (V2) ")
                                + QCoreApplication::translate("CopyTags", "Cover entfernen: %1").arg(coversBefore));
            return;
        }
        // V1 is removed only when the file has a V1 tag. V2 removal has no such check, and its
        // save and removal both report progress through the shared callback.
        if (v1.what == PendingWrite::Save) {
            frame.setaktion(QCoreApplication::translate("CopyTags", "Tag schreiben (V1/simple)"));
            if (!simple.savetofile(path))
                log.add(
                    path,
                    failure(QCoreApplication::translate("CopyTags", "Speichern"), v1Kind, simple.error(), v1.blank));
        } else if (v1.what == PendingWrite::Kill && simple.taginfile(path) && !simple.kill(path)) {
            log.add(path, failure(QCoreApplication::translate("CopyTags", "Löschen"), v1Kind, simple.error(), true));
        }
        if (v2.what == PendingWrite::Save) {
            frame.setaktion(QCoreApplication::translate("CopyTags", "Tag schreiben (V2/advanced)"));
            if (!advanced.savetofile(path, w.progress.callback(), w.unicode))
                log.add(
                    path,
                    failure(QCoreApplication::translate("CopyTags", "Speichern"), v2Kind, advanced.Error(), v2.blank));
        } else if (v2.what == PendingWrite::Kill && !advanced.kill(path, w.progress.callback())) {
            log.add(path, failure(QCoreApplication::translate("CopyTags", "Löschen"), v2Kind, advanced.Error(), true));
        }
    });
}

// The check and run lambdas capture options by reference. The check runs copyTagsRefusal and the
// run calls copyAndRemoveTags with the same options.
std::optional<TagRunTally> startCopyTags(const CopyTagsOptions& options, const std::function<void()>& closeForm)
{
    return startTagFunction({.check = [&] { return copyTagsRefusal(options); },
                             .question = QCoreApplication::translate("CopyTags", "Wollen Sie jetzt wirklich beginnen?"),
                             .run = [&](FunctionRun& run) { return copyAndRemoveTags(run, options); },
                             .closeForm = closeForm});
}

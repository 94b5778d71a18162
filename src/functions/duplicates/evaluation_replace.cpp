/*
 * Replaces a selected file of a duplicate group with another member, or gives it that member's
 * tags, without touching the selected file until the new content is complete. A copy is made in
 * the destination's folder, the tags to keep are written into that copy, and only then is it
 * swapped or moved into place. When the target name differs from the selected one, the old file is
 * deleted last. The helpers take extensions apart, read both tag kinds before any copy is made,
 * and write them so that the copy ends up with exactly the tags held.
 */
#include "functions/duplicates/evaluation_replace.h"

#include "exec/file_helpers.h"
#include "exec/file_identity.h"
#include "media/advanced_tag.h"
#include "media/simple_tag.h"
#include "platform/file_replacement.h"
#include "platform/notifier.h"
#include "session/file_deletion.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <memory>

namespace {
// The text after the last '.' of the file name; empty without one.
QString extensionOf(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1);
}

QString withExtension(const QString& path, const QString& extension)
{
    // nameStart is one past the last '/', or 0 without one, so a dot in a folder name is ignored:
    // for "/a.b/song" the dot is at 2 and nameStart is 5, so the stem is the whole path and "mp3"
    // gives "/a.b/song.mp3".
    const qsizetype nameStart = path.lastIndexOf(QLatin1Char('/')) + 1;
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot >= nameStart ? path.left(dot) : path;
    // An empty extension yields the stem with no trailing dot.
    return extension.isEmpty() ? stem : stem + QLatin1Char('.') + extension;
}

// Both tags of a file, read with their pictures so that they can be written elsewhere.
struct RFileTags {
    TAdvancedTag advanced;
    TSimpleTag simple;
};

std::unique_ptr<RFileTags> readTags(const QString& path)
{
    auto tags = std::make_unique<RFileTags>();
    // If either reader fails, it shows its own error and null is returned, which makes the caller
    // give up before anything on disk is touched.
    if (!tags->advanced.loadfromfile(path, true)) {
        showWarning(tags->advanced.Error());
        return nullptr;
    }
    if (!tags->simple.loadfromfile(path)) {
        showWarning(tags->simple.error());
        return nullptr;
    }
    return tags;
}

// Gives file exactly the tags held: a tag that is absent there is removed from the file too.
bool writeTags(RFileTags& tags, const QString& file, bool writeunicode)
{
    bool read = false, write = false, cover = false, rating = false;
    // Only write is used from these flags. It says whether an advanced tag can be removed from
    // this file type.
    tags.advanced.tagsupport(file, read, write, cover, rating);
    if (tags.advanced.TagPresent()) {
        if (!tags.advanced.savetofile(file, {}, writeunicode))
            return false;
    } else if (write && !tags.advanced.kill(file, {})) {
        return false;
    }
    // The same flags are filled again for the simple tag, so write now refers to the simple tag
    // only.
    tags.simple.tagsupport(file, read, write);
    if (!write)
        return true;
    if (tags.simple.tagPresent())
        return tags.simple.savetofile(file);
    // With no simple tag held, a fresh reader checks the copy, and a tag is removed only when one
    // is found. A copy without one counts as success.
    TSimpleTag existing;
    return !existing.taginfile(file) || existing.kill(file);
}

void reportDeleteFailure(const QString& path, int error)
{
    showWarning(QCoreApplication::translate("EvaluationReplace", "Fehler beim Löschen der Datei %1").arg(path)
                + QLatin1Char('\r') + SystemErrorText(error));
}
}  // namespace

RReplaceOutcome ReplaceEvaluationFile(const QString& selected, const QString& source, TErsetzenOption option,
                                      bool writeunicode)
{
    // Every option except NurTag copies the source member's content. NurTag keeps the selected
    // file's content.
    const bool newFile = option != TErsetzenOption::NurTag;
    QString target = selected;
    // Extensions are compared trimmed and case-insensitively, so "MP3" matches "mp3". A selected
    // "a.mp3" with source "b.flac" gets the target "a.flac".
    if (newFile && extensionOf(selected).trimmed().toUpper() != extensionOf(source).trimmed().toUpper()) {
        showInformation(
            QCoreApplication::translate("EvaluationReplace",
                                        "Die Dateien haben verschiedene Dateitypen, da die Zieldatei die alte "
                                        "Dateierweiterung behält wird sie hier im Menü nach Abschluss der Funktion "
                                        "nicht mehr angezeigt!"));
        target = withExtension(selected, extensionOf(source));
    }

    std::unique_ptr<RFileTags> tags;
    // DateiUndTag reads no tags, because the copied file already carries its own. DateiOhneTag
    // takes the selected file's tags, and NurTag takes the source's.
    if (option != TErsetzenOption::DateiUndTag) {
        tags = readTags(option == TErsetzenOption::DateiOhneTag ? selected : source);
        if (!tags)
            return {};
    }

    // A file that is replaced is written where its contents really live (through a link).
    const bool replacing = target == selected && QFileInfo::exists(selected);
    // Only an existing file under the same name is replaced. A new name, such as one with a
    // changed extension, is moved to as a new path.
    const QString destination = replacing ? QFile::decodeName(ReplacementDestination(selected)) : target;
    const QString extension = extensionOf(destination);
    // The temporary keeps the destination's extension, for example ".flac" for "a.flac", and uses
    // ".tmp" when there is none.
    const QString temporary =
        CopyToTemporaryFile(newFile ? source : selected, destination,
                            extension.isEmpty() ? QStringLiteral(".tmp") : QLatin1Char('.') + extension);
    if (temporary.isEmpty()) {
        showWarning(QCoreApplication::translate("EvaluationReplace", "Datei konnte nicht kopiert werden!"));
        return {};
    }
    // When writing the tags fails, the temporary is removed and the selected file is left
    // unchanged.
    if (tags && !writeTags(*tags, temporary, writeunicode)) {
        QFile::remove(temporary);
        showWarning(QCoreApplication::translate("EvaluationReplace", "Fehler beim Speichern des Tag"));
        return {};
    }
    const bool placed = replacing ? ReplaceFileAtomically(QFile::encodeName(temporary), QFile::encodeName(destination))
                                  : MoveFileSafe(temporary, destination, true);
    // The temporary is also removed when placing it fails, so no hidden copy is left beside the
    // target.
    if (!placed) {
        QFile::remove(temporary);
        showWarning(QCoreApplication::translate("EvaluationReplace", "Datei konnte nicht kopiert werden!"));
        return {};
    }

    // The old file is deleted only if the target has a new name, the old file still exists, and it
    // is not the very file just written under another name.
    if (target != selected && QFileInfo::exists(selected) && !SameFile(selected, target)) {
        FileRemover remover = settingsFileRemover();
        const RemovedFile removed = remover.remove(selected);
        if (!removed.removed) {
            reportDeleteFailure(selected, removed.error);
            // The new file is in place but the old one remains, so the outcome reports a change
            // that did not complete.
            return {true, false};
        }
    }
    return {true, true};
}

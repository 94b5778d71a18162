/*
 * Carries out the directory step's operations on the file collection it takes from the scan
 * runner, so scans and this step write into the same list. Every operation that changes the list
 * first checks `scanActive()`. A refused button shows `scanBusyText()` at once. A refused drop
 * only sets `dropRefused_`. A drop arrives as one `addDroppedPath()` per path and then one
 * `endOfDrop()`. In between, `listedPaths_`, `unstorableDrops_` and `dropRefused_` collect state,
 * which `endOfDrop()` reports once and resets. `confirmContinue()` writes the composition into the
 * referenced setting, and `repeatComposition()` reads it back.
 */
#include "collection/directory_selection.h"

#include "collection/add_directory.h"
#include "collection/composition_entry.h"
#include "collection/directory_scanner.h"
#include "collection/file_collection.h"
#include "collection/file_list.h"
#include "collection/scan_runner.h"
#include "collection/storable_name.h"
#include "exec/debug_log.h"
#include "media/file_types.h"
#include "platform/notifier.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <sys/stat.h>

namespace {
bool isRegularFile(const QString& path)
{
    struct stat st;
    // `::stat` follows symbolic links; a path that cannot be stat'ed counts as no regular file.
    return ::stat(path.toUtf8().constData(), &st) == 0 && S_ISREG(st.st_mode);
}
}  // namespace

TDirectorySelection::TDirectorySelection(TDirectoryScanRunner& scanner, QStringList& savedComposition)
    : scanner_(scanner),
      files_(scanner.files()),
      savedComposition_(savedComposition)
{}

// Kinds are concatenated in the order audio, video, image; e.g. audio and video ticked give
// ft_audio followed by ft_video. With no kind ticked the result is also empty, the same as with
// allFiles.
QString TDirectorySelection::kindFilter() const
{
    if (options.allFiles)
        return {};
    QString filter;
    if (options.audio)
        filter += ft_audio;
    if (options.video)
        filter += ft_video;
    if (options.image)
        filter += ft_image;
    return filter;
}

bool TDirectorySelection::scanActive() const { return isDirectoryScanActive(files_); }

bool TDirectorySelection::refusedWhileScanning() const
{
    if (!scanActive())
        return false;
    showWarning(scanBusyText());
    return true;
}

void TDirectorySelection::addManualSelectionEntry()
{
    // The marker is added at most once, however many hand-picks or drops happen.
    if (!files_.verzeichnisliste.contains(manualSelectionEntry))
        files_.verzeichnisliste << manualSelectionEntry;
}

void TDirectorySelection::addChosenDirectory(const QString& folder)
{
    // The folder is remembered with a trailing slash before the scan starts.
    files_.lastChosenFolder = withTrailingSlash(folder);
    AddDirectory(scanner_, folder, options.mitUnterverz, options.leereUnterverzLoeschen, kindFilter());
}

// Empty names are skipped; the paths are appended without any duplicate check against the list.
void TDirectorySelection::addPickedFiles(const QString& folder, const RDateiliste& names)
{
    if (refusedWhileScanning())
        return;
    QStringList paths;
    for (const QString& name : names)
        if (!name.isEmpty())
            paths << withTrailingSlash(folder) + name;
    appendToFileList(files_.ar_Dateien, paths);
    addManualSelectionEntry();
}

void TDirectorySelection::addDroppedPath(const QString& path)
{
    // Per path nothing is shown; `endOfDrop()` warns once for the whole drop.
    if (scanActive()) {
        dropRefused_ = true;
        return;
    }
    const QFileInfo info(path);
    if (info.isDir()) {
        // A dropped folder is read without a kind filter and without removing empty subfolders.
        // The cache is dropped because the scan appended rows it does not hold, and the next file
        // rebuilds it.
        AddDirectory(scanner_, path, options.mitUnterverz, false, QString());
        listedPaths_.reset();
        return;
    }
    // `canonicalFilePath()` is empty for a path that does not exist.
    const QString file = info.canonicalFilePath();
    if (file.isEmpty() || !isRegularFile(file))
        return;
    // Such a name is logged and collected for a single warning at `endOfDrop()`.
    if (!isStorableName(file)) {
        const QString shown = printableName(file.toUtf8().toStdString());
        DebugLog(unstorableNameLogLine(shown, QString()));
        unstorableDrops_ << shown;
        return;
    }
    // Built from column 0 on the first file of a drop. The empty cell of an empty list enters as
    // "", which never matches since file is non-empty here.
    if (!listedPaths_) {
        const TdynGrid& list = files_.ar_Dateien;
        listedPaths_.emplace();
        listedPaths_->reserve(list.rowcount());
        for (int r = 0; r < list.rowcount(); ++r)
            listedPaths_->insert(list.getcell(0, r));
    }
    if (listedPaths_->contains(file))
        return;
    appendToFileList(files_.ar_Dateien, file);
    // Inserted into the set as well, so the same file dropped twice in one drop is listed once.
    listedPaths_->insert(file);
}

void TDirectorySelection::endOfDrop()
{
    // The cache and the collected names are cleared even on the refusal path. A refused drop shows
    // only the busy warning, not the unstorable names.
    listedPaths_.reset();
    const QStringList unstorable = std::exchange(unstorableDrops_, {});
    if (std::exchange(dropRefused_, false)) {
        showWarning(scanBusyText());
        return;
    }
    // Reached even when every dropped path was a folder, already listed or unstorable.
    addManualSelectionEntry();
    if (!unstorable.isEmpty())
        showWarning(unstorableNamesMessage(unstorable));
}

void TDirectorySelection::repeatComposition()
{
    if (refusedWhileScanning())
        return;
    // The loop walks this copy rather than the referenced setting.
    const QStringList saved = savedComposition_;
    if (saved.isEmpty()) {
        showWarning(QCoreApplication::translate("DirectorySelection",
                                                "Es wurde keine gespeicherte Zusammenstellung gefunden!"));
        return;
    }
    // The list and the composition are emptied first, so the result holds only what the saved
    // entries yield; lastChosenFolder is kept.
    files_.ar_Dateien.clearlikestringgrid();
    files_.verzeichnisliste.clear();
    const QString filter = kindFilter();
    for (const QString& entry : saved) {
        // Blank entries and the hand-pick marker are skipped: hand-picked files are not rebuilt
        // from the composition.
        if (entry.trimmed().isEmpty() || entry == manualSelectionEntry)
            continue;
        const QString folder = withTrailingSlash(compositionFolder(entry));
        // Saved folders that no longer exist are skipped without a message.
        if (QFileInfo(folder).isDir())
            AddDirectory(scanner_, folder, readsSubdirectories(entry), false, filter);
    }
}

void TDirectorySelection::restart()
{
    if (!refusedWhileScanning())
        VerzeichniswahlZuruecksetzen(files_);
}

// Order: busy check, then the no-kinds question, then the no-folders question. Any "no" keeps the
// form open and leaves the saved composition as it was.
bool TDirectorySelection::confirmContinue()
{
    if (refusedWhileScanning())
        return false;
    if (!options.audio && !options.video && !options.image && !options.allFiles
        && !askYesNo(QCoreApplication::translate(
            "DirectorySelection",
            "Es wurden keine Dateitypen gewählt, trotzdem schließen (die Standardeinstellung wird angewendet)?")))
        return false;
    if (chosenDirectories().isEmpty()
        && !askYesNo(QCoreApplication::translate("DirectorySelection",
                                                 "Es wurden keine Verzeichnisse gewählt, trotzdem schließen?")))
        return false;
    // Saved even when empty, after which `hasSavedComposition()` returns false.
    savedComposition_ = files_.verzeichnisliste;
    return true;
}

QString TDirectorySelection::fileCountText() const
{
    // Checked first because an empty list still has one row. Otherwise the row count is shown,
    // e.g. three paths give "=> 3 Datei(n)".
    if (isFileListEmpty(files_.ar_Dateien))
        return QStringLiteral("=> ") + QCoreApplication::translate("DirectorySelection", "keine Dateien gewählt");
    return QStringLiteral("=> ") + QString::number(files_.ar_Dateien.rowcount()) + QLatin1Char(' ')
        + QCoreApplication::translate("DirectorySelection", "Datei(n)");
}

QStringList TDirectorySelection::chosenDirectories() const
{
    QStringList shown;
    // Empty entries are left out of the shown list.
    for (const QString& entry : files_.verzeichnisliste)
        if (!entry.isEmpty())
            shown << compositionFolder(entry);
    return shown;
}

bool TDirectorySelection::hasSavedComposition() const { return !savedComposition_.isEmpty(); }

// A writable reference, so the hand-pick dialog can store the folder it ended in.
QString& TDirectorySelection::handPickFolder() { return files_.handPickFolder; }

const QString& TDirectorySelection::lastChosenFolder() const { return files_.lastChosenFolder; }

/*
 * Adds a folder to the composition and fills the file list from a scan of it. AddDirectory refuses
 * while a scan runs, makes the path canonical, keeps the root from being cleared of empty
 * directories, refuses a folder already present and records the new entry in verzeichnisliste. It
 * then runs the scanner and copies its file table into ar_Dateien. The scan and the copy each have
 * their own error handler, so the copy runs even after a failed scan, and the scanner tables are
 * cleared after both.
 */
#include "collection/add_directory.h"

#include "collection/composition_entry.h"
#include "collection/directory_scanner.h"
#include "collection/file_collection.h"
#include "collection/file_list.h"
#include "collection/scan_runner.h"
#include "collection/scanner_tables.h"
#include "exec/debug_log.h"
#include "platform/notifier.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <exception>

namespace {
QString captureErrorText()
{
    return QCoreApplication::translate("AddDirectory", "Fehler beim Erfassen der Dateien/Verzeichnisse:");
}

// Compares the folder of each entry, so a marked and an unmarked entry count as the same folder:
// "!/music/" and "/music/" both match "/music/".
bool alreadyInComposition(const FileCollection& files, const QString& folder)
{
    for (const QString& entry : files.verzeichnisliste)
        if (compositionFolder(entry) == folder)
            return true;
    return false;
}

// The translated text followed by the table's row count, e.g. "... (rc=1)".
QString emptyTableWarning(const char* text, const TdynGrid& table)
{
    return QCoreApplication::translate("AddDirectory", text) + QStringLiteral(" (rc=")
        + QString::number(table.rowcount()) + QLatin1Char(')');
}

void copyScannedFiles(FileCollection& files)
{
    const ScannerTables& scanned = files.scanner;
    // An empty first cell in row 0 is read as an empty table, since an emptied table keeps one
    // empty row. Both checks only warn, and the copy below still runs.
    if (scanned.sd_verzeichnisse.getcell(0, 0).isEmpty())
        showWarning(emptyTableWarning(
            QT_TRANSLATE_NOOP("AddDirectory", "Keine Verzeichnisse gefunden, gescannte Verzeichnisliste leer"),
            scanned.sd_verzeichnisse));
    if (scanned.sd_dateien.getcell(0, 0).isEmpty())
        showWarning(
            emptyTableWarning(QT_TRANSLATE_NOOP("AddDirectory", "Keine Dateien gefunden, gescannte Dateiliste leer"),
                              scanned.sd_dateien));
    DebugLog(QStringLiteral("Dateien u. Unterverzeichnisse kopieren [1]"));
    moveToFileList(files.ar_Dateien, files.scanner.sd_dateien);
}
}  // namespace

QString scanBusyText()
{
    return QCoreApplication::translate(
        "AddDirectory", "Bitte warten Sie, bis der Verzeichnisscan abgeschlossen ist bevor Sie fortsetzen");
}

// canonicalFilePath returns an empty string for a path that does not exist, so that path is kept
// as given. An existing "/data/../music" becomes "/music/", and a missing "/x/y" becomes "/x/y/".
QString canonicalFolder(const QString& path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return withTrailingSlash(canonical.isEmpty() ? path : canonical);
}

void AddDirectory(TDirectoryScanRunner& scanner, const QString& path, bool mitunterverz, bool leereverzentfernen,
                  const QString& filter)
{
    FileCollection& files = scanner.files();
    // Returns before verzeichnisliste is touched, so a refused call leaves the composition
    // unchanged.
    if (isDirectoryScanActive(files)) {
        showWarning(scanBusyText());
        return;
    }
    const QString folder = canonicalFolder(path);
    // Compared after canonicalisation, so "/usr/.." is caught here too. Only the flag is switched
    // off, and the root is still added and scanned.
    if (leereverzentfernen && folder == QLatin1String("/")) {
        leereverzentfernen = false;
        showWarning(
            QCoreApplication::translate(
                "AddDirectory", "Sie haben die Funktion \"Leere Verzeichnisse entfernen\" in der Systemroot gewählt,")
            + QStringLiteral("\n\r")
            + QCoreApplication::translate("AddDirectory", "Funktion wurde aus sicherheitsgründen deaktiviert!"));
    }
    // Runs on the canonical form, so a folder reached through a link or through ".." under another
    // name is still found.
    if (alreadyInComposition(files, folder)) {
        showWarning(QCoreApplication::translate("AddDirectory", "Diesen Pfad wurde schon hinzugefügt!"));
        return;
    }
    // The entry is recorded before the scan, so it stays in the composition even when the scan
    // throws.
    files.verzeichnisliste << compositionEntry(folder, mitunterverz);

    DebugLog(QStringLiteral("Dateien u. Unterverzeichnisse einlesen"));
    try {
        scanner.Leseverzeichnis(folder, filter, mitunterverz, leereverzentfernen, DebugActive());
    } catch (const std::exception& e) {
        showError(captureErrorText() + QLatin1Char('\r') + QString::fromLocal8Bit(e.what()));
    }
    // A separate try, so whatever a failed scan found is still copied into the file list.
    try {
        copyScannedFiles(files);
        DebugLog(QStringLiteral("Dateien u. Unterverzeichnisse einlesen abschließen"));
    } catch (const std::exception& e) {
        showError(captureErrorText() + QLatin1Char('\r') + QString::fromLocal8Bit(e.what()));
    }
    // Runs after both handlers, so the scanner tables are emptied whether the scan or the copy
    // ended in a std::exception.
    files.scanner.clear();
}

/*
 * Counts the listed files that no longer exist and reduces their folders to the outermost ones
 * that are gone. confirmMissingInput turns that result into a yes/no question. Each call re-checks
 * the disk and caches folder existence only for that call.
 */
#include "collection/missing_input.h"

#include "platform/notifier.h"
#include "storage/dyn_grid.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace {
// The message names at most this many folders and adds "..." when there are more.
constexpr int foldersNamed = 10;

// Returns the text before the last '/'. "/a/b" gives "/a", while "/a" and "a" give an empty
// string, so the root is never checked.
QString parentOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash > 0 ? path.left(slash) : QString();
}
}  // namespace

MissingInput findMissingInput(const TdynGrid& list)
{
    MissingInput missing;
    // Caches each folder's existence per call, because many missing files share the same folders.
    QHash<QString, bool> folderExists;
    const auto exists = [&](const QString& folder) {
        auto known = folderExists.find(folder);
        if (known == folderExists.end())
            known = folderExists.insert(folder, QFileInfo::exists(folder));
        return *known;
    };
    QSet<QString> gone;
    for (int row = 0; row < list.rowcount(); ++row) {
        const QString path = list.getcell(0, row);
        // Blank rows count neither as listed nor as missing.
        if (path.trimmed().isEmpty())
            continue;
        ++missing.listedFiles;
        if (QFileInfo::exists(path))
            continue;
        ++missing.missingFiles;
        QString folder = parentOf(path);
        // If the file's folder still exists, only the file is gone and no folder is reported.
        if (folder.isEmpty() || exists(folder))
            continue;
        // The outermost folder that is gone: the one whose parent still exists.
        while (!parentOf(folder).isEmpty() && !exists(parentOf(folder)))
            folder = parentOf(folder);
        // Example: with /m present and /m/x gone, /m/x/y/f.mp3 climbs from /m/x/y to /m/x and
        // stops, because /m exists; /m/x is recorded. The set drops duplicates.
        gone.insert(folder);
    }
    missing.missingFolders = QStringList(gone.begin(), gone.end());
    missing.missingFolders.sort();
    return missing;
}

bool confirmMissingInput(const TdynGrid& list)
{
    const MissingInput missing = findMissingInput(list);
    // Nothing missing means no question is asked.
    if (missing.missingFiles == 0)
        return true;
    QString text =
        QCoreApplication::translate("MissingInput",
                                    "%1 von %2 Dateien der Liste sind nicht mehr vorhanden (gelöscht, verschoben oder "
                                    "das Laufwerk ist nicht verbunden)!")
            .arg(missing.missingFiles)
            .arg(missing.listedFiles);
    if (!missing.missingFolders.isEmpty()) {
        text += QCoreApplication::translate("MissingInput", "\n\rNicht mehr vorhandene Verzeichnisse:");
        for (const QString& folder : missing.missingFolders.mid(0, foldersNamed))
            text += QStringLiteral("\n\r") + folder;
        if (missing.missingFolders.size() > foldersNamed)
            text += QStringLiteral("\n\r...");
    }
    text += QCoreApplication::translate("MissingInput",
                                        "\n\r\n\rMit den vorhandenen Dateien fortfahren (Nein: zurück zur Auswahl)?");
    return askYesNo(text);
}

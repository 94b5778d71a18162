/*
 * Loads a saved missing list into path and size entries and turns them into the rows of one folder
 * level at a time. nextFolderEnd is the single test of whether a path lies below a level and where
 * its next folder ends; ebene_ermitteln and levelRows both build on it, and levelAbove walks back
 * up. The other functions format megabyte sums, warn about empty lists or levels without folders,
 * and rewrite path roots in place.
 */
#include "functions/sync/missing_levels.h"

#include "exec/debug_log.h"
#include "functions/sync/inventory_files.h"
#include "platform/notifier.h"
#include "storage/dyn_grid.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <cmath>

namespace {
constexpr QChar delimiter = QLatin1Char('/');
}  // namespace

std::optional<std::vector<MissingEntry>> loadMissingList(const QString& file)
{
    // The grid is read with 4 columns; only the path (column 0) and the size text (column 2) are
    // taken.
    TdynGrid table(QStringLiteral("ar_Dateien_copy"));
    if (!loadListTable(table, 4, file, missingListIdentifier)) {
        showWarning(QCoreApplication::translate("MissingLevels", "Fehler beim Laden der Fehlbestandsdatei!"));
        return std::nullopt;
    }
    std::vector<MissingEntry> entries(static_cast<size_t>(table.rowcount()));
    for (int r = 0; r < table.rowcount(); ++r) {
        MissingEntry& entry = entries[static_cast<size_t>(r)];
        entry.path = table.getcell(0, r);
        bool ok = false;
        entry.size = table.getcell(2, r).trimmed().toLongLong(&ok);
        if (!ok)
            entry.size = 0;
    }
    return entries;
}

bool isEmptyMissingList(const std::vector<MissingEntry>& entries)
{
    // A file with no rows and one whose single row has a blank path both count as empty.
    return entries.empty() || (entries.size() == 1 && entries.front().path.trimmed().isEmpty());
}

bool warnIfEmptyMissingList(const std::vector<MissingEntry>& entries)
{
    if (!isEmptyMissingList(entries))
        return false;
    showWarning(QCoreApplication::translate(
        "MissingLevels",
        "Die Fehlbestandsdatei scheint leer zu sein, möglicherweise wurde kein Fehlbestand ermittelt!"));
    return true;
}

namespace {
// Where the folder of the next level ends in a path below the level: its length, 0 for a file
// directly in the level, -1 for a path not below it. "/media/us" is no level of "/media/usb/x.mp3":
// the level must end where a folder name ends.
qsizetype nextFolderEnd(const QString& pfad, const QString& ebene)
{
    // For level "/media/usb" and path "/media/usb/Musik/a.mp3", the level is shorter, is a prefix,
    // and is followed by "/"; the search from 11 finds "/" at 16. The length check keeps at()
    // inside the path. For the top level the path must start with "/".
    if (ebene.size() >= pfad.size() || !pfad.startsWith(ebene) || pfad.at(ebene.size()) != delimiter)
        return -1;
    // The search starts after the level's delimiter, so only "not found" (-1) becomes 0, meaning
    // the file lies directly in the level.
    return std::max<qsizetype>(pfad.indexOf(delimiter, ebene.size() + 1), 0);
}

QString folderName(const QString& pfad, const QString& ebene, qsizetype end)
{
    const qsizetype start = ebene.size() + 1;
    // With start 11 and end 16 the name is "Musik", shown as "[Musik]".
    return QLatin1Char('[') + pfad.mid(start, end - start).trimmed() + QLatin1Char(']');
}
}  // namespace

bool ebene_ermitteln(const QString& pfad, const QString& ebene, QString& ordnerpfad, QString& ordnername,
                     bool auflisten)
{
    // The outputs are cleared first, so they are empty both on false and for a file directly in
    // the level.
    ordnerpfad.clear();
    ordnername.clear();
    const qsizetype end = nextFolderEnd(pfad, ebene);
    if (end < 0)
        return false;
    // Without auflisten only the true or false answer is given.
    if (auflisten && end > 0) {
        ordnerpfad = pfad.left(end);
        ordnername = folderName(pfad, ebene, end);
    }
    return true;
}

std::vector<LevelRow> levelRows(const std::vector<MissingEntry>& entries, const QString& level)
{
    DebugLog(QStringLiteral("autom. Bestandssyn.: nächste Ebene zeigen (") + level + QLatin1Char(')'));
    std::vector<LevelRow> rows;
    // The back row's path ".." is what isBack() tests.
    if (!level.isEmpty())
        rows.push_back({QStringLiteral("<--"), QStringLiteral(".."), 0, 0});
    // Keyed by views into the paths: a folder's texts are made once, when it first appears.
    QHash<QStringView, size_t> rowOfFolder;
    for (const MissingEntry& entry : entries) {
        const qsizetype end = nextFolderEnd(entry.path, level);
        // Paths outside the level and files directly in it count in no row.
        if (end <= 0)
            continue;
        // The views point into the paths of entries, which is const here and outlives the hash.
        const QStringView folder = QStringView(entry.path).left(end);
        const auto found = rowOfFolder.constFind(folder);
        if (found == rowOfFolder.constEnd()) {
            // rows.size() before the push is the index of the new row.
            rowOfFolder.insert(folder, rows.size());
            rows.push_back({folderName(entry.path, level, end), folder.toString(), megabytesOf(entry.size), 1});
            continue;
        }
        LevelRow& row = rows[found.value()];
        // The megabytes of each file are added unrounded; rounding happens only in the labels.
        row.megabytes += megabytesOf(entry.size);
        ++row.files;
    }
    return rows;
}

bool warnWithoutSubfolders(const std::vector<LevelRow>& rows)
{
    // Only a lone back row warns; at the top level with no folders the rows are empty and nothing
    // is shown.
    if (rows.size() != 1 || !rows.front().isBack())
        return false;
    showWarning(QCoreApplication::translate(
        "MissingLevels",
        "Im gewählten Ordner gibt es keine Unterordner mehr, die Sie wählen können. Bitte gehen "
        "Sie eine Ebene zurück!"));
    return true;
}

QString levelAbove(const QString& level)
{
    const qsizetype last = level.lastIndexOf(delimiter);
    // "/media/usb" gives "/media"; "/media" has its last "/" at 0 and gives the top level, and a
    // level without "/" gives it too.
    return last <= 0 ? QString() : level.left(last);
}

QString formatLevelMegabytes(double megabytes)
{
    // A comma the formatting yields is turned into a point, so 1.5 gives "1.500000".
    return QString::asprintf("%.6f", megabytes).replace(QLatin1Char(','), QLatin1Char('.'));
}

QString roundedMegabytesLabel(double megabytes)
{
    // Under the default rounding mode halves go to even: 2.5 gives "2 MB", 3.5 gives "4 MB".
    return QString::number(static_cast<qint64>(std::nearbyint(megabytes))) + QStringLiteral(" MB");
}

// 3145728 bytes give 3.0.
double megabytesOf(qint64 bytes) { return static_cast<double>(bytes) / 1024.0 / 1024.0; }

QString rerootInputError(const QString& newRoot)
{
    // Roots of at most two characters, such as "/" or "C:", are refused; "/mnt" is refused for
    // lacking the trailing "/".
    if (newRoot.size() <= 2)
        return QCoreApplication::translate("MissingLevels", "Eingabe fehlerhaft");
    if (!newRoot.endsWith(delimiter))
        return QCoreApplication::translate("MissingLevels", "Eingabe muss mit einem Delimiter enden!");
    return {};
}

void rerootEntries(std::vector<MissingEntry>& entries, const QString& newRoot, const QString& restriction)
{
    DebugLog(QStringLiteral("Quelllaufwerk ändern neu=") + newRoot);
    const QString limit = restriction.trimmed();
    for (MissingEntry& entry : entries) {
        QString& path = entry.path;
        // Paths shorter than the new root stay unchanged, and with a restriction so do paths that
        // do not contain it.
        if (path.size() < newRoot.size() || (!limit.isEmpty() && !path.contains(limit)))
            continue;
        if (!limit.isEmpty() && path.startsWith(limit)) {
            // Restriction "/media/usb", path "/media/usb/x.mp3", root "/mnt/": the rest "/x.mp3"
            // loses its leading "/" and the path becomes "/mnt/x.mp3".
            QString rest = path.mid(limit.size());
            if (rest.startsWith(delimiter))
                rest.remove(0, 1);
            path = newRoot + rest;
            continue;
        }
        // The rest after the first non-empty folder name and its delimiter.
        qsizetype start = 0;
        // Leading delimiters are skipped, so for "/media/usb/x.mp3" start is 1, end is 6 and the
        // result with "/mnt/" is "/mnt/usb/x.mp3". A path that contains the restriction only later
        // also takes this branch.
        while (start < path.size() && path.at(start) == delimiter)
            ++start;
        const qsizetype end = path.indexOf(delimiter, start);
        if (end < 0)
            continue;  // no folder to replace
        path = newRoot + path.mid(end + 1);
    }
}

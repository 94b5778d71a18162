#include "functions/sync/missing_levels.h"

#include "exec/debug_log.h"
#include "functions/sync/inventory_files.h"
#include "platform/notifier.h"
#include "storage/dyn_grid.h"

#include <QHash>

#include <cmath>

namespace {
constexpr QChar delimiter = QLatin1Char('/');
}  // namespace

std::optional<std::vector<MissingEntry>> loadMissingList(const QString& file)
{
    TdynGrid table(QStringLiteral("ar_Dateien_copy"));
    if (!loadListTable(table, 4, file, missingListIdentifier)) {
        showWarning(QStringLiteral("Fehler beim Laden der Fehlbestandsdatei!"));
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
    return entries.empty() || (entries.size() == 1 && entries.front().path.trimmed().isEmpty());
}

bool warnIfEmptyMissingList(const std::vector<MissingEntry>& entries)
{
    if (!isEmptyMissingList(entries))
        return false;
    showWarning(
        QStringLiteral("Die Fehlbestandsdatei scheint leer zu sein, möglicherweise wurde kein Fehlbestand ermittelt!"));
    return true;
}

bool ebene_ermitteln(const QString& pfad, const QString& ebene, QString& ordnerpfad, QString& ordnername,
                     bool auflisten)
{
    ordnerpfad.clear();
    ordnername.clear();
    if (ebene.size() >= pfad.size())
        return false;
    // "/media/us" is no level of "/media/usb/x.mp3": the level must end where a folder name ends.
    const qsizetype start = ebene.size() + 1;
    if (!pfad.startsWith(ebene) || pfad.at(ebene.size()) != delimiter)
        return false;
    if (!auflisten)
        return true;
    const qsizetype end = pfad.indexOf(delimiter, start);
    if (end < 0)
        return true;  // the file lies directly in the level
    ordnerpfad = pfad.left(end);
    ordnername = QLatin1Char('[') + pfad.mid(start, end - start).trimmed() + QLatin1Char(']');
    return true;
}

std::vector<LevelRow> levelRows(const std::vector<MissingEntry>& entries, const QString& level)
{
    DebugLog(QStringLiteral("autom. Bestandssyn.: nächste Ebene zeigen (") + level + QLatin1Char(')'));
    std::vector<LevelRow> rows;
    if (!level.isEmpty())
        rows.push_back({QStringLiteral("<--"), QStringLiteral(".."), 0, 0});
    QHash<QString, size_t> rowOfFolder;
    QString folder, name;
    for (const MissingEntry& entry : entries) {
        if (!ebene_ermitteln(entry.path, level, folder, name, true) || folder.isEmpty() || name.isEmpty())
            continue;
        const auto found = rowOfFolder.constFind(folder);
        if (found == rowOfFolder.constEnd()) {
            rowOfFolder.insert(folder, rows.size());
            rows.push_back({name, folder, megabytesOf(entry.size), 1});
            continue;
        }
        LevelRow& row = rows[found.value()];
        row.megabytes += megabytesOf(entry.size);
        ++row.files;
    }
    return rows;
}

bool warnWithoutSubfolders(const std::vector<LevelRow>& rows)
{
    if (rows.size() != 1 || !rows.front().isBack())
        return false;
    showWarning(
        QStringLiteral("Im gewählten Ordner gibt es keine Unterordner mehr, die Sie wählen können. Bitte gehen "
                       "Sie eine Ebene zurück!"));
    return true;
}

QString levelAbove(const QString& level)
{
    const qsizetype last = level.lastIndexOf(delimiter);
    return last <= 0 ? QString() : level.left(last);
}

QString formatLevelMegabytes(double megabytes)
{
    return QString::asprintf("%.6f", megabytes).replace(QLatin1Char(','), QLatin1Char('.'));
}

QString roundedMegabytesLabel(double megabytes)
{
    return QString::number(static_cast<qint64>(std::nearbyint(megabytes))) + QStringLiteral(" MB");
}

double megabytesOf(qint64 bytes) { return static_cast<double>(bytes) / 1024.0 / 1024.0; }

QString rerootInputError(const QString& newRoot)
{
    if (newRoot.size() <= 2)
        return QStringLiteral("Eingabe fehlerhaft");
    if (!newRoot.endsWith(delimiter))
        return QStringLiteral("Eingabe muss mit einem Delimiter enden!");
    return {};
}

void rerootEntries(std::vector<MissingEntry>& entries, const QString& newRoot, const QString& restriction)
{
    DebugLog(QStringLiteral("Quelllaufwerk ändern neu=") + newRoot);
    const QString limit = restriction.trimmed();
    for (MissingEntry& entry : entries) {
        QString& path = entry.path;
        if (path.size() < newRoot.size() || (!limit.isEmpty() && !path.contains(limit)))
            continue;
        if (!limit.isEmpty() && path.startsWith(limit)) {
            QString rest = path.mid(limit.size());
            if (rest.startsWith(delimiter))
                rest.remove(0, 1);
            path = newRoot + rest;
            continue;
        }
        // The rest after the first non-empty folder name and its delimiter.
        qsizetype start = 0;
        while (start < path.size() && path.at(start) == delimiter)
            ++start;
        const qsizetype end = path.indexOf(delimiter, start);
        if (end < 0)
            continue;  // no folder to replace
        path = newRoot + path.mid(end + 1);
    }
}

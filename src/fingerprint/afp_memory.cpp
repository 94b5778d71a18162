/*
 * Keeps file fingerprints in a record table in the data folder, next to an in-memory index from
 * path to row numbers. Init opens the file, creating it when missing, and checks the column count
 * and revision. A file it does not accept is moved to Backup and recreated. Lookups and additions
 * consult the index under flock, then read or write table rows. Until an open succeeds, fopen
 * stays false, so Find returns -1 and Get and Add fail.
 */
#include "fingerprint/afp_memory.h"

#include "fingerprint/afp_series_codec.h"
#include "platform/notifier.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace {
const QString memoryBaseName = QStringLiteral("rada_memory");
const QString contentType = QStringLiteral("#AFPINF");
const QString revisionName = QStringLiteral("AFPREV");
const QString revisionCurrent = QStringLiteral("6");
const QString revisionLowest = QStringLiteral("5");
const QString createFailed = QStringLiteral(
    "Fehler beim Anlegen der Datamemory Datei, erstellte AFPs können nicht für Folgevorgänge gespeichert werden!");
constexpr int columns = 4;

QString memoryPath(const QString& dbpath) { return QDir(dbpath).filePath(TAFPmemory::memoryFileName()); }

// The exception is caught inside Init and shown as a warning.
[[noreturn]] void fail(const QString& text) { throw std::runtime_error(text.toStdString()); }

// The fingerprint of a row's values (path, type and stamp, p1, p2).
RAFP afpOfRow(const dbrowdata& values)
{
    RAFP afp;
    const QString type = values.value(1);
    afp.typ = type.isEmpty() ? QChar(afpTypeNone) : type.front();
    afp.p1 = decodeAfpSeries(values.value(2));
    afp.p2 = decodeAfpSeries(values.value(3));
    afp.loaded = true;
    return afp;
}
}  // namespace

TAFPmemory::TAFPmemory() : far_datamemory(QStringLiteral("TAFPmemory")) {}

TAFPmemory::~TAFPmemory() = default;

QString TAFPmemory::memoryFileName() { return memoryBaseName + getdbfileext(); }

bool TAFPmemory::DataMemoryExists(const QString& dbpath) { return QFileInfo::exists(memoryPath(dbpath)); }

// The stamp has the form "|size|milliseconds", for example "|2048|123456". A missing file gives an
// empty stamp, so a row added for it stores only the type character.
QString TAFPmemory::fileStamp(const QString& filename)
{
    const QFileInfo info(filename);
    if (!info.exists())
        return {};
    return QStringLiteral("|%1|%2").arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch());
}

bool TAFPmemory::createFile() const
{
    return far_datamemory.db_createfile(memoryPath(fdbpath), {1, 0, 0, 0}, {revisionName + '=' + revisionCurrent},
                                        contentType, columns);
}

bool TAFPmemory::Init(const QString& dbpath, const TAFPmemoryCallback& callback)
{
    if (dbpath.isEmpty())
        return false;
    {
        // The state is cleared under the lock first, so concurrent lookups see a closed memory
        // while the table is reopened.
        std::lock_guard lock(flock);
        fdbpath = dbpath;
        fopen = false;
        frows.clear();
    }
    far_datamemory.db_done();
    // A file is created only when none exists. When creation fails, two warnings are shown and
    // Init returns false.
    if (!DataMemoryExists(dbpath) && !createFile()) {
        showWarning(QCoreApplication::translate("AfpMemory", "datamemory Datenbank konnte nicht angelegt werden!"));
        showWarning(createFailed);
        return false;
    }
    try {
        if (!open(callback))
            fail(QStringLiteral("datamemory Datenbank konnte nicht initialisiert werden!"));
    } catch (const std::exception& error) {
        showWarning(QStringLiteral("Exception afpdatamemoryvorbereiten(): ") + QString::fromStdString(error.what()));
        return false;
    }
    if (revisionAccepted())
        return true;
    // An older layout cannot be read: the file goes into the backup folder and a new one starts.
    try {
        // Failures in this step are shown but Init still returns true. fopen is then true only if
        // the last open succeeded.
        far_datamemory.db_done();
        {
            std::lock_guard lock(flock);
            fopen = false;
            frows.clear();
        }
        showInformation(QCoreApplication::translate(
            "AfpMemory",
            "Bereits gespeicherte Informationen müssen leider verworfen und alle Dateien neun "
            "eingelesen werden. Dies ist leider nötig da etwas gändert/verbessert wurde."));
        // Moves the file to Backup without asking.
        if (!ResetDataMemory(dbpath, false))
            fail(QStringLiteral("Fehler beim Umbenennen der Datei %1").arg(memoryPath(dbpath)));
        if (!createFile())
            fail(createFailed);
        if (!open(callback))
            fail(QStringLiteral("datamemory Datenbank konnte nicht initialisiert werden!"));
    } catch (const std::exception& error) {
        showWarning(QStringLiteral("Exception afpdatamemoryvorbereiten(): ") + QString::fromStdString(error.what()));
    }
    return true;
}

bool TAFPmemory::open(const TAFPmemoryCallback& callback)
{
    // The lock is held for the whole load, so lookups wait until loading ends. The callback runs
    // under this non-recursive lock, so calling Find, Get or Add from it deadlocks.
    std::lock_guard lock(flock);
    bool loaded = false;
    if (callback) {
        // Row numbers count only live records, in the order they are delivered. Records whose
        // values are all empty still reach the callback but get no row.
        qint64 row = 0;
        loaded = far_datamemory.db_initexport(fdbpath, {memoryBaseName},
                                              [&](int, qint64 count, qint64 index, const dbrowdata& values) {
                                                  const bool live = !values.join(QString()).isEmpty();
                                                  if (live)
                                                      frows[values.value(0)].push_back(row++);
                                                  callback(count, index, values.value(0), afpOfRow(values));
                                              });
    } else {
        // Without a callback the table is opened directly and the index is built from column 0.
        loaded = far_datamemory.db_init(fdbpath, {memoryBaseName}, TDbDynGrid::memoryIndexSettings);
        if (loaded)
            indexRows();
    }
    fopen = loaded;
    return loaded;
}

void TAFPmemory::indexRows()
{
    // Rows with an empty name are skipped. A path stored several times collects all its rows in
    // ascending order.
    const qint64 rows = far_datamemory.rowcount();
    for (qint64 r = 0; r < rows; ++r) {
        const QString name = far_datamemory.getcell(0, r);
        if (!name.isEmpty())
            frows[name].push_back(r);
    }
}

bool TAFPmemory::revisionAccepted() const
{
    if (far_datamemory.colcount() != columns)
        return false;
    const QString prefix = revisionName + '=';
    // The first AFPREV line decides, compared as text against "5"; without such a line the file is
    // not accepted.
    for (const QString& line : far_datamemory.ContentParameter())
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).compare(revisionLowest) >= 0;
    return false;
}

qint64 TAFPmemory::Count() const { return far_datamemory.rowcount(); }

qint64 TAFPmemory::Find(const QString& filename) const
{
    std::lock_guard lock(flock);
    const auto rows = frows.constFind(filename);
    // When a path has several rows, the first one wins.
    return fopen && rows != frows.cend() ? rows->front() : -1;
}

bool TAFPmemory::Get(qint64 index, QString& filename) const
{
    RAFP afp;
    return Get(index, filename, afp);
}

bool TAFPmemory::Get(qint64 index, QString& filename, RAFP& afp) const
{
    resetAfp(afp);
    filename.clear();
    dbrowdata values;
    {
        std::lock_guard lock(flock);
        // Only the check holds the lock; the row itself is read outside it.
        if (!fopen || !far_datamemory.db_checkrow(index))
            return false;
    }
    if (!far_datamemory.db_getrow(index, values))
        return false;
    filename = values.value(0);
    afp = afpOfRow(values);
    return true;
}

bool TAFPmemory::Get(const QString& filename, RAFP& afp) const
{
    resetAfp(afp);
    std::vector<qint64> rows;
    {
        std::lock_guard lock(flock);
        if (!fopen || !frows.contains(filename))
            return false;
        // The row list is copied so the rows and the file's stamp are read without holding the
        // lock.
        rows = frows.value(filename);
    }
    const QString stamp = fileStamp(filename);
    for (const qint64 row : rows) {
        dbrowdata values;
        // The first row whose stored stamp equals the current one wins. A row stored while the
        // file was missing matches only while it is still missing.
        if (far_datamemory.db_getrow(row, values) && values.value(1).mid(1) == stamp) {
            afp = afpOfRow(values);
            return true;
        }
    }
    return false;
}

qint64 TAFPmemory::Add(const QString& filename, const RAFP& afp)
{
    // A name the table would store changed, or one that is no valid local file name, could later
    // be taken for another file.
    if (filename.isEmpty() || sanitizeDbValue(filename) != filename
        || QFile::decodeName(QFile::encodeName(filename)) != filename)
        return -1;
    // The stamp is taken now, when the row is added.
    const dbrowdata values{filename, QString(afp.typ) + fileStamp(filename), encodeAfpSeries(afp.p1),
                           encodeAfpSeries(afp.p2)};
    std::lock_guard lock(flock);
    if (!fopen)
        return -1;
    // Adding the row and indexing it happen under one lock, so a lookup never sees a row without
    // its index entry. A negative row is not indexed.
    const qint64 row = far_datamemory.db_addrow(values);
    if (row >= 0)
        frows[filename].push_back(row);
    return row;
}

bool TAFPmemory::ResetDataMemory(const QString& dbpath, bool bConfirm)
{
    const QString file = memoryPath(dbpath);
    if (!QFileInfo::exists(file)) {
        showInformation(QCoreApplication::translate("AfpMemory", "Keine Informationen zum Löschen vorhanden!"));
        return false;
    }
    if (bConfirm
        && !askYesNo(QCoreApplication::translate(
            "AfpMemory", "Sind Sie wirklich sicher? Alle Informationen müssen dann erneut eingelesen werden!")))
        return false;
    const QDir backupDir(QDir(dbpath).filePath(QStringLiteral("Backup")));
    if (!backupDir.exists() && !QDir().mkpath(backupDir.path()))
        showWarning(QCoreApplication::translate("AfpMemory", "Fehler beim Anlegen des Backupverzeichnis"));
    // The backup name is the memory file name followed by "backup_" and the local time to the
    // second.
    const QString backup =
        backupDir.filePath(memoryFileName() + QStringLiteral("backup_")
                           + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_hh_mm_ss")));
    // QFile::rename never replaces an existing file.
    if (!QFile::rename(file, backup)) {
        showWarning(QCoreApplication::translate("AfpMemory", "Fehler beim Löschen der Datei!"));
        return false;
    }
    return true;
}

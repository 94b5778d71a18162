/*
 * Keeps a column-major table (fdaten, one byte-array vector per column) in step with one or more
 * record files. initFiles opens each file and parses it with addLoadFile, which stores per row a
 * RowInf with state, file, record number, position and length. Columns not kept in memory hold the
 * one-byte marker notInMemory and are read back through readRowFromFile. Row changes set a state
 * ('C', 'U', 'D', 'N'), and fileUpdate writes them through insertRecord and deleteRecord. Public
 * methods hold fcs_Base through Locked, and warnings are queued and shown only after it is
 * released.
 */
#include "storage/db_dyn_grid.h"

#include "platform/notifier.h"
#include "storage/db_revision_import.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Bytes requested per pread call while addLoadFile scans a file.
constexpr qint64 readChunk = 1048577;
// A cell equal to this single byte has its value only in the file. getRowLocked, cellLocked and
// fileUpdate test for it and read the record back.
const QByteArray notInMemory(1, dbNotInMemory);

// pread or pwrite of all size bytes, retrying after interrupts and short transfers.
template <typename Transfer, typename Bytes>
bool transferAt(Transfer transfer, int fd, qint64 pos, Bytes data, qint64 size)
{
    // Loops until size bytes have moved. EINTR retries at the same offset, and a short transfer
    // advances pos and data by the amount moved. A result of 0 or any other error returns false,
    // so reading past the end of the file fails instead of returning a partial buffer.
    qint64 done = 0;
    while (done < size) {
        const ssize_t moved = transfer(fd, data + done, size - done, pos + done);
        if (moved < 0 && errno == EINTR)
            continue;
        if (moved <= 0)
            return false;
        done += moved;
    }
    return true;
}

bool readAt(int fd, qint64 pos, char* data, qint64 size) { return transferAt(::pread, fd, pos, data, size); }

bool writeAt(int fd, qint64 pos, const char* data, qint64 size) { return transferAt(::pwrite, fd, pos, data, size); }

// Formats the system error text followed by "(err=N)" with the error number.
QString errnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error)) + QStringLiteral("(err=") + QString::number(error)
        + QLatin1Char(')');
}
}  // namespace

// Holds the table's lock; on release shows the warnings gathered meanwhile.
class TDbDynGrid::Locked {
public:
    // Takes the mutex on construction. The const_cast lets const methods lock and queue warnings
    // too.
    explicit Locked(const TDbDynGrid& table) : ftable(const_cast<TDbDynGrid&>(table)), flock(ftable.fcs_Base) {}
    ~Locked()
    {
        // The queued warnings are moved out and the mutex is released before any is shown. No
        // dialog then runs while the table is locked, and code reacting to a warning can call back
        // into the table without blocking on the mutex.
        std::vector<QString> warnings;
        warnings.swap(ftable.fpendingWarnings);
        flock.unlock();
        for (const QString& text : warnings)
            showWarning(text);
    }

private:
    TDbDynGrid& ftable;
    std::unique_lock<std::mutex> flock;
};

TDbDynGrid::TDbDynGrid(const QString& debugname) : fdebugname(debugname) {}

// Goes through db_done, which takes the lock, empties the rows and closes every file descriptor.
TDbDynGrid::~TDbDynGrid() { db_done(); }

// Only queues the text. It has to be called while a Locked is alive, because that Locked's
// destructor is what shows the queue.
void TDbDynGrid::warn(const QString& text) { fpendingWarnings.push_back(text); }

QString TDbDynGrid::suffix() const { return QStringLiteral("\n\rQuelle:") + fdebugname; }

// Keeps the column count but empties every column and all row information, including the hole
// list. With at least one column it then creates one row, which useNextRow reuses as long as its
// state is 0.
void TDbDynGrid::reset()
{
    const qint64 columns = static_cast<qint64>(fdaten.size());
    fdaten.assign(columns, {});
    fdbrowsinf.clear();
    fdbrowsinfdeleted.clear();
    ferc = 0;
    fdbmode = 0;
    fdbfileupdateaktiv = false;
    fdbfileupdateonsetcell = false;
    if (columns > 0)
        setRowCount(1);
}

// Capacity is rounded up to a multiple of a block that grows with n: 10000 up to 50000 rows, then
// 50000, 100000, 500000, and 1000000 above a million. For n = 120001 the block is 100000 and the
// capacity 200000. reserve runs only when this exceeds the current capacity, so adding rows one at
// a time reallocates about once per block.
void TDbDynGrid::setRowCount(qint64 n)
{
    // Grows in blocks so that a table of a million rows is not copied row by row.
    qint64 block = 10000;
    for (const qint64 step : {50000LL, 100000LL, 500000LL, 1000000LL})
        if (n > step)
            block = step;
    const qint64 capacity = n == 0 ? 0 : (n + block - 1) / block * block;
    if (capacity > static_cast<qint64>(fdbrowsinf.capacity())) {
        fdbrowsinf.reserve(capacity);
        for (auto& column : fdaten)
            column.reserve(capacity);
    }
    // fdbrowsinf and every column are resized together, so after this call ferc equals each of
    // their lengths.
    fdbrowsinf.resize(n);
    for (auto& column : fdaten)
        column.resize(n);
    ferc = n;
}

// Reuses the last row while its state is still 0, otherwise appends one row, and returns its
// index. After reset, the single empty row is the one that receives the first record.
qint64 TDbDynGrid::useNextRow()
{
    if (ferc > 0 && fdbrowsinf[ferc - 1].state == 0)
        return ferc - 1;
    setRowCount(ferc + 1);
    return ferc - 1;
}

bool TDbDynGrid::db_createfile(const QString& datei, const Rindexeinstellungen& indexeinst,
                               const QStringList& cparameter, const QString& ctype, qint64 cc)
{
    // All checks come before any file access. The extension must be "db" in any letter case. There
    // must be one index setting per column, with 1 to dbMaxColumns columns.
    if (QFileInfo(datei).suffix().toLower() != QStringLiteral("db")) {
        showWarning(QStringLiteral("Aufruffehler: falsche Dateierweiterung!"));
        return false;
    }
    if (static_cast<qint64>(indexeinst.size()) != cc || cc < 1 || cc > dbMaxColumns) {
        showWarning(QStringLiteral("Aufruffehler: falsche Indexeinstellung!"));
        return false;
    }
    // An existing file is replaced only after a Yes.
    if (QFileInfo::exists(datei)
        && !askYesNo(QCoreApplication::translate("DbDynGrid", "db_createfile: %1 existiert bereits, überschreiben?!")
                         .arg(datei)))
        return false;
    // QSaveFile writes to a temporary file and replaces the target only on a successful commit. A
    // failed write therefore leaves an existing file as it was.
    Locked lock(*this);
    QString error;
    // The header is built with a record count of 0. If buildDbHeader reports an error, nothing is
    // written and that error is queued as the warning.
    const QByteArray header = buildDbHeader({0, indexeinst, ctype, cparameter}, error);
    QSaveFile file(datei);
    if (error.isEmpty() && !(file.open(QIODevice::WriteOnly) && file.write(header) == header.size() && file.commit()))
        error = file.errorString();
    if (!error.isEmpty()) {
        warn(QStringLiteral("Fehler beim Erstellen von %1").arg(datei) + QStringLiteral("\n\r") + error);
        return false;
    }
    return true;
}

bool TDbDynGrid::db_init(const QString& dpfad, const QStringList& dnamen, int memorymode)
{
    // Loads with the given memory mode and no callback. db_initexport instead always uses
    // memoryNone and passes each record to its callback.
    return initFiles(dpfad, dnamen, memorymode, {});
}

bool TDbDynGrid::db_initexport(const QString& dpfad, const QStringList& dnamen, const TExportEvent& dsCallback)
{
    return initFiles(dpfad, dnamen, memoryNone, dsCallback);
}

bool TDbDynGrid::initFiles(const QString& dpfad, const QStringList& dnamen, int memorymode,
                           const TExportEvent& onRecord)
{
    {
        // The first block runs under the lock. It closes and forgets all files, reduces the table
        // to one empty column and one row, and only after the path checks sets mode 1 with file
        // updates enabled.
        Locked lock(*this);
        closeAllFiles();
        fdbfiles.clear();
        fdaten.assign(1, {});
        reset();
        // An empty path or name list leaves mode 0, so every row operation is refused afterwards.
        if (dpfad.isEmpty() || dnamen.isEmpty())
            return false;
        if (!QDir(dpfad).exists()) {
            warn(QStringLiteral("Pfad %1 existiert nicht!").arg(dpfad));
            return false;
        }
        fdbmemorymode = memorymode;
        fdbpfad = QDir(dpfad).absolutePath() + QLatin1Char('/');
        // Names are stored lower-cased for db_getrecinf and rowinf. The path keeps the given case
        // and gets getdbfileext appended.
        for (const QString& name : dnamen)
            fdbfiles.push_back({name.toLower(), fdbpfad + name + getdbfileext()});
        fdbmode = 1;
        fdbfileupdateaktiv = true;
        fdbfileupdateonsetcell = false;
    }
    // Files load in list order, and the index k ties every row to its file. A failure stops at
    // that file and returns false, while the files before it stay loaded and mode 1 stays set.
    for (int k = 0; k < static_cast<int>(dnamen.size()); ++k) {
        const QString path = fdbpfad + dnamen.at(k) + getdbfileext();
        // The conversion of an older file shows messages and uses a table of its own: outside the lock.
        bool convertible = false;
        // A failed header check aborts the whole init. A file reported as convertible is passed to
        // TDBdyngridimport::convert before it is loaded.
        if (!TDBdyngridimport::checkheaderrevision(path, convertible)) {
            showWarning(QStringLiteral("db_init() Init Fehler (checkheaderrevision): \r") + dnamen.at(k)
                        + QLatin1Char('!'));
            return false;
        }
        if (convertible) {
            showInformation(
                QLatin1Char('"') + dnamen.at(k) + getdbfileext() + QLatin1Char('"')
                + QCoreApplication::translate("DbDynGrid",
                                              "\n\rEs muss eine Datenkonvertierung durchgeführt werden. Dieser Vorgang "
                                              "passiert voll automatisch, benötigt aber einige Zeit!\n\r\n\rNach "
                                              "Abschluss der Konvertierung können Sie wie gewohnt weiter arbeiten."));
            TDBdyngridimport::convert(path);
        }
        // The lock is taken again for each file, so between two files other callers can see a
        // partly loaded table.
        Locked lock(*this);
        if (!addLoadFile(k, onRecord)) {
            warn(QStringLiteral("db_init() Exception: Init Fehler (laden): ") + dnamen.at(k) + QLatin1Char('!'));
            return false;
        }
    }
    return true;
}

// An open file is reused. Otherwise a read-write open with a non-blocking exclusive flock is
// tried. If either the open or the lock fails, the file is reopened read-only without a lock, and
// readonly records which case applied. A table that gets the read-only descriptor loads normally
// but never writes.
bool TDbDynGrid::openFile(DbFile& file)
{
    if (file.fd >= 0)
        return true;
    // An exclusive flock stands for "other writers denied": a second table on the same file, in this
    // process or another, gets it read-only.
    int fd = ::open(QFile::encodeName(file.path).constData(), O_RDWR | O_CLOEXEC);
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        file.fd = fd;
        file.readonly = false;
        return true;
    }
    if (fd >= 0)
        ::close(fd);
    fd = ::open(QFile::encodeName(file.path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        warn(QStringLiteral("Fehler beim Öffnen von %1").arg(file.path) + QStringLiteral("\n\r")
             + (error == EWOULDBLOCK ? QStringLiteral("Datei wird von einem anderen Prozess belegt (err=%1)").arg(error)
                                     : errnoText(error)));
        return false;
    }
    file.fd = fd;
    file.readonly = true;
    return true;
}

// Every descriptor is set to -1 even when close failed, so a later openFile opens the file again
// instead of reusing the old number.
void TDbDynGrid::closeAllFiles()
{
    for (DbFile& file : fdbfiles) {
        if (file.fd >= 0 && ::close(file.fd) != 0)
            warn(QStringLiteral("TDbDynGrid: Fehler beim Schließen von %1").arg(file.path));
        file.fd = -1;
    }
}

// Reads file k from start to end and splits it at dbRecordSeparator. Segment 0 is the header, and
// every later segment is one record. Each finished segment goes to endSegment, which fills rows,
// the hole list and maxrec, or sets failure to stop the scan.
bool TDbDynGrid::addLoadFile(int k, const TExportEvent& onRecord)
{
    DbFile& file = fdbfiles[k];
    const QString loadError = QStringLiteral("TDbDynGrid: db_addloadfromfile: ");
    if (!QFileInfo::exists(file.path)) {
        warn(loadError + QStringLiteral("Datei %1 existiert nicht!").arg(file.path) + suffix());
        return false;
    }
    if (!openFile(file))
        return false;
    // Read-only access is only warned about. Loading goes on, and fileUpdate later skips all
    // writes to this file.
    if (file.readonly)
        warn(QCoreApplication::translate(
                 "DbDynGrid",
                 "Achtung: ein anderer Prozess blockiert den Schreibzugriff auf %1! Die Datei wurde im "
                 "Lesemodus geöffnet (Rückschreiben von Daten ist nicht möglich)!")
                 .arg(file.path));

    DbHeader header;
    QByteArray segment;
    qint64 segmentPos = -1;
    qint64 segmentLen = 0;
    qint64 segmentNo = 0;
    qint64 processed = 0;
    qint64 damaged = 0;
    QString failure;
    std::vector<QByteArray> decodedValues;

    // Handles one complete segment. segmentNo selects header or record handling, and segmentPos
    // and segmentLen give its place in the file.
    auto endSegment = [&]() {
        if (segmentNo == 0) {
            failure = checkDbHeader(segment, header);
            // Several files can share one table only with equal column counts. File 0 sets the
            // width.
            if (failure.isEmpty() && k > 0 && header.colcount() != static_cast<int>(fdaten.size()))
                failure = QCoreApplication::translate(
                    "DbDynGrid",
                    "Sie haben mehrere Dateien mit unterschiedlichem CC geladen, laden Sie die Datein einzeln!");
            if (!failure.isEmpty())
                return;
            // Columns are set to the header's count and resized to the current row count, so rows
            // already loaded from earlier files keep their cells.
            fdaten.resize(header.colcount());
            for (auto& column : fdaten)
                column.resize(ferc);
            fdbindexeinstellungen = header.indexeinst;
            // memoryNone and memoryAll override the header's per-column settings with all 0 or all
            // 1. Any other mode keeps the header's choice of which columns stay in memory.
            if (fdbmemorymode == memoryNone || fdbmemorymode == memoryAll)
                std::fill(fdbindexeinstellungen.begin(), fdbindexeinstellungen.end(),
                          fdbmemorymode == memoryAll ? 1 : 0);
            fdbcontenttype = header.contenttype;
            fdbcontentparameter = header.contentparameter;
            return;
        }
        // Segments of 15 bytes or fewer are skipped. They count neither as records nor as damaged.
        if (segment.size() <= 15)
            return;
        const int columns = header.colcount();
        const DbRecordFields fields = splitDbRecord(segment, columns);
        // A record cut short by a crash during its append, or longer than a record may be.
        if (!fields.complete || segmentLen > dbMaxRecordSize) {
            ++damaged;
            return;
        }
        qint64 rec = 0;
        int flag = 0;
        QString which, value;
        if (!parseDbRecordHead(fields.head, rec, flag, which, value)) {
            failure = QStringLiteral("Lesefehler(%1) bei %2 (%3)").arg(which).arg(segmentNo).arg(value);
            return;
        }
        file.maxrec = std::max(file.maxrec, rec);
        ++processed;
        dbrowdata values;
        // A deleted record (flag not 0) gives no row. Its place goes on the hole list for
        // insertRecord to reuse, and the export callback still receives it, as empty values.
        if (flag != 0) {
            fdbrowsinfdeleted.push_back({k, segmentPos, segmentLen});
            if (onRecord) {
                for (int c = 0; c < columns; ++c)
                    values << QString();
            }
        } else {
            // A live record takes the next row, state 'N'. Columns whose setting is 1 keep the
            // value, and all others hold notInMemory. The stored pos and len let readRowFromFile
            // read exactly this record again.
            const qint64 r = useNextRow();
            fdbrowsinf[r] = {'N', k, rec, segmentPos, segmentLen};
            for (int c = 0; c < columns; ++c) {
                fdaten[c][r] = fdbindexeinstellungen[c] == 1 ? storedUtf8(fields.values[c]) : notInMemory;
                if (onRecord)
                    values << decodeDbValue(fields.values[c]);
            }
        }
        // The callback receives the file index, the header's record count, the running count of
        // processed records (live and deleted) and the values.
        if (onRecord)
            onRecord(k, header.dc, processed, values);
    };

    std::vector<char> chunk(readChunk);
    qint64 filePos = 0;
    for (;;) {
        const ssize_t got = ::pread(file.fd, chunk.data(), chunk.size(), filePos);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            failure = errnoText(errno);
            break;
        }
        if (got == 0)
            break;
        // Whole runs between record separators at a time: the file is large and separators are few.
        for (ssize_t i = 0; i < got && failure.isEmpty();) {
            const char* start = chunk.data() + i;
            const auto* separator = static_cast<const char*>(std::memchr(start, dbRecordSeparator, got - i));
            const ssize_t span = separator ? separator - start : got - i;
            if (span > 0) {
                // segmentPos is the file offset of the segment's first byte after the separator.
                // segmentLen counts every byte of the segment, including those not copied into
                // segment.
                if (segmentPos < 0)
                    segmentPos = filePos + i;
                segmentLen += span;
                // segment holds at most dbMaxRecordSize + 1 bytes. The one extra byte is enough to
                // make an over-long record fail the size check, while its length is still counted
                // in full.
                const qsizetype room = dbMaxRecordSize + 1 - segment.size();
                // NUL bytes are dropped from records but never from the header. A reused hole
                // padded with NULs after a shorter record thus reads as just that record, while
                // segmentLen keeps the hole's full size. Runs without NUL are appended in one
                // step.
                if (segmentNo == 0 || !std::memchr(start, 0, span)) {
                    segment.append(start, std::clamp<qsizetype>(span, 0, room));
                } else {
                    for (ssize_t b = 0; b < span; ++b)
                        if (start[b] != 0 && segment.size() <= dbMaxRecordSize)
                            segment += start[b];
                }
            }
            i += span;
            if (separator) {
                // Each separator closes the current segment. The number, buffer, position and
                // length are then reset for the next one, and the separator byte itself is
                // skipped.
                endSegment();
                ++segmentNo;
                segment.truncate(0);
                segmentPos = -1;
                segmentLen = 0;
                ++i;
            }
        }
        filePos += got;
        if (!failure.isEmpty())
            break;
    }
    // The last segment has no separator after it, so it is closed here. For a file holding only a
    // header, this is where the header gets parsed.
    if (failure.isEmpty())
        endSegment();
    if (!failure.isEmpty()) {
        warn(loadError + failure + suffix());
        return false;
    }
    // Damaged records are counted and reported once per file. Loading itself still succeeds.
    if (damaged > 0)
        warn(QCoreApplication::translate("DbDynGrid",
                                         "Warnung beim Laden von %1: %2 unvollständige Datensätze wurden übersprungen!")
                 .arg(file.path)
                 .arg(damaged));
    // When the header's count dc differs from the records seen (live plus deleted), the 10-digit
    // count at dbDcOffset is overwritten with the real number, but only if the file is writable.
    // The warning is queued in either case.
    if (processed != header.dc) {
        if (!file.readonly)
            writeAt(file.fd, dbDcOffset, dbRecordNumber(processed).constData(), 10);
        warn(QCoreApplication::translate("DbDynGrid",
                                         "Warnung beim Laden von %1: Datenanzahl stimmt nicht! (ist/sol) %2 %3")
                 .arg(file.path)
                 .arg(processed)
                 .arg(header.dc)
             + QCoreApplication::translate("DbDynGrid", "\n\rFehler wurde korrigiert!"));
    }
    return true;
}

// Empties the rows and closes the files but keeps fdbfiles, so db_getdbfilesinf still lists them,
// shown as not open.
void TDbDynGrid::db_done()
{
    Locked lock(*this);
    reset();
    closeAllFiles();
}

qint64 TDbDynGrid::db_getmode() const
{
    Locked lock(*this);
    return fdbmode;
}

// Stores each value through sanitizeDbValue as UTF-8. Callers have already checked that the count
// matches the columns.
void TDbDynGrid::storeValues(qint64 r, const dbrowdata& values)
{
    for (qsizetype c = 0; c < values.size(); ++c)
        fdaten[c][r] = sanitizeDbValue(values.at(c)).toUtf8();
}

// Runs after a successful write. memoryAll keeps every cell, memoryNone drops every cell, and
// other modes drop the columns whose setting is not 1. Dropped cells become the marker and are
// read back on demand.
void TDbDynGrid::releaseCells(qint64 r)
{
    if (fdbmemorymode == memoryAll)
        return;
    for (size_t c = 0; c < fdaten.size(); ++c)
        if (fdbmemorymode == memoryNone || fdbindexeinstellungen[c] != 1)
            fdaten[c][r] = notInMemory;
}

// Requires mode 1 and an exact column count, else returns -1. The new row is marked 'C' and
// written at once by fileUpdate. A failed write is only a warning, and the row index is still
// returned with the state left at 'C'.
qint64 TDbDynGrid::db_addrow(const dbrowdata& newdata)
{
    Locked lock(*this);
    const QString prefix = QStringLiteral("TDbDynGrid: addrow: ");
    if (fdbmode != 1) {
        warn(prefix + QStringLiteral("Nicht möglich in Modus %1").arg(fdbmode));
        return -1;
    }
    if (newdata.size() != static_cast<qsizetype>(fdaten.size())) {
        warn(prefix + QStringLiteral("Übergebene Spaltenanzahl stimmt nicht!"));
        return -1;
    }
    const qint64 r = useNextRow();
    fdbrowsinf[r] = {'C'};
    fdbfileupdateaktiv = false;
    storeValues(r, newdata);
    fdbfileupdateaktiv = true;
    if (!fileUpdate(r))
        warn(prefix + QStringLiteral("row (%1) Fehler beim Updaten der Datei!").arg(r) + suffix());
    return r;
}

// The row must pass checkRowLocked, so a row still in state 'C' is refused here. The state becomes
// 'U', and fileUpdate writes a new record before deleting the old one.
bool TDbDynGrid::db_updaterow(qint64 r, const dbrowdata& updateddata)
{
    Locked lock(*this);
    const QString prefix = QStringLiteral("TDbDynGrid: updaterow: ");
    if (fdbmode != 1) {
        warn(prefix + QStringLiteral("Nicht möglich in Modus %1").arg(fdbmode));
        return false;
    }
    if (!checkRowLocked(r)) {
        warn(prefix + QStringLiteral("Zeile wurde gelöscht"));
        return false;
    }
    if (updateddata.size() != static_cast<qsizetype>(fdaten.size())) {
        warn(prefix + QStringLiteral("Übergebene Spaltenanzahl stimmt nicht!"));
        return false;
    }
    fdbrowsinf[r].state = 'U';
    storeValues(r, updateddata);
    if (!fileUpdate(r))
        warn(prefix + QStringLiteral("row (%1) Fehler beim Updaten der Datei!").arg(r) + suffix());
    return true;
}

bool TDbDynGrid::db_delrow(qint64 r)
{
    Locked lock(*this);
    if (fdbmode != 1) {
        warn(QStringLiteral("TDbDynGrid: deleterow: Nicht möglich in Modus %1").arg(fdbmode));
        return false;
    }
    if (r < 0 || r >= ferc) {
        warn(QStringLiteral("TDbDynGrid: deleterow Außerhalb Bereich"));
        return false;
    }
    const QString prefix = QStringLiteral("TDbDynGrid: delrow: row (%1) ").arg(r);
    // A row still in state 'C' has no record on disk. That case throws instead of warning; the
    // Locked destructor still releases the mutex during unwinding.
    if (fdbrowsinf[r].state == 'C')
        throw std::runtime_error(
            (prefix + QStringLiteral("interne dbrowsinf nicht setzbar! (ist dbcreate)") + suffix()).toStdString());
    if (!checkRowLocked(r)) {
        warn(QStringLiteral("TDbDynGrid: deleterow: Zeile wurde gelöscht"));
        return false;
    }
    // The row is marked 'D' before the write. On success, fileUpdate overwrites the record head
    // and empties the RowInf, and then the cells are cleared. A failed write throws, leaving the
    // row marked 'D'.
    fdbrowsinf[r].state = 'D';
    if (!fileUpdate(r))
        throw std::runtime_error((prefix + QStringLiteral("Fehler beim Updaten der Datei!") + suffix()).toStdString());
    for (auto& column : fdaten)
        column[r].clear();
    return true;
}

// True only in mode 1, for an in-range row whose state is neither 0 nor 'C'. Callers must hold the
// lock.
bool TDbDynGrid::checkRowLocked(qint64 r) const
{
    return fdbmode == 1 && r >= 0 && r < ferc && fdbrowsinf[r].state != 0 && fdbrowsinf[r].state != 'C';
}

bool TDbDynGrid::db_checkrow(qint64 r) const
{
    Locked lock(*this);
    return checkRowLocked(r);
}

bool TDbDynGrid::db_getrow(qint64 r, dbrowdata& dbdata)
{
    Locked lock(*this);
    return getRowLocked(r, dbdata, "TDbDynGrid: db_getrow: ");
}

// The row is copied from memory first. If any cell holds the marker, readRowFromFile replaces the
// whole result with the file's values, not only the marked cells.
bool TDbDynGrid::getRowLocked(qint64 r, dbrowdata& dbdata, const char* caller)
{
    dbdata.clear();
    if (!checkRowLocked(r)) {
        warn(QStringLiteral("TDbDynGrid: getrow: Zeile wurde gelöscht"));
        return false;
    }
    bool onDisk = false;
    for (const auto& column : fdaten) {
        onDisk = onDisk || column[r] == notInMemory;
        dbdata << QString::fromUtf8(column[r]);
    }
    if (onDisk && !readRowFromFile(r, dbdata)) {
        warn(QLatin1String(caller) + QStringLiteral("Nachladen aus Datei nicht möglich!") + suffix());
        dbdata.clear();
        return false;
    }
    return true;
}

// Reads exactly the stored pos and len, and accepts the bytes only if their first 10 still hold
// the row's record number. A place deleted or reused since then is rejected. A length under 12 or
// over dbMaxRecordSize fails without a warning.
bool TDbDynGrid::readRowFromFile(qint64 r, dbrowdata& values)
{
    const RowInf& info = fdbrowsinf[r];
    if (info.state == 'C' || info.file < 0) {
        warn(QStringLiteral("TDbDynGrid: getrowfile: row (%1) Datenladen von ungespeichertem Datensatz nicht möglich!")
                 .arg(r)
             + suffix());
        return false;
    }
    DbFile& file = fdbfiles[info.file];
    if (!openFile(file))
        return false;
    if (info.len < 12 || info.len > dbMaxRecordSize)
        return false;
    QByteArray bytes(info.len, '\0');
    if (!readAt(file.fd, info.pos, bytes.data(), info.len) || bytes.left(10) != dbRecordNumber(info.rec))
        return false;
    const DbRecordFields fields = splitDbRecord(bytes, static_cast<int>(fdaten.size()));
    if (!fields.complete)
        return false;
    values.clear();
    for (const QByteArray& value : fields.values)
        values << decodeDbValue(value);
    return true;
}

// Writes row r according to its state. A 'C' row goes to the last loaded file, and any other row
// to the file it came from. The full row is assembled first, with marker cells taken from the
// file's current record, so the written record holds every column.
bool TDbDynGrid::fileUpdate(qint64 r)
{
    const QString prefix = QStringLiteral("TDbDynGrid: updatefile: ");
    if (fdbmode != 1 || r < 0 || r >= ferc || fdbfiles.empty()) {
        warn(prefix + QStringLiteral("row (%1) Außerhalb Bereich").arg(r) + suffix());
        return false;
    }
    RowInf& info = fdbrowsinf[r];
    const bool created = info.state == 'C';
    const int target = created ? static_cast<int>(fdbfiles.size()) - 1 : info.file;
    if (target < 0 || target >= static_cast<int>(fdbfiles.size())) {
        warn(prefix + QString::number(r) + QStringLiteral(" Dateiname unbekannt!"));
        return false;
    }
    dbrowdata values;
    bool onDisk = false;
    for (const auto& column : fdaten) {
        onDisk = onDisk || column[r] == notInMemory;
        values << QString::fromUtf8(column[r]);
    }
    // A created row was never on disk, so a marker cell in it is an internal error.
    if (onDisk) {
        dbrowdata stored;
        if (created) {
            warn(QStringLiteral("Interner dbfehler: insrow daten beinhaltet nicht gepuffertes feld!"));
            return false;
        }
        if (!readRowFromFile(r, stored)) {
            warn(QStringLiteral("TDbDynGrid: db_getrow: Nachladen von Datensatz %1 aus Datei nicht möglich!").arg(r)
                 + suffix());
            return false;
        }
        for (qsizetype c = 0; c < values.size(); ++c)
            if (fdaten[c][r] == notInMemory)
                values[c] = stored.value(c);
    }
    DbFile& file = fdbfiles[target];
    if (!openFile(file)) {
        warn(QStringLiteral("db_addload() Fehler beim Öffnen von %1").arg(file.path));
        return false;
    }
    // On a read-only file nothing is written and true is returned. The row's state and cells stay
    // as they are.
    if (file.readonly)
        return true;
    QString error;
    RowInf written;
    bool ok = true;
    switch (info.state) {
        // A 'C' row gets a new record number (rec -1). On success its RowInf becomes that of the
        // written record, with state 'N'.
        case 'C':
            ok = insertRecord(target, values, -1, written, error);
            if (ok)
                info = written;
            break;
        // The deleted place is put on the hole list by deleteRecord, and the RowInf is emptied.
        case 'D':
            ok = deleteRecord(info, error);
            if (ok)
                info = {};
            break;
        // 'N' needs no write, but the cells are still released below.
        case 'N':
            break;
        case 'U':
            // The new record first: a crash in between leaves both, never neither.
            ok = insertRecord(target, values, info.rec, written, error);
            if (ok) {
                // The RowInf already points at the new record before the old one is deleted. If
                // the delete fails, the row still refers to the live copy.
                const RowInf old = info;
                info = written;
                ok = deleteRecord(old, error);
            }
            break;
        default:
            ok = false;
            error = QStringLiteral("dbdaten in %1 ungültig! (%2)").arg(r).arg(QLatin1Char(info.state));
    }
    if (!ok) {
        warn(prefix + error + suffix());
        return false;
    }
    // Cells are dropped to the marker only after a successful write. On failure they stay in
    // memory.
    releaseCells(r);
    return true;
}

// The 10-byte number at pos is compared with the row's own number before anything is written, so a
// place reused meanwhile is not touched. The 12-byte head is then replaced by the fixed deleted
// head, and the place is added to the hole list with its full length.
bool TDbDynGrid::deleteRecord(const RowInf& info, QString& error)
{
    const DbFile& file = fdbfiles[info.file];
    char number[10];
    if (!readAt(file.fd, info.pos, number, 10) || QByteArray(number, 10) != dbRecordNumber(info.rec)
        || !writeAt(file.fd, info.pos, "0000000000\t1", 12)) {
        error = QStringLiteral("Fehler in _del!");
        return false;
    }
    fdbrowsinfdeleted.push_back({info.file, info.pos, info.len});
    return true;
}

// A positive rec keeps that number, which updates use. Otherwise the file's highest number plus
// one is used: maxrec 41 gives 42. A record over dbMaxRecordSize fails with the preset error text.
bool TDbDynGrid::insertRecord(int target, const dbrowdata& values, qint64 rec, RowInf& written, QString& error)
{
    DbFile& file = fdbfiles[target];
    error = QStringLiteral("Fehler in _ins!");
    const qint64 number = rec > 0 ? rec : file.maxrec + 1;
    QByteArray record = buildDbRecord(number, values);
    if (record.size() > dbMaxRecordSize)
        return false;
    // First fit: the first hole in the same file that is at least one byte longer than the record
    // is used. The record is padded with NULs to the hole's full length, so the place keeps its
    // size. For example, a 60-byte record in an 80-byte hole gets 20 NULs and keeps len 80.
    for (auto hole = fdbrowsinfdeleted.begin(); hole != fdbrowsinfdeleted.end(); ++hole) {
        if (hole->file != target || hole->len < record.size() + 1)
            continue;
        record.append(hole->len - record.size(), '\0');
        // The live head last: until it is written the place still reads as a deleted record.
        if (!writeAt(file.fd, hole->pos + 12, record.constData() + 12, record.size() - 12)
            || !writeAt(file.fd, hole->pos, record.constData(), 12))
            return false;
        written = {'N', target, number, hole->pos, hole->len};
        fdbrowsinfdeleted.erase(hole);
        file.maxrec = std::max(file.maxrec, number);
        return true;
    }
    // Without a fitting hole, a separator and the record are appended at the current end of the
    // file. The header's count at dbDcOffset is then read, raised by one and written back. The
    // recorded position end + 1 skips the separator.
    struct stat status {};
    if (::fstat(file.fd, &status) != 0)
        return false;
    const qint64 end = status.st_size;
    const QByteArray appended = QByteArray(1, dbRecordSeparator) + record;
    char dc[10];
    if (!writeAt(file.fd, end, appended.constData(), appended.size()) || !readAt(file.fd, dbDcOffset, dc, 10))
        return false;
    const QByteArray raised = dbRecordNumber(QByteArray(dc, 10).toLongLong() + 1);
    if (!writeAt(file.fd, dbDcOffset, raised.constData(), 10))
        return false;
    written = {'N', target, number, end + 1, record.size()};
    file.maxrec = std::max(file.maxrec, number);
    return true;
}

// Gives the lower-cased file name and the record number for a row that has a place in a file. A
// row in state 0 or without a file gives false without a warning.
bool TDbDynGrid::db_getrecinf(qint64 r, QString& dname, qint64& rec) const
{
    Locked lock(*this);
    dname.clear();
    rec = -1;
    if (fdbmode != 1) {
        const_cast<TDbDynGrid*>(this)->warn(
            QStringLiteral("TDbDynGrid: getrecinf: Nicht möglich in Modus %1").arg(fdbmode));
        return false;
    }
    if (r < 0 || r >= ferc || fdbrowsinf[r].state == 0 || fdbrowsinf[r].file < 0)
        return false;
    dname = fdbfiles[fdbrowsinf[r].file].name;
    rec = fdbrowsinf[r].rec;
    return true;
}

// Produces one line per file, each ended by '\r': the path, open J or N, and readonly J or N.
QString TDbDynGrid::db_getdbfilesinf() const
{
    Locked lock(*this);
    QString text;
    for (const DbFile& file : fdbfiles)
        text += file.path + QStringLiteral(" offen:") + (file.fd >= 0 ? u'J' : u'N') + QStringLiteral(" readonly:")
            + (file.readonly ? u'J' : u'N') + QLatin1Char('\r');
    return text;
}

// Returns the in-memory cell when it is present. Otherwise the whole row is read through
// getRowLocked and column c is taken from it. An index out of range gives an empty string and a
// warning.
QString TDbDynGrid::cellLocked(qint64 c, qint64 r, const char* caller)
{
    const QString prefix = QStringLiteral("TDbDynGrid: %1: ").arg(QLatin1String(caller));
    if (c < 0 || c >= static_cast<qint64>(fdaten.size())) {
        warn(prefix + QStringLiteral("col (%1)  Außerhalb Bereich").arg(c) + suffix());
        return {};
    }
    if (r < 0 || r >= ferc) {
        warn(prefix + QStringLiteral("row (%1)  Außerhalb Bereich").arg(r) + suffix());
        return {};
    }
    if (fdaten[c][r] != notInMemory)
        return QString::fromUtf8(fdaten[c][r]);
    dbrowdata values;
    if (!getRowLocked(r, values, "TDbDynGrid: getcell: "))
        return {};
    return values.value(c);
}

QString TDbDynGrid::getcell(qint64 c, qint64 r)
{
    Locked lock(*this);
    return cellLocked(c, r, "getcell");
}

// Same lookup as getcell, returned as UTF-8 bytes after the round trip through QString.
QByteArray TDbDynGrid::getcellRaw(qint64 c, qint64 r)
{
    Locked lock(*this);
    return cellLocked(c, r, "getcell").toUtf8();
}

// The cell is always stored. Only with update-on-setcell, mode 1 and updates active is the row
// also written. A row still in 'C' keeps that state, so it is inserted rather than updated. A
// failed write throws.
void TDbDynGrid::setcell(qint64 c, qint64 r, const QString& strdaten)
{
    Locked lock(*this);
    if (c < 0 || c >= static_cast<qint64>(fdaten.size())) {
        warn(QStringLiteral("TDbDynGrid: setcell: col (%1)  Außerhalb Bereich").arg(c) + suffix());
        return;
    }
    if (r < 0 || r >= ferc) {
        warn(QStringLiteral("TDbDynGrid: setcell: row (%1)  Außerhalb Bereich").arg(r) + suffix());
        return;
    }
    fdaten[c][r] = sanitizeDbValue(strdaten).toUtf8();
    if (!fdbfileupdateonsetcell || fdbmode != 1 || !fdbfileupdateaktiv)
        return;
    if (!checkRowLocked(r)) {
        warn(QStringLiteral("TDbDynGrid: updaterowonsetcell: Zeile wurde gelöscht"));
        return;
    }
    if (fdbrowsinf[r].state != 'C')
        fdbrowsinf[r].state = 'U';
    if (!fileUpdate(r))
        throw std::runtime_error(
            (QStringLiteral("TdynGrid: setcell: row (%1) Fehler beim Updaten der Datei!").arg(r) + suffix())
                .toStdString());
}

// Compares the UTF-8 key byte for byte with each cell from optrowoffset on, where a negative
// offset counts as 0. Cells held only in the file are compared as the marker byte, not as their
// stored value.
qint64 TDbDynGrid::indexof(const QString& ssearchkey, qint64 col, qint64 optrowoffset) const
{
    Locked lock(*this);
    if (col < 0 || col >= static_cast<qint64>(fdaten.size()))
        return -1;
    const QByteArray key = ssearchkey.toUtf8();
    for (qint64 r = std::max<qint64>(optrowoffset, 0); r < ferc; ++r)
        if (fdaten[col][r] == key)
            return r;
    return -1;
}

// Lower-cases the key and each candidate cell. The cell's stored length must equal the lower-cased
// key's length first, so a cell whose lower-case form has a different byte length does not match.
qint64 TDbDynGrid::indexofCIS(const QString& ssearchkey, qint64 col, qint64 optrowoffset) const
{
    Locked lock(*this);
    if (col < 0 || col >= static_cast<qint64>(fdaten.size()))
        return -1;
    const QByteArray key = ssearchkey.toLower().toUtf8();
    for (qint64 r = std::max<qint64>(optrowoffset, 0); r < ferc; ++r)
        if (fdaten[col][r].size() == key.size() && QString::fromUtf8(fdaten[col][r]).toLower().toUtf8() == key)
            return r;
    return -1;
}

// Tab-separated with a trailing tab: state, file name, the 10-digit record number, "0", position
// and length. A row not yet on disk gives a fixed 'C' line with x in the other fields, and a row
// in state 0 gives an empty string.
QString TDbDynGrid::rowinf(qint64 r) const
{
    Locked lock(*this);
    if (r < 0 || r >= ferc || fdbrowsinf[r].state == 0)
        return {};
    const RowInf& info = fdbrowsinf[r];
    if (info.state == 'C' || info.file < 0)
        return QStringLiteral("C\tx\tx\tx\tx\tx\t");
    return QStringList{QString(QLatin1Char(info.state)),
                       fdbfiles[info.file].name,
                       QString::fromLatin1(dbRecordNumber(info.rec)),
                       QStringLiteral("0"),
                       QString::number(info.pos),
                       QString::number(info.len)}
               .join(QLatin1Char('\t'))
        + QLatin1Char('\t');
}

qint64 TDbDynGrid::colcount() const
{
    Locked lock(*this);
    return static_cast<qint64>(fdaten.size());
}

// Reports 0 for a table without columns, even when ferc is not 0.
qint64 TDbDynGrid::rowcount() const
{
    Locked lock(*this);
    return fdaten.empty() ? 0 : ferc;
}

QString TDbDynGrid::ContentType() const
{
    Locked lock(*this);
    return fdbcontenttype;
}

QStringList TDbDynGrid::ContentParameter() const
{
    Locked lock(*this);
    return fdbcontentparameter;
}

bool TDbDynGrid::updateonsetcell() const { return fdbfileupdateonsetcell; }

void TDbDynGrid::setUpdateonsetcell(bool on)
{
    Locked lock(*this);
    fdbfileupdateonsetcell = on;
}

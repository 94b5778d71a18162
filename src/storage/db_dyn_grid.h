#pragma once

#include "storage/db_file_format.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <mutex>
#include <vector>

// A record table: a grid of string records with a fixed number of columns, loaded from one or more
// ".db" files of one directory (see db_file_format.h for the bytes). Only buffered columns keep
// their values in memory; the other cells hold ESC and are read back from the file on demand. Every
// change is written through at once: a new record is appended or put into the hole of a deleted
// one, a changed record is written anew under the same number and its old place marked deleted, a
// deleted record is marked in place. Files are never compacted. Changed and deleted rows go back to
// the file they came from, new rows to the last file named; record numbers count per file.
//
// Writes are ordered so that a crash at any point leaves a file that loads: an append writes the
// record before raising the header's record count (the load repairs the count and skips a record
// cut short), a record written into a hole gets its live head last, and a changed record is written
// in its new place before its old place is marked deleted.
//
// Thread-safe: one lock serialises every operation. Warnings go through the notifier, after the
// lock has been released, so a message box never waits while the table is locked. Each file is
// held with an exclusive flock while loaded; a file another table holds is loaded read-only, and
// changes then stay in memory (their rows remain "C" or "U").

using dbrowdata = QStringList;  // one row's values, by column

// Called for every record while loading with db_initexport, deleted ones included (all values
// empty): db = the file's index in the name list, count = the header's record count, index =
// records processed so far in this file, counting from 1.
using TExportEvent = std::function<void(int db, qint64 count, qint64 index, const dbrowdata& rd)>;

class TDbDynGrid {
public:
    // Memory modes: no column buffered, the file's index settings, every column buffered.
    static constexpr int memoryNone = 0;
    static constexpr int memoryIndexSettings = 5;
    static constexpr int memoryAll = 9;

    explicit TDbDynGrid(const QString& debugname);
    ~TDbDynGrid();
    TDbDynGrid(const TDbDynGrid&) = delete;
    TDbDynGrid& operator=(const TDbDynGrid&) = delete;

    // Creates a file holding only a header (1 to 60 columns, one index setting per column). An
    // existing file is replaced only when the user confirms.
    bool db_createfile(const QString& datei, const Rindexeinstellungen& indexeinst, const QStringList& cparameter,
                       const QString& ctype, qint64 cc);
    // Loads the files dnamen (base names without extension) of directory dpfad; files of an older
    // revision are converted first (a backup of each is kept). All files need the same column count.
    bool db_init(const QString& dpfad, const QStringList& dnamen, int memorymode);
    bool db_initexport(const QString& dpfad, const QStringList& dnamen, const TExportEvent& dsCallback);
    void db_done();  // empties the table (keeping the column count) and closes the files
    qint64 db_getmode() const;

    qint64 db_addrow(const dbrowdata& newdata);  // the new row's index, -1 on error
    bool db_updaterow(qint64 r, const dbrowdata& updateddata);
    bool db_delrow(qint64 r);                     // raises std::runtime_error when the write fails
    bool db_getrow(qint64 r, dbrowdata& dbdata);  // false also when an unbuffered value cannot be read back
    bool db_checkrow(qint64 r) const;             // initialised, slot used, stored in a file
    bool db_getrecinf(qint64 r, QString& dname, qint64& rec) const;
    QString db_getdbfilesinf() const;

    QString getcell(qint64 c, qint64 r);
    QByteArray getcellRaw(qint64 c, qint64 r);  // UTF-8
    void setcell(qint64 c, qint64 r, const QString& strdaten);
    // The first row from optrowoffset on whose in-memory value of column col equals ssearchkey
    // (exactly, resp. ignoring case), or -1. Unbuffered columns hold ESC and match nothing.
    qint64 indexof(const QString& ssearchkey, qint64 col, qint64 optrowoffset) const;
    qint64 indexofCIS(const QString& ssearchkey, qint64 col, qint64 optrowoffset) const;

    // The row's information: state ("N" stored, "C" created, "U" changed, "D" to delete), file base
    // name, record number, delete flag, position and length on disk, each followed by a TAB; empty
    // for an empty or deleted row slot.
    QString rowinf(qint64 r) const;

    qint64 colcount() const;
    qint64 rowcount() const;
    QString ContentType() const;
    QStringList ContentParameter() const;
    bool updateonsetcell() const;
    void setUpdateonsetcell(bool on);

private:
    struct RowInf {
        char state = 0;  // 0: empty slot
        int file = -1;
        qint64 rec = -1;
        qint64 pos = -1;
        qint64 len = -1;
    };
    struct Hole {
        int file;
        qint64 pos;
        qint64 len;
    };
    struct DbFile {
        QString name;  // base name, lower case
        QString path;
        int fd = -1;
        bool readonly = false;
        qint64 maxrec = 0;
    };
    class Locked;

    void reset();
    void setRowCount(qint64 n);
    qint64 useNextRow();
    bool initFiles(const QString& dpfad, const QStringList& dnamen, int memorymode, const TExportEvent& onRecord);
    bool addLoadFile(int k, const TExportEvent& onRecord);
    bool openFile(DbFile& file);
    void closeAllFiles();
    bool readRowFromFile(qint64 r, dbrowdata& values);
    bool getRowLocked(qint64 r, dbrowdata& dbdata, const char* caller);
    bool fileUpdate(qint64 r);
    bool deleteRecord(const RowInf& info, QString& error);
    bool insertRecord(int file, const dbrowdata& values, qint64 rec, RowInf& written, QString& error);
    void releaseCells(qint64 r);
    void storeValues(qint64 r, const dbrowdata& values);
    QString cellLocked(qint64 c, qint64 r, const char* caller);
    bool checkRowLocked(qint64 r) const;
    QString suffix() const;
    void warn(const QString& text);

    mutable std::mutex fcs_Base;
    std::vector<QString> fpendingWarnings;  // shown once the lock is released
    QString fdebugname;
    QString fdbpfad;
    int fdbmemorymode = memoryIndexSettings;
    qint64 fdbmode = 0;
    qint64 ferc = 0;
    std::vector<std::vector<QByteArray>> fdaten;  // by column, then row; UTF-8
    std::vector<RowInf> fdbrowsinf;
    std::vector<Hole> fdbrowsinfdeleted;
    std::vector<DbFile> fdbfiles;  // in load order
    Rindexeinstellungen fdbindexeinstellungen;
    QString fdbcontenttype;
    QStringList fdbcontentparameter;
    bool fdbfileupdateaktiv = false;
    bool fdbfileupdateonsetcell = false;
};

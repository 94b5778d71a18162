#pragma once

#include "fingerprint/afp.h"
#include "storage/db_dyn_grid.h"

#include <QHash>
#include <QString>

#include <functional>
#include <mutex>
#include <vector>

// The fingerprint memory of the data folder: the record table "rada_memory.db" with one row per
// fingerprinted file. Columns: 0 the full path (kept in memory), 1 the type character followed by
// "|size|modification time in ms" of the file when it was fingerprinted, 2 and 3 the series in the
// text form of afp_series_codec.h (on disk only). Content type "#AFPINF", parameter "AFPREV=6";
// a file of an older revision or another column count is moved into the folder "Backup" and
// started anew.
//
// Thread-safe: the decode workers of a search look files up and add fingerprints at once. Paths
// compare exactly (file names are case-sensitive here), through an index kept beside the table.

// Called while loading with a callback, for every record of the file (deleted ones too, with an
// empty file name): count = the file's record count, index = the record's position, from 1.
using TAFPmemoryCallback = std::function<void(qint64 count, qint64 index, const QString& filename, const RAFP& afp)>;

class TAFPmemory {
public:
    TAFPmemory();
    ~TAFPmemory();
    TAFPmemory(const TAFPmemory&) = delete;
    TAFPmemory& operator=(const TAFPmemory&) = delete;

    // Opens the memory of folder dbpath, creating it when missing. With a callback every stored
    // fingerprint is delivered to it while loading.
    bool Init(const QString& dbpath, const TAFPmemoryCallback& callback = {});
    qint64 Count() const;  // row slots, empty ones included

    // The first row stored for exactly this path, or -1.
    qint64 Find(const QString& filename) const;
    bool Get(qint64 index, QString& filename) const;
    bool Get(qint64 index, QString& filename, RAFP& afp) const;
    // The fingerprint of the file as it is now: the first entry for the path whose size and
    // modification time still match the file. A changed file has none.
    bool Get(const QString& filename, RAFP& afp) const;
    // Adds a row (an existing entry for the path stays); the row, or -1 when the memory is not open,
    // the name is empty or would not come back unchanged from the file.
    qint64 Add(const QString& filename, const RAFP& afp);

    static QString memoryFileName();  // "rada_memory.db"
    static bool DataMemoryExists(const QString& dbpath);
    // Moves the memory file into dbpath/Backup (asking first when bConfirm is set).
    static bool ResetDataMemory(const QString& dbpath, bool bConfirm);

private:
    bool open(const TAFPmemoryCallback& callback);
    bool createFile() const;
    bool revisionAccepted() const;
    void indexRows();
    static QString fileStamp(const QString& filename);

    QString fdbpath;
    mutable TDbDynGrid far_datamemory;
    mutable std::mutex flock;  // guards fopen and frows
    bool fopen = false;
    QHash<QString, std::vector<qint64>> frows;  // path -> its rows, in order
};

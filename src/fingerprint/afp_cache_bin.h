#pragma once

#include "fingerprint/afp.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class QFile;
class QIODevice;

// A read-only binary cache of fingerprints in the files "afp*.afpbin" of one folder, numbered
// globally over the files (taken in name order). No header; a file is a run of records:
//   0xF0, L (2 bytes: the bytes that follow, up to the end byte), 0xF1 + 30 bytes reference,
//   0xF2 + revision digit, 0xF2 + type character, 0xF9 + 2-byte length + p1 (TBitStream7),
//   0xF9 + 2-byte length + p2, 0xFF.
// A record counts (is delivered and readable) when it has a reference, a type, both series and a
// revision above "4". Every stored length is checked against the record it stands in.

using TAfpCacheCallback =
    std::function<void(int fileindex, int dsindex, qint64 dsglobindex, const QString& fguid, const RAFP& afp)>;

class TAfpCacheBin {
public:
    TAfpCacheBin();
    ~TAfpCacheBin();
    TAfpCacheBin(const TAfpCacheBin&) = delete;
    TAfpCacheBin& operator=(const TAfpCacheBin&) = delete;

    // Indexes every cache file of the folder, delivering each record that counts to the callback.
    // Raises std::runtime_error for a file that cannot be opened or holds a broken record.
    void Init(const QString& apfcachepath, const TAfpCacheCallback& callback = {});
    void Abort();  // stops indexing after the current record (any thread)
    qint64 DataCount() const;

    bool Get(qint64 dsglobindex, QString& fguid) const;
    bool Get(qint64 dsglobindex, QString& fguid, RAFP& afp) const;

    // Appends one record (empty reference) to stream and rewinds it.
    static void afptoafpcacheentry(char rev, const RAFP& afp, QIODevice& stream);
    // Reads one whole record; true when it counts (revision above "4").
    static bool parseRecord(const QByteArray& record, QString& fguid, RAFP& afp);
    static QString getAfpCacheFilesFilter() { return QStringLiteral("afp*.afpbin"); }
    static int GetAfpCacheBlockSize() { return 50000; }

private:
    struct Record {
        int file;
        qint64 offset;
        int len;
    };
    void indexFile(int fileindex, const TAfpCacheCallback& callback);

    std::atomic<bool> FbAbort{false};
    mutable std::mutex FCriticalsection;
    std::vector<std::unique_ptr<QFile>> fAfpCacheFiles;
    std::vector<Record> fAfpCacheGlobalIndex;  // by global number
};

/*
 * Indexes a folder of fingerprint cache files and reads single records back. Init opens every file
 * in name order, then indexFile scans each one in 10 MiB chunks. For every complete record it
 * appends the file, offset and length to one global index, and hands each record that counts to
 * the callback. Get later seeks by that index and parses the record again with parseRecord, the
 * same routine the scan uses; afptoafpcacheentry writes that layout. One mutex guards the open
 * files and the index, because Get may read the same QFile objects while indexing continues.
 */
#include "fingerprint/afp_cache_bin.h"

#include "fingerprint/bit_stream7.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <stdexcept>

namespace {
constexpr uchar recordStart = 0xF0;
constexpr uchar referenceField = 0xF1;
constexpr uchar byteField = 0xF2;
constexpr uchar blockField = 0xF9;
constexpr uchar recordEnd = 0xFF;
constexpr int referenceSize = 30;
// At most 11 fields are read per record; the loop stops there even if bytes remain before the end
// byte.
constexpr int maxFields = 11;
// 10 MiB per read.
constexpr qint64 readChunk = 10485760;

[[noreturn]] void fail(const QString& text) { throw std::runtime_error(text.toStdString()); }
}  // namespace

TAfpCacheBin::TAfpCacheBin() = default;
TAfpCacheBin::~TAfpCacheBin() = default;

void TAfpCacheBin::Abort() { FbAbort = true; }

qint64 TAfpCacheBin::DataCount() const
{
    std::lock_guard lock(FCriticalsection);
    return static_cast<qint64>(fAfpCacheGlobalIndex.size());
}

bool TAfpCacheBin::parseRecord(const QByteArray& record, QString& fguid, RAFP& afp)
{
    fguid.clear();
    resetAfp(afp);
    const auto* bytes = reinterpret_cast<const uchar*>(record.constData());
    const qsizetype size = record.size();
    // Start byte, end byte and the stored length must agree: L counts everything after the two
    // length bytes, so a 50-byte record stores 47.
    if (size < 4 || bytes[0] != recordStart || bytes[size - 1] != recordEnd
        || qFromLittleEndian<quint16>(bytes + 1) + 3 != size)
        return false;
    char revision = '0';
    QChar typ(afpTypeNone);
    const qsizetype end = size - 1;  // the end byte is no field
    qsizetype pos = 3;
    // A field's meaning depends on its position as well as its tag: a byte field at position 1 is
    // the revision and at 2 the type, and a block at 3 is p1 and at 4 is p2. Blocks elsewhere are
    // skipped, and an unknown tag ends parsing without failure.
    for (int field = 0; field < maxFields && pos < end; ++field) {
        const uchar tag = bytes[pos++];
        if (tag == referenceField) {
            if (pos + referenceSize > end)
                return false;
            fguid = QString::fromLatin1(record.constData() + pos, referenceSize);
            pos += referenceSize;
        } else if (tag == byteField) {
            if (pos + 1 > end)
                return false;
            if (field == 1)
                revision = static_cast<char>(bytes[pos]);
            else if (field == 2)
                typ = QChar(bytes[pos]);
            pos += 1;
        } else if (tag == blockField) {
            if (pos + 2 > end)
                return false;
            const qsizetype length = qFromLittleEndian<quint16>(bytes + pos);
            pos += 2;
            if (pos + length > end)
                return false;
            if (field == 3 || field == 4) {
                RAFPValArray values;
                if (!TBitStream7::Decode(record.mid(pos, length), values))
                    return false;
                (field == 3 ? afp.p1 : afp.p2) = std::move(values);
            }
            pos += length;
        } else {
            break;
        }
    }
    afp.typ = typ;
    // `loaded` can be true while the result is false: a complete record with revision '3' is
    // loaded but does not count, since digits compare as characters.
    afp.loaded = !fguid.isEmpty() && revision != '0' && typ != QChar(afpTypeNone) && !afp.p1.empty() && !afp.p2.empty();
    return afp.loaded && revision > '4';
}

void TAfpCacheBin::afptoafpcacheentry(char rev, const RAFP& afp, QIODevice& stream)
{
    QByteArray record;
    record += static_cast<char>(recordStart);
    // Placeholder for L, filled in once the record's size is known.
    record += QByteArray(2, '\0');
    record += static_cast<char>(referenceField);
    record += QByteArray(referenceSize, '\0');
    record += static_cast<char>(byteField);
    record += rev;
    record += static_cast<char>(byteField);
    // Only the low byte of the type character is stored, matching the single byte parseRecord
    // reads.
    record += static_cast<char>(afp.typ.unicode() & 0xFF);
    for (const RAFPValArray* series : {&afp.p1, &afp.p2}) {
        const QByteArray packed = TBitStream7::Encode(*series);
        record += static_cast<char>(blockField);
        QByteArray length(2, '\0');
        qToLittleEndian<quint16>(static_cast<quint16>(packed.size()), length.data());
        record += length + packed;
    }
    record += static_cast<char>(recordEnd);
    // L = size - 3, the same rule parseRecord checks.
    qToLittleEndian<quint16>(static_cast<quint16>(record.size() - 3), record.data() + 1);
    // The record goes to the end of the stream, and the stream is rewound so the caller can read
    // it from the start.
    stream.seek(stream.size());
    stream.write(record);
    stream.seek(0);
}

void TAfpCacheBin::Init(const QString& apfcachepath, const TAfpCacheCallback& callback)
{
    // The abort flag is cleared first, so an Abort from an earlier run does not stop this one.
    FbAbort = false;
    {
        std::lock_guard lock(FCriticalsection);
        fAfpCacheFiles.clear();
        fAfpCacheGlobalIndex.clear();
    }
    const QDir folder(apfcachepath);
    // Name order fixes the global numbering: records of earlier names get lower global numbers.
    const QStringList names = folder.entryList({getAfpCacheFilesFilter()}, QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& name : names) {
        auto file = std::make_unique<QFile>(folder.filePath(name));
        // A file that cannot be opened throws; files opened before it stay in fAfpCacheFiles.
        if (!file->open(QIODevice::ReadOnly))
            fail(QStringLiteral("Fehler beim öffnen der AFP Cache Datei %1 : %2")
                     .arg(file->fileName())
                     .arg(file->error()));
        std::lock_guard lock(FCriticalsection);
        fAfpCacheFiles.push_back(std::move(file));
    }
    // All files are opened before indexing starts, so index k always refers to names[k].
    for (int k = 0; k < static_cast<int>(names.size()) && !FbAbort; ++k)
        indexFile(k, callback);
}

void TAfpCacheBin::indexFile(int fileindex, const TAfpCacheCallback& callback)
{
    QFile& file = *fAfpCacheFiles[fileindex];
    QByteArray pending;
    qint64 offset = 0;  // of pending's first byte
    int dsindex = 0;
    auto scanFailed = [&](const QString& reason) {
        fail(QStringLiteral("AfpCache DoConvert(): Fehler beim Konvertieren des AFP Cache: %1 %2")
                 .arg(file.fileName(), reason));
    };
    for (bool end = false; !end && !FbAbort;) {
        QByteArray chunk;
        {
            // Get may read records of the files meanwhile.
            std::lock_guard lock(FCriticalsection);
            // Reads from the first byte not yet read. pending may hold the start of a record that
            // a chunk boundary cut off.
            if (file.seek(offset + pending.size()))
                chunk = file.read(readChunk);
        }
        // An empty read marks the end of the file, and also a failed seek.
        end = chunk.isEmpty();
        pending += chunk;
        qsizetype pos = 0;
        // Three bytes (start byte and length) are needed to know a record's size; an incomplete
        // record waits for the next chunk.
        while (pending.size() - pos >= 3 && !FbAbort) {
            if (static_cast<uchar>(pending.at(pos)) != recordStart)
                scanFailed(QStringLiteral("afpds_start"));
            const int len = qFromLittleEndian<quint16>(pending.constData() + pos + 1) + 3;
            if (pending.size() - pos < len)
                break;
            const QByteArray record = pending.mid(pos, len);
            QString fguid;
            RAFP afp;
            std::unique_lock lock(FCriticalsection);
            // Every complete record gets a global number and a file position dsindex, including
            // those that do not count. The numbers the callback sees can therefore skip values.
            const qint64 global = static_cast<qint64>(fAfpCacheGlobalIndex.size());
            fAfpCacheGlobalIndex.push_back({fileindex, offset + pos, len});
            const bool counts = parseRecord(record, fguid, afp);
            // The lock is released before the callback, so the callback may call Get or DataCount
            // without blocking on the non-recursive mutex.
            lock.unlock();
            if (counts && callback)
                callback(fileindex, dsindex, global, fguid, afp);
            ++dsindex;
            pos += len;
        }
        offset += pos;
        pending.remove(0, pos);
        // Bytes left over at the end of the file are a truncated record, which throws.
        if (end && !pending.isEmpty())
            scanFailed(QStringLiteral("afpds_stop"));
    }
}

bool TAfpCacheBin::Get(qint64 dsglobindex, QString& fguid) const
{
    RAFP afp;
    return Get(dsglobindex, fguid, afp);
}

bool TAfpCacheBin::Get(qint64 dsglobindex, QString& fguid, RAFP& afp) const
{
    fguid.clear();
    resetAfp(afp);
    std::lock_guard lock(FCriticalsection);
    // A number outside the index gives false with empty outputs.
    if (dsglobindex < 0 || dsglobindex >= static_cast<qint64>(fAfpCacheGlobalIndex.size()))
        return false;
    const Record& where = fAfpCacheGlobalIndex[dsglobindex];
    QFile& file = *fAfpCacheFiles[where.file];
    if (!file.seek(where.offset))
        return false;
    // The result is parseRecord's, so a record that does not count gives false even though fguid
    // and afp may be partly filled.
    return parseRecord(file.read(where.len), fguid, afp);
}

#pragma once

// What the fingerprint readers promise for any input, however damaged: the WAV sample walk, the
// record table loader and the fingerprint cache parser return, never deliver more than the input
// holds and keep values in their range. Shared by the libFuzzer targets beside this file and the
// replay of their seed corpus (tests/fingerprint).

#include "fingerprint/afp_cache_bin.h"
#include "fingerprint/afp_decoder.h"
#include "fingerprint/wav_pcm_reader.h"
#include "media/media_info.h"
#include "storage/db_dyn_grid.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace fingerprint_check {
struct CountingSink : SampleSink {
    bool take(const qint16*, qsizetype count, int channels, int) override
    {
        frames += count;
        return channels >= 1;
    }
    qint64 frames = 0;
};

inline QString checkSeries(const RAFP& afp)
{
    for (const RAFPValArray* series : {&afp.p1, &afp.p2})
        for (const std::uint8_t v : *series)
            if (v > 127)
                return QStringLiteral("value %1").arg(v);
    return {};
}
}  // namespace fingerprint_check

// A ".wav" file: the direct walk delivers at most one frame per byte after the header; the whole
// decoder returns with a fingerprint in range or none.
inline QString CheckWavWalk(const QString& file)
{
    RHeaderinf header;
    if (TMediaInfo::ReadFrameHeader(file, false, true, {}, header) && header.FormatReadOk && header.Format == HIF_WAV
        && header.Wave.WaveFormatEx.wFormatTag == 1) {
        fingerprint_check::CountingSink sink;
        QString error;
        readPcmWav(file, header, sink, error);
        if (sink.frames > QFileInfo(file).size() - header.Wave.datapos)
            return QStringLiteral("%1 frames from %2 bytes").arg(sink.frames).arg(QFileInfo(file).size());
    }
    TAFPDecoder decoder;
    RAFP afp;
    if (decoder.AFPDecode(file, afp) && afp.p1.size() != afp.p2.size())
        return QStringLiteral("series of different length");
    return fingerprint_check::checkSeries(afp);
}

// A ".db" file: it loads or is refused; every loaded row reads back with the table's column count.
inline QString CheckRecordTable(const QString& file)
{
    const QFileInfo info(file);
    QString problem;
    {
        TDbDynGrid table(QStringLiteral("fuzz"));
        if (table.db_init(info.absolutePath(), {info.completeBaseName()}, TDbDynGrid::memoryIndexSettings)) {
            if (table.colcount() < 1 || table.colcount() > 60)
                problem = QStringLiteral("%1 columns").arg(table.colcount());
            for (qint64 r = 0; r < table.rowcount() && problem.isEmpty(); ++r) {
                dbrowdata row;
                if (table.db_checkrow(r) && table.db_getrow(r, row) && row.size() != table.colcount())
                    problem = QStringLiteral("row %1 has %2 values").arg(r).arg(row.size());
            }
        }
    }
    // A conversion of an older revision keeps a backup beside the input.
    for (const QString& backup : info.dir().entryList({info.fileName() + QStringLiteral(".oldrevision*")}))
        QFile::remove(info.dir().filePath(backup));
    return problem;
}

// An ".afpbin" file: the record parser and the indexer return; every record read back is in range.
inline QString CheckAfpCache(const QString& file)
{
    QFile in(file);
    const QByteArray bytes = in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    QString fguid;
    RAFP afp;
    TAfpCacheBin::parseRecord(bytes, fguid, afp);
    if (const QString problem = fingerprint_check::checkSeries(afp); !problem.isEmpty())
        return problem;
    const QDir folder = QFileInfo(file).dir();
    const QString cache = folder.filePath(QStringLiteral("afp0.afpbin"));
    QFile::remove(cache);
    QFile::copy(file, cache);
    TAfpCacheBin bin;
    try {
        bin.Init(folder.path());
    } catch (const std::runtime_error&) {
        // A broken record stops the indexing; the records before it stay readable.
    }
    for (qint64 i = 0; i < bin.DataCount(); ++i) {
        bin.Get(i, fguid, afp);
        if (const QString problem = fingerprint_check::checkSeries(afp); !problem.isEmpty())
            return problem;
    }
    return {};
}

/*
 * Reads the data chunk of a plain PCM WAV file in pieces of up to 1 MiB and hands them to a
 * PcmWalk, which turns them into samples for the sink. wavDataLength opens the file a second time
 * to read the 8-byte chunk header just before datapos. readPcmWav reads that length, or the rest
 * of the file when the length is -1, and stops early once the walk reports that the sink needs
 * nothing more.
 */
#include "fingerprint/wav_pcm_reader.h"

#include "fingerprint/pcm_walk.h"

#include <QFile>
#include <QtEndian>

namespace {
constexpr qint64 chunkSize = 1 << 20;
}

qint64 wavDataLength(const QString& path, qint64 datapos)
{
    QFile file(path);
    // The chunk header sits 8 bytes before datapos, so a datapos under 8 cannot have one.
    if (datapos < 8 || !file.open(QIODevice::ReadOnly) || !file.seek(datapos - 8))
        return -1;
    const QByteArray head = file.read(8);
    if (head.size() != 8 || !head.startsWith("data"))
        return -1;
    const quint32 length = qFromLittleEndian<quint32>(head.constData() + 4);
    // Writers of a stream of unknown length put 0 or 0xFFFFFFFF there.
    return length == 0 || length == 0xFFFFFFFF ? -1 : static_cast<qint64>(length);
}

bool readPcmWav(const QString& path, const RHeaderinf& header, SampleSink& sink, QString& error)
{
    const tWAVEFORMATEX& format = header.Wave.WaveFormatEx;
    error = PcmWalk::checkPcmFormat(format.nChannels, format.wBitsPerSample, static_cast<int>(format.nSamplesPerSec));
    if (!error.isEmpty())
        return false;
    if (header.Wave.datapos <= 0) {
        error = QStringLiteral("pcm read error (no data chunk)");
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(header.Wave.datapos)) {
        error = file.errorString();
        return false;
    }
    const qint64 length = wavDataLength(path, header.Wave.datapos);
    // Example: datapos 44 in a 1,000,044-byte file with no usable length leaves 1,000,000 bytes,
    // which is less than chunkSize and so is read in one piece.
    qint64 left = length < 0 ? file.size() - header.Wave.datapos : length;
    PcmWalk walk(format.nChannels, format.wBitsPerSample, static_cast<int>(format.nSamplesPerSec), sink);
    QByteArray chunk(chunkSize, Qt::Uninitialized);
    while (left > 0) {
        const qint64 got = file.read(chunk.data(), std::min(left, chunkSize));
        if (got < 0) {
            error = QStringLiteral("pcm read error ") + file.errorString();
            return false;
        }
        // A file shorter than the chunk claims (read returns 0) or a sink that needs nothing more
        // ends the loop, and both still return true.
        if (got == 0 || !walk.feed(chunk.constData(), got))
            break;
        left -= got;
    }
    return true;
}

/*
 * Turns raw little-endian PCM bytes, arriving in pieces of any size, into 16-bit mono samples for
 * a SampleSink. feed completes a frame split across calls through fpartial and converts each
 * frame. It passes blocks of 16384 samples to the sink and reports whether the sink wants more.
 */
#include "fingerprint/pcm_walk.h"

#include <QtEndian>

namespace {
constexpr qsizetype block = 16384;  // frames handed to the sink at once
}

PcmWalk::PcmWalk(int channels, int bitspersample, int samplespersec, SampleSink& sink)
    : fchannels(channels),
      fbytes(bitspersample / 8),
      frate(samplespersec),
      fsink(sink)
{
    fsamples.reserve(block);
}

QString PcmWalk::checkPcmFormat(int channels, int bitspersample, int samplespersec)
{
    if (channels < 1)
        return QStringLiteral("invalid channels %1").arg(channels);
    if (samplespersec < 1000 || samplespersec > 768000)
        return QStringLiteral("invalid samplespersec %1").arg(samplespersec);
    if (bitspersample != 8 && bitspersample != 16)
        return QStringLiteral("unknown bitspersample");
    return {};
}

bool PcmWalk::flush()
{
    const bool more = fsink.take(fsamples.data(), static_cast<qsizetype>(fsamples.size()), 1, frate);
    fsamples.clear();
    return more;
}

bool PcmWalk::feed(const char* data, qsizetype size)
{
    const qsizetype frame = static_cast<qsizetype>(fchannels) * fbytes;
    auto sampleAt = [this](const char* p) {
        // Only the first channel of each frame is read. 8-bit samples are unsigned around 128; for
        // example, 200 becomes 72 * 256 = 18432.
        return fbytes == 1 ? static_cast<qint16>((static_cast<uchar>(*p) - 128) * 256) : qFromLittleEndian<qint16>(p);
    };
    qsizetype pos = 0;
    if (!fpartial.empty()) {
        const qsizetype missing = std::min(frame - static_cast<qsizetype>(fpartial.size()), size);
        fpartial.insert(fpartial.end(), data, data + missing);
        pos = missing;
        // Still short of a whole frame, so the call returns and waits for more bytes without
        // flushing.
        if (static_cast<qsizetype>(fpartial.size()) < frame)
            return true;
        fsamples.push_back(sampleAt(fpartial.data()));
        fpartial.clear();
    }
    for (; pos + frame <= size; pos += frame) {
        fsamples.push_back(sampleAt(data + pos));
        if (static_cast<qsizetype>(fsamples.size()) == block && !flush())
            return false;
    }
    // Leftover bytes wait for the next call. For example, with 4-byte stereo 16-bit frames, a
    // 10-byte piece yields 2 frames and leaves 2 bytes here.
    fpartial.assign(data + pos, data + size);
    // Every call ends with a flush, so the sink may receive an empty block.
    return flush();
}

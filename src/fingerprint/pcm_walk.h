#pragma once

#include "fingerprint/sample_sink.h"

#include <QString>

#include <vector>

// Turns interleaved little-endian PCM bytes (8-bit unsigned or 16-bit signed) into samples for a
// sink, in pieces of any size: a frame split between two pieces is joined. 8-bit samples are
// centred ((b - 128) * 256), as every other decoder delivers them.
class PcmWalk {
public:
    // The format must have passed checkPcmFormat.
    PcmWalk(int channels, int bitspersample, int samplespersec, SampleSink& sink);

    // Why a format cannot be walked (at least one channel, a rate of 1,000 to 768,000 Hz, 8 or 16
    // bits); empty when it can.
    static QString checkPcmFormat(int channels, int bitspersample, int samplespersec);

    // False once the sink needs nothing more.
    bool feed(const char* data, qsizetype size);

private:
    bool flush();

    int fchannels;
    int fbytes;  // per sample
    int frate;
    SampleSink& fsink;
    std::vector<char> fpartial;  // the start of a frame split between pieces
    std::vector<qint16> fsamples;
};

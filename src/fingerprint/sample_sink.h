#pragma once

#include <QtGlobal>

// Where a decoder delivers its samples: blocks of interleaved signed 16-bit frames. Only the first
// channel of each frame counts. take returns false once the sink needs no further samples; the
// decoder may then stop early.
class SampleSink {
public:
    virtual ~SampleSink() = default;
    virtual bool take(const qint16* frames, qsizetype count, int channels, int samplespersec) = 0;
};

#pragma once

#include "media/header_info.h"

#include <QIODevice>

// WAV: walks the RIFF chunks for the format and the start of the sample data. Stateless and
// thread-safe.
class TMediaInfoWAV {
public:
    TMediaInfoWAV() = delete;

    // Reads .WAV files; other extensions come back true with nothing read. False for an empty name,
    // a file that cannot be opened, fewer than 100 bytes or a read error.
    static bool ReadFrameHeaderWAV(const QString& Filename, RHeaderinf& Headerinf);

    // The same on an open random-access device (an external decoder's output in memory, say),
    // starting at its current position. Offsets inside the RIFF data count from that position;
    // Wave.datapos is an offset of the device. True with FormatReadOk false when the bytes are no
    // RIFF WAVE. WAVE_FORMAT_EXTENSIBLE with a standard sub-format is reported with the
    // sub-format's tag (PCM: 1), so that readers of plain WAV files need nothing more.
    static bool ReadFrameHeaderWAV(QIODevice& FileStream, RHeaderinf& Headerinf);
};

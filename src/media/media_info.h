#pragma once

#include "media/header_info.h"

// The one entry to the stream header readers: picks the reader by the file's row of the format table.
class TMediaInfo {
public:
    TMediaInfo() = delete;

    // Resets Headerinf, then runs the reader the format table names (MPEG for MP3, MP2, AAC and M4A,
    // WAV, FLAC; see their headers), returning that reader's result; false for a format without one.
    // The scan flags and cb_status matter for MPEG only.
    static bool ReadFrameHeader(const QString& Filename, bool doalwaysframescan, bool donotframescan,
                                const PcbStatus& cb_status, RHeaderinf& Headerinf);
};

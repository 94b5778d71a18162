#pragma once

#include "media/header_info.h"

// The one entry to the stream header readers: picks the reader by the file's extension.
class TMediaInfo {
public:
    TMediaInfo() = delete;

    // Resets Headerinf, then runs the MPEG reader for MP3, MP2 and AAC/M4A files, the WAV reader for
    // WAV and the FLAC reader for FLAC files (see their headers), returning that reader's result;
    // false for any other extension. The scan flags and cb_status matter for MPEG only.
    static bool ReadFrameHeader(const QString& Filename, bool doalwaysframescan, bool donotframescan,
                                const PcbStatus& cb_status, RHeaderinf& Headerinf);
};

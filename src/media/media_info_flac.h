#pragma once

#include "media/header_info.h"

// FLAC: decodes the STREAMINFO block and finds where the audio frames begin. Stateless and
// thread-safe.
class TMediaInfoFLAC {
public:
    TMediaInfoFLAC() = delete;

    // Reads .FLAC files; other extensions, and files without the FLAC marker, come back true with
    // FormatReadOk false. FormatReadOk needs STREAMINFO as the first block; Flac.datapos is found
    // by walking the metadata blocks whatever comes first. False for an empty name, a file that
    // cannot be opened or read, and fewer than 100 bytes.
    static bool ReadFrameHeaderFLAC(const QString& Filename, RHeaderinf& Headerinf);
};

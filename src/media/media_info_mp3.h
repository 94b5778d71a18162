#pragma once

#include "media/header_info.h"

// MPEG audio: finds and decodes frame headers and derives duration, bitrate and whether the
// bitrate varies. Stateless and thread-safe.
class TMediaInfoMP3 {
public:
    TMediaInfoMP3() = delete;

    // Reads .MP3 files (other MPEG extensions come back with FormatReadOk false). Only the bytes
    // between the tags at the start and at the end are scanned (see mpeg_audio_range.h); a header
    // counts as a frame only when the next frame of the stream follows it, and a Xing, Info or VBRI
    // frame is not counted. Constant-bitrate files stop after 10 frames and take their time from
    // the size of the audio; files whose bitrate varies or is 64 kbit/s or less are scanned to the
    // end (with donotframescan: 10 frames only); doalwaysframescan scans every file to the end and
    // reports its progress through cb_status. Problems inside the file end the scan quietly: the
    // result is still true with FormatReadOk set, and Mpeg.headerreadcount tells whether any frame
    // was found. False only for an empty name.
    static bool ReadFrameHeaderMP3(const QString& Filename, bool doalwaysframescan, bool donotframescan,
                                   const PcbStatus& cb_status, RHeaderinf& Headerinf);

    // Decodes one frame header into the fields of mpeg (not the position and count fields). False on
    // any invalid field; the fields decoded before it keep their new values. framegr and framezeit
    // are set only when bitrate and sampling rate are known (a free-format frame leaves them).
    static bool DecodeFrameHeader(const RFrameHeaderBuf& header, RHeaderInfMpeg& mpeg);
};

/*
 * Routes a header read to the MPEG, WAV or FLAC reader that the file's format-table row names; an
 * extension without a row, or a row without a reader, returns false.
 */
#include "media/media_info.h"

#include "media/media_formats.h"
#include "media/media_info_flac.h"
#include "media/media_info_mp3.h"
#include "media/media_info_wav.h"

bool TMediaInfo::ReadFrameHeader(const QString& Filename, bool doalwaysframescan, bool donotframescan,
                                 const PcbStatus& cb_status, RHeaderinf& Headerinf)
{
    // Cleared first, so even the false path of an unknown format leaves no values from an earlier
    // file.
    Headerinf = RHeaderinf{};
    const RMediaFormat* format = MediaFormatOf(Filename);
    switch (format != nullptr ? format->header : HIF_UNKNOWN) {
        case HIF_MPEG:
            return TMediaInfoMP3::ReadFrameHeaderMP3(Filename, doalwaysframescan, donotframescan, cb_status, Headerinf);
        case HIF_WAV:
            return TMediaInfoWAV::ReadFrameHeaderWAV(Filename, Headerinf);
        case HIF_FLAC:
            return TMediaInfoFLAC::ReadFrameHeaderFLAC(Filename, Headerinf);
        case HIF_UNKNOWN:
            break;
    }
    return false;
}

#include "media/media_info.h"

#include "media/file_types.h"
#include "media/media_info_flac.h"
#include "media/media_info_mp3.h"
#include "media/media_info_wav.h"

bool TMediaInfo::ReadFrameHeader(const QString& Filename, bool doalwaysframescan, bool donotframescan,
                                 const PcbStatus& cb_status, RHeaderinf& Headerinf)
{
    Headerinf = RHeaderinf{};
    if (IsFileType(Filename, ft_mp3) || IsFileType(Filename, ft_mp2) || IsFileType(Filename, ft_aac))
        return TMediaInfoMP3::ReadFrameHeaderMP3(Filename, doalwaysframescan, donotframescan, cb_status, Headerinf);
    if (IsFileType(Filename, ft_wav))
        return TMediaInfoWAV::ReadFrameHeaderWAV(Filename, Headerinf);
    if (IsFileType(Filename, ft_flac))
        return TMediaInfoFLAC::ReadFrameHeaderFLAC(Filename, Headerinf);
    return false;
}

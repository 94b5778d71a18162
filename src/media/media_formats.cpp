#include "media/media_formats.h"

#include "media/file_types.h"

#include <array>

namespace {
using enum RTagHandlerKind;

// MP2, AAC and M4A go to the MPEG reader, which decodes MP3 only. An ID3v2 tag in front of an MP4
// file (M4A) would move its boxes away from the offsets its index holds: such files are read, never
// written. WMA, Vorbis, WAV and MIDI tags have their handlers in the advanced tag.
const std::array<RMediaFormat, 10>& formats()
{
    // clang-format off
    static const std::array<RMediaFormat, 10> table = {{
        // extensions                      header       decoded id3v1  handler tagtyp          write  covers rating
        {QStringLiteral(".MP3,.MP3(D),"), HIF_MPEG,    true,   true,  ID3,    tt_id3v2,       true,  true,  true},
        {QStringLiteral(".MP2,"),         HIF_MPEG,    false,  true,  ID3,    tt_id3v2,       true,  true,  true},
        {QStringLiteral(".AAC,"),         HIF_MPEG,    false,  true,  ID3,    tt_id3v2,       true,  true,  true},
        {QStringLiteral(".M4A,"),         HIF_MPEG,    false,  true,  ID3,    tt_id3v2,       false, false, false},
        {QStringLiteral(".AIFF,"),        HIF_UNKNOWN, false,  true,  None,   tt_unsupported, false, false, false},
        {QStringLiteral(".WMA,.WMV,"),    HIF_UNKNOWN, false,  false, WMA,    tt_wma,         true,  false, true},
        {QStringLiteral(".FLAC,"),        HIF_FLAC,    true,   false, Vorbis, tt_flac,        true,  true,  false},
        {QStringLiteral(".OGG,"),         HIF_UNKNOWN, false,  false, Vorbis, tt_vorbis,      false, false, false},
        {QStringLiteral(".MID,"),         HIF_UNKNOWN, false,  false, MIDI,   tt_midi,        false, false, false},
        {QStringLiteral(".WAV,"),         HIF_WAV,     true,   false, WAV,    tt_wav,         false, false, false},
    }};
    // clang-format on
    return table;
}
}  // namespace

const RMediaFormat* MediaFormatOf(const QString& filename)
{
    const QString entry = FileTypeEntry(filename);
    if (entry.isEmpty())
        return nullptr;
    for (const RMediaFormat& format : formats())
        if (format.extensions.contains(entry))
            return &format;
    return nullptr;
}

bool DecodesHeader(const QString& filename, RHeaderInfFormat reader)
{
    const RMediaFormat* format = MediaFormatOf(filename);
    return format != nullptr && format->header == reader && format->headerDecoded;
}

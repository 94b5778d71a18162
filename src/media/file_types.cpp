/*
 * Holds extension lists as comma-terminated upper-case text and matches a file name against one by
 * building the name's entry and searching the list as plain text.
 */
#include "media/file_types.h"

const QString ft_wav = QStringLiteral(".WAV,");
const QString ft_mp2 = QStringLiteral(".MP2,");
const QString ft_mp3 = QStringLiteral(".MP3,.MP3(D),");
const QString ft_aac = QStringLiteral(".AAC,.M4A,");
const QString ft_aiff = QStringLiteral(".AIFF,");
const QString ft_ogg = QStringLiteral(".OGG,");
const QString ft_flac = QStringLiteral(".FLAC,");
const QString ft_wma = QStringLiteral(".WMA,");
const QString ft_wmv = QStringLiteral(".WMV,");
const QString ft_mid = QStringLiteral(".MID,");
const QString ft_midi = QStringLiteral(".MID,.MIDI,.RMI,.KAR,.MIZ,");
const QString ft_cue = QStringLiteral(".CUE,");
const QString ft_audio = QStringLiteral(
    ".MP3,.MP3(D),.MP2,.MP1,.AAC,.APL,.WMA,.MID,.MIDI,.RMI,.KAR,.MIZ,.MOD,.MDZ,.NST,.STM,.STZ,.S3M,.S3Z,.IT,.ITZ,"
    ".XM,.XMZ,.MTM,.ULT,.669,.FAR,.AMF,.OKT,.PTM,.OGG,.MP4,.M4A,.M4B,.M4P,.CDA,.WAV,.VOC,.AU,.SND,.AIF,.AIFF,"
    ".NSA,.AVR,.CAF,.HTK,.IFF,.MAT,.PAF,.PVF,.RAW,.SD2,.SDS,.SF,.W64,.FLAC,.OPOS,");
const QString ft_video =
    QStringLiteral(".NSV,.MPG,.MPEG,.M2V,.AVI,.ASF,.WMV,.DIVX,.VIDX,.MKV,.MP4,.M4V,.MOV,.FLV,.WEBM,");
const QString ft_image = QStringLiteral(".GIF,.PNG,.JPG,.JPEG,.BMP,.ICO,.EMF,.WMF,.TIF,.TIFF,");

// "Song.mp3 " gives ".MP3,". The leading dot and the trailing comma keep ".MP" from matching
// inside ".MP3," and "P3" from matching inside it.
QString FileTypeEntry(const QString& filename)
{
    const qsizetype dot = filename.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return {};
    return QLatin1Char('.') + filename.mid(dot + 1).trimmed().toUpper() + QLatin1Char(',');
}

bool IsFileType(const QString& filename, const QString& list)
{
    // An empty list accepts every name, even one without a dot.
    if (list.isEmpty())
        return true;
    const QString entry = FileTypeEntry(filename);
    // A name without a dot yields an empty entry, so it matches no non-empty list.
    return !entry.isEmpty() && list.contains(entry);
}

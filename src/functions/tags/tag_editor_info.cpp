/*
 * Builds the caption/value lines for the editor's info panels. fileInfoLines uses the path's
 * extension, the file type checks and the file's timestamp and size. streamInfoLines picks one
 * line set by the header's format, and the WAV, FLAC and MPEG sets all begin with the playing
 * time. An empty caption marks a line that continues the block above it.
 */
#include "functions/tags/tag_editor_info.h"

#include "functions/tags/file_name_text.h"
#include "media/file_types.h"
#include "media/tag_text.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

namespace {
// 320 and "kBit" give "320 kBit".
QString withUnit(qint64 value, const QString& unit) { return QString::number(value) + QLatin1Char(' ') + unit; }

QString yesNo(bool value)
{
    return value ? QCoreApplication::translate("TagEditorInfo", "Ja")
                 : QCoreApplication::translate("TagEditorInfo", "Nein");
}

InfoLine playingTime(const RHeaderinf& header)
{
    return {QCoreApplication::translate("TagEditorInfo", "Spielzeit:"), SecondsToMinSec(header.TimeSec)};
}

QList<InfoLine> mpegLines(const RHeaderinf& header)
{
    const RHeaderInfMpeg& mpeg = header.Mpeg;
    // When the header is both scanned and VBR, only " (Scan)" is appended.
    QString bitrate = withUnit(mpeg.bitrate, QCoreApplication::translate("TagEditorInfo", "kBit"));
    if (header.isScan)
        bitrate += QCoreApplication::translate("TagEditorInfo", " (Scan)");
    else if (header.isVBR)
        bitrate += QCoreApplication::translate("TagEditorInfo", " (VBR)");
    // For scanned or VBR streams, the second line shows the number of frame headers read instead
    // of the bytes per frame.
    const bool counted = header.isScan || header.isVBR;
    // Playing time comes first, then three captionless lines (frame count or size, version,
    // layer), then the flags and the stream values.
    return {playingTime(header),
            {QString(),
             counted ? withUnit(mpeg.headerreadcount, QCoreApplication::translate("TagEditorInfo", "Frames gelesen"))
                     : withUnit(mpeg.framegr, QCoreApplication::translate("TagEditorInfo", "Bytes/Frame"))},
            {QString(), QCoreApplication::translate("TagEditorInfo", "Version ") + mpeg.vers},
            {QString(), QCoreApplication::translate("TagEditorInfo", "Layer ") + QString::number(mpeg.layer)},
            {QCoreApplication::translate("TagEditorInfo", "CRC:"), yesNo(mpeg.prot)},
            {QCoreApplication::translate("TagEditorInfo", "Padding:"), yesNo(mpeg.padding)},
            {QCoreApplication::translate("TagEditorInfo", "Private:"), yesNo(mpeg.privatebit)},
            {QCoreApplication::translate("TagEditorInfo", "Copyright:"), yesNo(mpeg.copyright)},
            {QCoreApplication::translate("TagEditorInfo", "Original:"), yesNo(mpeg.original)},
            {QCoreApplication::translate("TagEditorInfo", "Bitrate:"), bitrate},
            {QCoreApplication::translate("TagEditorInfo", "Samplerate:"),
             withUnit(mpeg.samplingrate, QCoreApplication::translate("TagEditorInfo", "Hz"))},
            {QCoreApplication::translate("TagEditorInfo", "Kanalmodus:"), mpeg.channelmode},
            {QCoreApplication::translate("TagEditorInfo", "Mode Extension:"), mpeg.modeextension},
            {QCoreApplication::translate("TagEditorInfo", "Emphasis:"), mpeg.emphasis}};
}
}  // namespace

QList<InfoLine> fileInfoLines(const QString& path)
{
    // The extension is upper-cased as it stands. The first matching file type adds its suffix; a
    // file of none of the three types gets no suffix.
    QString type = ExtensionOf(path).toUpper();
    if (IsFileType(path, ft_audio))
        type += QCoreApplication::translate("TagEditorInfo", " (Audio)");
    else if (IsFileType(path, ft_video))
        type += QCoreApplication::translate("TagEditorInfo", " (Video)");
    else if (IsFileType(path, ft_image))
        type += QCoreApplication::translate("TagEditorInfo", " (Image)");
    // The date uses a fixed pattern; the size uses the current locale's decimal separator.
    const QFileInfo info(path);
    return {{QCoreApplication::translate("TagEditorInfo", "Dateityp:"), type},
            {QCoreApplication::translate("TagEditorInfo", "Geändert:"),
             info.lastModified().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"))},
            {QCoreApplication::translate("TagEditorInfo", "Größe:"),
             QLocale().toString(double(info.size()) / 1048576.0, 'f', 2)
                 + QCoreApplication::translate("TagEditorInfo", " MB")}};
}

QList<InfoLine> streamInfoLines(const RHeaderinf& header)
{
    // An unread header gives an empty list whatever its format says.
    if (!header.FormatReadOk)
        return {};
    switch (header.Format) {
        case HIF_WAV: {
            // The data rate is divided by 1024 as an integer: 176400 bytes per second shows as
            // "172 kByte/sec".
            const tWAVEFORMATEX& format = header.Wave.WaveFormatEx;
            return {
                playingTime(header),
                {QCoreApplication::translate("TagEditorInfo", "Kanäle:"),
                 withUnit(format.nChannels, QCoreApplication::translate("TagEditorInfo", "Channels"))},
                {QCoreApplication::translate("TagEditorInfo", "Samplerate:"),
                 withUnit(format.nSamplesPerSec, QCoreApplication::translate("TagEditorInfo", "Hz"))},
                {QCoreApplication::translate("TagEditorInfo", "Datenrate:"),
                 withUnit(format.nAvgBytesPerSec / 1024, QCoreApplication::translate("TagEditorInfo", "kByte/sec"))}};
        }
        case HIF_FLAC:
            // FLAC length is shown as a raw sample count, not as a time.
            return {
                playingTime(header),
                {QCoreApplication::translate("TagEditorInfo", "Kanäle:"),
                 withUnit(header.Flac.channels, QCoreApplication::translate("TagEditorInfo", "Channels"))},
                {QCoreApplication::translate("TagEditorInfo", "Samplerate:"),
                 withUnit(header.Flac.samlingRate, QCoreApplication::translate("TagEditorInfo", "Hz"))},
                {QCoreApplication::translate("TagEditorInfo", "Länge:"),
                 withUnit(header.Flac.totalNumberOfSamples, QCoreApplication::translate("TagEditorInfo", "Samples"))}};
        case HIF_MPEG:
            return mpegLines(header);
        // An unknown format breaks out of the switch and gets the same empty list.
        case HIF_UNKNOWN:
            break;
    }
    return {};
}

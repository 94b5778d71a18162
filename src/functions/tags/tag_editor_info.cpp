#include "functions/tags/tag_editor_info.h"

#include "functions/tags/file_name_text.h"
#include "media/file_types.h"
#include "media/tag_text.h"

#include <QFileInfo>
#include <QLocale>

namespace {
QString withUnit(qint64 value, const char* unit)
{
    return QString::number(value) + QLatin1Char(' ') + QLatin1String(unit);
}

QString yesNo(bool value) { return value ? QStringLiteral("Ja") : QStringLiteral("Nein"); }

InfoLine playingTime(const RHeaderinf& header)
{
    return {QStringLiteral("Spielzeit:"), SecondsToMinSec(header.TimeSec)};
}

QList<InfoLine> mpegLines(const RHeaderinf& header)
{
    const RHeaderInfMpeg& mpeg = header.Mpeg;
    QString bitrate = withUnit(mpeg.bitrate, "kBit");
    if (header.isScan)
        bitrate += QStringLiteral(" (Scan)");
    else if (header.isVBR)
        bitrate += QStringLiteral(" (VBR)");
    const bool counted = header.isScan || header.isVBR;
    return {
        playingTime(header),
        {QString(), counted ? withUnit(mpeg.headerreadcount, "Frames gelesen") : withUnit(mpeg.framegr, "Bytes/Frame")},
        {QString(), QStringLiteral("Version ") + mpeg.vers},
        {QString(), QStringLiteral("Layer ") + QString::number(mpeg.layer)},
        {QStringLiteral("CRC:"), yesNo(mpeg.prot)},
        {QStringLiteral("Padding:"), yesNo(mpeg.padding)},
        {QStringLiteral("Private:"), yesNo(mpeg.privatebit)},
        {QStringLiteral("Copyright:"), yesNo(mpeg.copyright)},
        {QStringLiteral("Original:"), yesNo(mpeg.original)},
        {QStringLiteral("Bitrate:"), bitrate},
        {QStringLiteral("Samplerate:"), withUnit(mpeg.samplingrate, "Hz")},
        {QStringLiteral("Kanalmodus:"), mpeg.channelmode},
        {QStringLiteral("Mode Extension:"), mpeg.modeextension},
        {QStringLiteral("Emphasis:"), mpeg.emphasis}};
}
}  // namespace

QList<InfoLine> fileInfoLines(const QString& path)
{
    QString type = ExtensionOf(path).toUpper();
    if (IsFileType(path, ft_audio))
        type += QStringLiteral(" (Audio)");
    else if (IsFileType(path, ft_video))
        type += QStringLiteral(" (Video)");
    else if (IsFileType(path, ft_image))
        type += QStringLiteral(" (Image)");
    const QFileInfo info(path);
    return {{QStringLiteral("Dateityp:"), type},
            {QStringLiteral("Geändert:"), info.lastModified().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"))},
            {QStringLiteral("Größe:"),
             QLocale().toString(double(info.size()) / 1048576.0, 'f', 2) + QStringLiteral(" MB")}};
}

QList<InfoLine> streamInfoLines(const RHeaderinf& header)
{
    if (!header.FormatReadOk)
        return {};
    switch (header.Format) {
        case HIF_WAV: {
            const tWAVEFORMATEX& format = header.Wave.WaveFormatEx;
            return {playingTime(header),
                    {QStringLiteral("Kanäle:"), withUnit(format.nChannels, "Channels")},
                    {QStringLiteral("Samplerate:"), withUnit(format.nSamplesPerSec, "Hz")},
                    {QStringLiteral("Datenrate:"), withUnit(format.nAvgBytesPerSec / 1024, "kByte/sec")}};
        }
        case HIF_FLAC:
            return {playingTime(header),
                    {QStringLiteral("Kanäle:"), withUnit(header.Flac.channels, "Channels")},
                    {QStringLiteral("Samplerate:"), withUnit(header.Flac.samlingRate, "Hz")},
                    {QStringLiteral("Länge:"), withUnit(header.Flac.totalNumberOfSamples, "Samples")}};
        case HIF_MPEG:
            return mpegLines(header);
        case HIF_UNKNOWN:
            break;
    }
    return {};
}

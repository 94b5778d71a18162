/*
 * Fills CodecSettings with fixed FFmpeg command lines and value lists. Only the program path
 * varies, and it is quoted into each command.
 */
#include "media/codec_presets.h"

#include <QStandardPaths>

namespace {
// Wraps a path in double quotes so that a path containing spaces stays one argument.
QString quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }
}  // namespace

QString systemFfmpeg()
{
    const QString found = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    // Falls back to a fixed path when findExecutable finds nothing on PATH, so the preset always
    // names a program.
    return found.isEmpty() ? QStringLiteral("/usr/bin/ffmpeg") : found;
}

void applyFfmpegDecoderPreset(CodecSettings& settings, const QString& ffmpeg)
{
    settings.ExtDecoderCMD =
        quoted(ffmpeg) + QStringLiteral(" -loglevel quiet -i \"%i\" -f wav -fs 250000000 -y \"%o\"");
    settings.ExtDecoderPipeoutParam = QStringLiteral("pipe:1");
    settings.ExtDecoderVerwenden = true;
    settings.ExtDecoderPipeModus = true;
}

void applyFfmpegEncoderPreset(CodecSettings& settings, const QString& ffmpeg)
{
    // The trailing space separates the quoted program from the text that follows it.
    settings.ExtEncoderCMD = quoted(ffmpeg) + QLatin1Char(' ');
    settings.ExtEncoderParamFrei = QStringLiteral("-loglevel quiet");
    settings.ExtEncoderParamIn = QStringLiteral("-i \"%i\"");
    settings.ExtEncoderParamOut = QStringLiteral("-y \"%o\"");
    // Lists are separated by semicolons. The offset and limit choices below start at zero time.
    settings.ExtEncoderFormats = QStringLiteral("wav;mp3;ogg;flac;aac;wma;mp4;mov;wmv;mpeg;avi");
    settings.ExtEncoderHelp = QStringLiteral("-h full");
    settings.ExtEncoderParamOffset = QStringLiteral("-ss");
    settings.ExtEncoderAuswahlOffset = QStringLiteral("00:00:00.00");
    settings.ExtEncoderParamLimit = QStringLiteral("-to");
    settings.ExtEncoderAuswahlLimit = QStringLiteral("00:00:00.00");
    settings.ExtEncoderParamSamplingrate = QStringLiteral("-ar");
    settings.ExtEncoderAuswahlSamplingrate = QStringLiteral("22050;44100;48000");
    settings.ExtEncoderParamChannels = QStringLiteral("-ac");
    settings.ExtEncoderAuswahlChannels = QStringLiteral("1;2");
    settings.ExtEncoderParamBitrate = QStringLiteral("-b:a");
    settings.ExtEncoderAuswahlBitrate = QStringLiteral("128k;256k;320k");
    settings.ExtEncoderParamFramerate = QStringLiteral("-r");
    settings.ExtEncoderAuswahlFramerate = QStringLiteral("5;10;15;20;25;30");
    settings.ExtEncoderParamScale = QStringLiteral("-vf");
    settings.ExtEncoderAuswahlScale = QStringLiteral(
        "scale=800:600;scale=1024:768;scale=1280:720;scale=1440:1080;scale=1920:1080;scale=3840:2160;scale=7680:4320");
}

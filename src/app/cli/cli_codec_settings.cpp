/*
 * Loads the decoder and encoder settings from the settings file. For the part a command needs, it
 * substitutes the FFmpeg preset when that part's command is blank, and notes the substitution on
 * stderr.
 */
#include "app/cli/cli_codec_settings.h"

#include "app/cli/cli_output.h"
#include "media/codec_presets.h"
#include "session/startup.h"
#include "storage/ini_file.h"

#include <QFileInfo>

CodecSettings storedCodecSettings()
{
    CodecSettings settings;
    IniFile ini(settingsFilePath());
    // Without a settings file the defaults are returned, and no file is created.
    if (QFileInfo::exists(ini.path()) && ini.load())
        loadCodecSettings(ini, settings);
    return settings;
}

CodecSettings cliCodecSettings(CodecPart needed)
{
    CodecSettings settings = storedCodecSettings();
    const bool decoder = needed == CodecPart::Decoder;
    // A command of only whitespace counts as unset. For example, "  " gets the preset.
    if (!(decoder ? settings.ExtDecoderCMD : settings.ExtEncoderCMD).trimmed().isEmpty())
        return settings;
    const QString ffmpeg = systemFfmpeg();
    if (decoder)
        applyFfmpegDecoderPreset(settings, ffmpeg);
    else
        applyFfmpegEncoderPreset(settings, ffmpeg);
    // This note is printed only when the preset was applied. Settings that already name a program
    // return silently.
    printError(QStringLiteral("Kein %1 eingestellt: die FFmpeg-Voreinstellung wird verwendet (%2).\n")
                   .arg(decoder ? QStringLiteral("Decoder") : QStringLiteral("Encoder"), ffmpeg));
    return settings;
}

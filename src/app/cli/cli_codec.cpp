/*
 * Runs "codec test". It checks the action word and resolves the file to an absolute path. It then
 * takes the decoder settings, which fall back to FFmpeg when none are set, and sets pipe mode from
 * --pipe. Finally it tests the decoder and prints each message with its kind label. The exit code
 * is 0 only when PCM came out.
 */
#include "app/cli/cli_arguments.h"
#include "app/cli/cli_codec_settings.h"
#include "app/cli/cli_command.h"
#include "app/cli/cli_output.h"
#include "app/cli/cli_shell.h"
#include "media/decoder_check.h"
#include "platform/cli_notifier.h"

#include <QFileInfo>

namespace {
int run(const CliArguments& args)
{
    const QStringList positionals = args.positionals();
    // first() and at(1) need two positionals. The runner already refuses a call with fewer,
    // because both declared positionals are required.
    if (positionals.first() != QLatin1String("test"))
        CliArguments::refuse(QStringLiteral("Unbekannte Aktion: %1 (erwartet test)").arg(positionals.first()));
    const QString file = QFileInfo(positionals.at(1)).absoluteFilePath();
    if (!prepareCliShell())
        return 1;
    CodecSettings settings = cliCodecSettings(CodecPart::Decoder);
    // This overrides the stored pipe mode both ways. Without --pipe it is false even when the
    // settings file enables it.
    settings.ExtDecoderPipeModus = args.isSet(QStringLiteral("pipe"));
    const DecoderTestResult result = testDecoder(settings, file);
    for (const Message& message : result.messages)
        printOut(messageKindLabel(message.kind) + QStringLiteral(": ") + messageForDisplay(message.text)
                 + QLatin1Char('\n'));
    // Messages are printed even when the test fails, so the output explains the exit code 1.
    return result.pcm ? 0 : 1;
}
}  // namespace

const CliCommand codecCommand = {
    "codec",
    "test DATEI [--pipe]",
    "Testet den eingestellten externen Decoder wie der Knopf \"Einstellungen testen\": decodiert DATEI und prüft, ob "
    "PCM-WAV herauskommt (ohne eingestellten Decoder: FFmpeg).",
    {{"pipe", {}, "liest das WAV aus der Standardausgabe des Decoders statt aus einer Datei"}},
    {{"AKTION", "test"}, {"DATEI", "eine Mediendatei beliebigen Formates"}},
    run};

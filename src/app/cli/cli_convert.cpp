/*
 * Converts every file of the file list with the configured encoder, as the conversion form would.
 * read parses the call into a ConvertCall before the shell is prepared, so bad arguments are
 * refused before any work. conversionOptions lays that call over the defaults the form opens with.
 * run prepares the shell, builds the file list, and then either prints the planned outputs
 * (--dry-run) or starts the conversion, waits for it and prints each produced file. It exits 0
 * only when the run finished and every file got an output.
 */
#include "app/cli/cli_arguments.h"
#include "app/cli/cli_codec_settings.h"
#include "app/cli/cli_command.h"
#include "app/cli/cli_dry_run.h"
#include "app/cli/cli_file_list.h"
#include "app/cli/cli_output.h"
#include "app/cli/cli_shell.h"
#include "functions/conversion/conversion_run.h"
#include "functions/conversion/encoder_choices.h"
#include "functions/conversion/file_conversion.h"
#include "platform/cli_notifier.h"
#include "session/function_run.h"
#include "session/session.h"
#include "storage/dyn_grid.h"

#include <QFileInfo>

#include <algorithm>

namespace {
// The parsed call, kept apart from ConversionOptions because the form's defaults depend on codec
// settings that are read only after the shell is prepared.
struct ConvertCall {
    CliFileListOptions list;
    QString format;  // empty: the form's default
    QString target;  // empty: next to each source
    // The encoder options given, by their option name.
    std::vector<std::pair<EncoderOption ConversionOptions::*, QString>> switchedOn;
    int threads = 0;
};

// Maps each value option to the ConversionOptions member it switches on; giving one of these
// options is what turns that encoder option on.
const std::pair<const char*, EncoderOption ConversionOptions::*> valueOptions[] = {
    {"bitrate", &ConversionOptions::bitrate},       {"samplerate", &ConversionOptions::samplingrate},
    {"channels", &ConversionOptions::channels},     {"framerate", &ConversionOptions::framerate},
    {"resolution", &ConversionOptions::resolution}, {"offset", &ConversionOptions::offset},
    {"limit", &ConversionOptions::limit},           {"extra", &ConversionOptions::userParameter},
};

ConvertCall read(const CliArguments& args)
{
    ConvertCall call;
    call.list = readFileListOptions(args);
    call.format = args.value(QStringLiteral("format")).trimmed();
    // The value is trimmed before the check, so "--format ' '" is refused as empty and "--format
    // a/b" for its slash, while "--format mp3" passes.
    if (args.isSet(QStringLiteral("format")) && (call.format.isEmpty() || call.format.contains(QLatin1Char('/'))))
        CliArguments::refuseValue(QStringLiteral("format"), call.format,
                                  QStringLiteral("eine Dateiendung wie mp3, ohne \"/\""));
    if (args.isSet(QStringLiteral("target")))
        call.target = QFileInfo(args.value(QStringLiteral("target"))).absoluteFilePath();
    for (const auto& [name, member] : valueOptions) {
        const QString option = QString::fromLatin1(name);
        if (args.isSet(option))
            call.switchedOn.emplace_back(member, args.value(option));
    }
    // Accepts 0..128 and defaults to 0; the help text gives 0 as one encoder per processor.
    call.threads = args.number(QStringLiteral("threads"), 0, 128, 0);
    return call;
}

// The form's choices when it opens, changed by the call.
ConversionOptions conversionOptions(const ConvertCall& call, const CodecSettings& settings)
{
    // Without --format the form's default format stays, and without --target the default
    // destination setting stays as well.
    ConversionOptions options = defaultConversionOptions(conversionChoices(settings));
    if (!call.format.isEmpty())
        options.format = call.format;
    if (!call.target.isEmpty()) {
        options.nextToSource = false;
        options.destpath = call.target;
    }
    for (const auto& [member, value] : call.switchedOn)
        options.*member = EncoderOption{.on = true, .value = value};
    // Always overwritten, so an absent --threads yields 0 rather than the form's default.
    options.threads = call.threads;
    return options;
}

// --dry-run: each file with the output it would get, or why it would be skipped.
int printPlannedOutputs(const ConversionOptions& options)
{
    // An empty outDir stands for next to each source, mirroring nextToSource.
    const ConversionJob job{.format = options.format, .outDir = options.nextToSource ? QString() : options.destpath};
    OutputNames names;
    const TdynGrid& list = tables().ar_Dateien;
    // Walks column 0 of ar_Dateien and skips empty cells.
    for (int row = 0; row < list.rowcount(); ++row) {
        const QString input = list.getcell(0, row);
        if (input.isEmpty())
            continue;
        const FileConversion planned = plannedOutput(job, input, names);
        // Prints the planned output path, or the message explaining why the file would be skipped.
        printOut(input + QStringLiteral(" -> ") + (planned.output.isEmpty() ? planned.meldung : planned.output)
                 + QLatin1Char('\n'));
    }
    return 0;
}

int run(const CliArguments& args)
{
    const ConvertCall call = read(args);
    if (!prepareCliShell())
        return 1;
    // Only the encoder part of the codec settings is read here.
    const CodecSettings settings = cliCodecSettings(CodecPart::Encoder);
    // Each scan log line goes to stderr through messageForDisplay; a folder that is not a
    // directory ends the command with 1.
    if (!buildFileList(call.list, [](const QString& line) { printError(messageForDisplay(line) + QLatin1Char('\n')); }))
        return 1;
    // The dry run returns before beginConversion, so nothing is written; it always exits 0.
    if (args.isSet(dryRunOption().name))
        return printPlannedOutputs(conversionOptions(call, settings));
    // A null outcome means the conversion did not start.
    const std::shared_ptr<ConversionOutcome> outcome = beginConversion(settings, conversionOptions(call, settings));
    if (!outcome)
        return 1;
    // Waits for the run to end before outputs and finished are read.
    waitForFunctionEnd();
    // An empty entry marks a file that got no output; such entries are not printed.
    for (const QString& output : outcome->outputs)
        if (!output.isEmpty())
            printOut(output + QLatin1Char('\n'));
    const bool everyFileConverted =
        std::all_of(outcome->outputs.begin(), outcome->outputs.end(), [](const QString& o) { return !o.isEmpty(); });
    // For example, three files with one skipped give an empty entry and exit 1. An empty outputs
    // list passes all_of, so only finished decides then.
    return outcome->finished && everyFileConverted ? 0 : 1;
}
}  // namespace

const CliCommand convertCommand = {
    "convert",
    "[--format ENDUNG] [--target VERZEICHNIS] [--bitrate WERT] [--samplerate WERT] [--channels WERT] "
    "[--framerate WERT] [--resolution WERT] [--offset WERT] [--limit WERT] [--extra \"PARAMETER\"] [--threads N] "
    "[--kinds ...|--all] [--no-recursive] [--dry-run] VERZEICHNIS...",
    "Wandelt jede Datei der Dateiliste mit dem eingestellten Encoder um (ohne eingestellten Encoder: FFmpeg), wie die "
    "Funktion \"Dateien umwandeln\"; fragt vor dem Start (--yes), gibt die erzeugten Dateien aus. Vorhandene Dateien "
    "werden nie ersetzt.",
    QList<CliOption>{
        {"format", "ENDUNG", "das Ausgabeformat (Vorgabe: der letzte Eintrag der Ausgabeformate mit mp3)"},
        {"target", "VERZEICHNIS", "schreibt alle Ausgaben in dieses Verzeichnis statt neben die Quelldatei"},
        {"bitrate", "WERT", "Audio-Bitrate (Vorgabe: der Eintrag mit 256, eingeschaltet)"},
        {"samplerate", "WERT", "schaltet die Samplingrate ein, mit diesem Wert"},
        {"channels", "WERT", "schaltet die Kanalanzahl ein, mit diesem Wert"},
        {"framerate", "WERT", "schaltet die Bilder/Sekunde ein, mit diesem Wert"},
        {"resolution", "WERT", "schaltet die Video-Auflösung ein, mit diesem Wert"},
        {"offset", "WERT", "schaltet den Startpunkt ein, mit diesem Wert"},
        {"limit", "WERT", "schaltet den Endpunkt ein, mit diesem Wert"},
        {"extra", "PARAMETER", "Frei-Parameter, an den Encoder angehängt"},
        {"threads", "N", "Encoder gleichzeitig, 0..128 (Vorgabe 0: einer je Prozessor)"}}
        + cliFileListOptions() + QList<CliOption>{dryRunOption()},
    {{"VERZEICHNIS", "die Verzeichnisse, aus denen die Dateiliste entsteht", true}},
    run};

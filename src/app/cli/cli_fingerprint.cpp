/*
 * Computes the fingerprint of each given file and prints it as tab-separated text or as one JSON
 * array, reading and filling the fingerprint store unless --no-store is given. With --dump-samples
 * it instead decodes one file and writes the samples of its first channel raw to stdout. configure
 * picks the decoder from --decoder or, without it, from the stored codec settings, and sets up the
 * external command only when an external decoder is chosen. The exit code is 0 only when every
 * file succeeds.
 */
#include "app/cli/cli_arguments.h"
#include "app/cli/cli_codec_settings.h"
#include "app/cli/cli_command.h"
#include "app/cli/cli_output.h"
#include "app/cli/cli_shell.h"
#include "fingerprint/afp_decoder.h"
#include "fingerprint/afp_memory.h"
#include "session/session.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <vector>

namespace {
// The first channel, as raw little-endian 16-bit samples on stdout.
class StdoutSampleSink : public SampleSink {
public:
    // The frames arrive interleaved, so the first channel sits at every channels-th value. With
    // count 3 and channels 2, indexes 0, 2 and 4 are taken. The last argument is ignored, and the
    // result tells whether every sample was written.
    bool take(const qint16* frames, qsizetype count, int channels, int) override
    {
        fbuffer.resize(static_cast<size_t>(count));
        for (qsizetype i = 0; i < count; ++i)
            fbuffer[i] = frames[i * channels];
        return std::fwrite(fbuffer.data(), sizeof(qint16), fbuffer.size(), stdout) == fbuffer.size();
    }

private:
    // Kept between calls so the buffer is resized rather than created anew for each block.
    std::vector<qint16> fbuffer;
};

void configure(TAFPDecoder& decoder, const CliArguments& args)
{
    const QString choice = args.value(QStringLiteral("decoder"));
    const QStringList choices{QStringLiteral("intern"), QStringLiteral("datei"), QStringLiteral("pipe")};
    // An empty value counts as not chosen; any other word outside the three is refused.
    if (!choice.isEmpty() && !choices.contains(choice))
        CliArguments::refuseValue(QStringLiteral("decoder"), choice, QStringLiteral("intern, datei oder pipe"));
    const CodecSettings stored = storedCodecSettings();
    // Without a choice, the internal decoder is used unless the stored settings turn the external
    // one on, in which case the pipe setting picks between pipe and file.
    RAfpDecodertype type = dtACM;
    if (choice.isEmpty() && stored.ExtDecoderVerwenden)
        type = stored.ExtDecoderPipeModus ? dtExtPipe : dtExtFile;
    else if (!choice.isEmpty())
        type = static_cast<RAfpDecodertype>(choices.indexOf(choice));
    decoder.setDecodertype(type);
    decoder.setImagesEnabled(true);
    // The internal decoder needs none of the external command settings.
    if (type == dtACM)
        return;
    const CodecSettings settings = cliCodecSettings(CodecPart::Decoder);
    decoder.setExtDecodercmd(settings.ExtDecoderCMD);
    decoder.setExtDecoderPipeOutParam(settings.ExtDecoderPipeoutParam);
    decoder.setTempDir(settings.ExtDecoderTempDir);
}

// Joins the values with commas; for example {3, 10, 255} becomes "3,10,255".
QString series(const RAFPValArray& values)
{
    QStringList numbers;
    numbers.reserve(static_cast<qsizetype>(values.size()));
    for (const std::uint8_t v : values)
        numbers << QString::number(v);
    return numbers.join(QLatin1Char(','));
}

QJsonArray jsonSeries(const RAFPValArray& values)
{
    QJsonArray array;
    for (const std::uint8_t v : values)
        array.append(v);
    return array;
}

int dumpSamples(TAFPDecoder& decoder, const QString& file)
{
    StdoutSampleSink sink;
    const bool decoded = decoder.DecodeSamples(file, sink);
    // The flush comes before any error message, so the samples already written leave the stdout
    // buffer first.
    std::fflush(stdout);
    if (!decoded)
        printError(file + QStringLiteral(": ") + decoder.LastError() + QLatin1Char('\n'));
    return decoded ? 0 : 1;
}

int run(const CliArguments& args)
{
    const bool dump = args.isSet(QStringLiteral("dump-samples"));
    const bool json = args.isSet(QStringLiteral("json"));
    const bool store = !args.isSet(QStringLiteral("no-store"));
    // --dump-samples writes raw audio to stdout, so JSON output and --no-store are refused
    // together with it.
    args.refuseTogether(QStringLiteral("dump-samples"), {QStringLiteral("json"), QStringLiteral("no-store")});
    QStringList files;
    for (const QString& file : args.positionals())
        files << QFileInfo(file).absoluteFilePath();
    // Exactly one file is accepted with --dump-samples.
    if (dump && files.size() != 1)
        CliArguments::refuse(QStringLiteral("--dump-samples erwartet genau eine Datei"));
    if (!prepareCliShell())
        return 1;
    TAFPDecoder decoder;
    configure(decoder, args);
    if (dump)
        return dumpSamples(decoder, files.first());

    TAFPmemory memory;
    // The store is used only when --no-store is absent and Init succeeds; a failed Init means
    // decoding without storing.
    const bool memoryOpen = store && memory.Init(shell().startpfad_write);
    int failures = 0;
    QJsonArray results;
    for (const QString& file : files) {
        RAFP afp;
        const bool stored = memoryOpen && memory.Get(file, afp);
        // A stored fingerprint is not decoded again, and only freshly decoded ones are added to
        // the store.
        const bool ok = stored || decoder.AFPDecode(file, afp);
        if (ok && !stored && memoryOpen)
            memory.Add(file, afp);
        // A failed file is counted and the loop goes on, so every file is tried.
        failures += ok ? 0 : 1;
        const QString error =
            decoder.LastError().isEmpty() ? QStringLiteral("kein Fingerabdruck") : decoder.LastError();
        // JSON entries are collected and printed once, as a single compact array, after the loop.
        if (json) {
            QJsonObject entry{{"file", file}};
            if (ok) {
                entry.insert("typ", QString(afp.typ));
                entry.insert("stored", stored);
                entry.insert("p1", jsonSeries(afp.p1));
                entry.insert("p2", jsonSeries(afp.p2));
            } else {
                entry.insert("error", error);
            }
            results.append(entry);
            continue;
        }
        // For a success: file, typ, length of p1, length of p2, p1 and p2, plus a tab and
        // "gespeichert" when the fingerprint came from the store. For a failure: the file and its
        // error.
        printOut(ok ? QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6%7\n")
                          .arg(file, QString(afp.typ))
                          .arg(afp.p1.size())
                          .arg(afp.p2.size())
                          .arg(series(afp.p1), series(afp.p2), stored ? QStringLiteral("\tgespeichert") : QString())
                    : QStringLiteral("%1\tFehler: %2\n").arg(file, error));
    }
    if (json)
        printOut(QString::fromUtf8(QJsonDocument(results).toJson(QJsonDocument::Compact)) + QLatin1Char('\n'));
    return failures == 0 ? 0 : 1;
}
}  // namespace

const CliCommand fingerprintCommand = {
    "fingerprint",
    "[--json] [--no-store] [--decoder intern|datei|pipe] DATEI... | --dump-samples DATEI",
    "Berechnet den Fingerabdruck jeder DATEI und zeigt Typ, die Längen und die beiden Reihen (Datei, Typ, Länge p1, "
    "Länge p2, p1, p2 durch Tabulatoren getrennt), oder den Fehler. Gespeicherte Fingerabdrücke werden aus dem "
    "Speicher im Datenordner gelesen, neue dort abgelegt.",
    {{"json",
      {},
      "gibt JSON aus: [{\"file\", \"typ\", \"stored\", \"p1\": [...], \"p2\": [...]} oder {\"file\", "
      "\"error\"}, ...]"},
     {"no-store", {}, "liest und schreibt den Fingerabdruck-Speicher nicht"},
     {"decoder", "ART",
      "intern (eingebaute Decoder), datei oder pipe (der eingestellte externe Decoder); ohne: wie eingestellt"},
     {"dump-samples", {}, "schreibt die decodierten Samples des ersten Kanals (16 Bit, little-endian) nach stdout"}},
    {{"DATEI", "Mediendatei", true}},
    run};

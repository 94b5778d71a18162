/*
 * Tests an external decoder command by running it once on a media file and checking the WAV header
 * of what it produced. testDecoder refuses an empty command, then picks a mode. In the file mode
 * the decoder writes into a private temporary folder, and the result is read from disk and
 * deleted. In the pipe mode standard output and standard error are captured into memory buffers.
 * Exceptions from either mode become a warning, and both modes build their messages through
 * formatMessage, which reports PCM success with the elapsed time, or the foreign format tag.
 */
#include "media/decoder_check.h"

#include "exec/command_line.h"
#include "exec/process_runner.h"
#include "exec/system_info.h"
#include "media/media_info_wav.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

#include <exception>
#include <stdexcept>

namespace {
// Byte cap on the captured standard output, handed to RunProcessPiped in the pipe mode.
constexpr qint64 pipeOutputLimit = 262144000;
QString unreadableText()
{
    return QCoreApplication::translate("DecoderCheck", "Die Deocoder Ausgabedatei konnte nicht gelesen werden");
}
QString decodeErrorText() { return QCoreApplication::translate("DecoderCheck", "Decode Fehler"); }

Message message(MessageKind kind, const QString& text) { return Message{.kind = kind, .text = text}; }

// The message of a decoder output that could be read: success with the time taken, or the format
// tag that is not PCM.
Message formatMessage(const DecodedWav& wav, const QElapsedTimer& clock)
{
    // The time is the clock's elapsed milliseconds shown as seconds with three decimals in the
    // user's locale, so 1234 ms shows as 1.234 or 1,234. The clock starts before the decoder runs,
    // so the time covers both the run and the header read.
    if (wav.kind == DecodedWavKind::Pcm)
        return message(MessageKind::Information,
                       QCoreApplication::translate(
                           "DecoderCheck", "Der Deocoder wurde erfolgreich getestet. (Ausgabedaten sind PCM)\r(%1 s)")
                           .arg(QLocale().toString(double(clock.elapsed()) / 1000.0, 'f', 3)));
    // Any other readable tag is shown as four upper-case hex digits, so 3 shows as 0003 and 0xFFFE
    // as FFFE.
    return message(MessageKind::Error,
                   QCoreApplication::translate(
                       "DecoderCheck", "Der Deocoder erzeugt kein PCM, Formattag ist kein WAVE_FORMAT_PCM(0x0001) : 0x")
                       + QStringLiteral("%1").arg(wav.formatTag, 4, 16, QLatin1Char('0')).toUpper());
}

DecoderTestResult fileModeTest(const CodecSettings& settings, const QString& mediaFile, int timeoutMs)
{
    DecoderTestResult result;
    const QString folder = settings.ExtDecoderTempDir.trimmed();
    // A folder that is set but is not a directory ends the test with only a warning and pcm false,
    // before any process runs.
    if (!folder.isEmpty() && !QFileInfo(folder).isDir()) {
        result.messages.push_back(message(
            MessageKind::Warning,
            QCoreApplication::translate("DecoderCheck", "Das Angegebene Verzeichnis %1 existiert nicht!").arg(folder)));
        return result;
    }
    // A folder of its own, so the decoder's overwrite can never reach a file of the user.
    QTemporaryDir privateFolder((folder.isEmpty() ? GetTempDir() : folder)
                                + QStringLiteral("/.veltrasond-test-XXXXXX"));
    // QTemporaryDir removes the folder and its content when it goes out of scope. A failure to
    // create it throws, and testDecoder turns that into a warning.
    if (!privateFolder.isValid())
        throw std::runtime_error(privateFolder.errorString().toStdString());
    const QString output = privateFolder.filePath(QStringLiteral("TestOut.Wav"));

    QElapsedTimer clock;
    clock.start();
    QString errortext;
    // A failed run is reported as information, not as an error, with the runner's text on a second
    // line.
    if (!RunProcess(decoderArguments(settings.ExtDecoderCMD.trimmed(), mediaFile, output), errortext, timeoutMs)) {
        result.messages.push_back(message(MessageKind::Information, decodeErrorText() + QLatin1Char('\r') + errortext));
    } else {
        const DecodedWav wav = inspectDecodedWavFile(output);
        result.pcm = wav.kind == DecodedWavKind::Pcm;
        result.messages.push_back(wav.kind == DecodedWavKind::Unreadable ? message(MessageKind::Error, unreadableText())
                                                                         : formatMessage(wav, clock));
    }
    // Runs on both paths, since a decoder that failed may still have left a partial file. Only a
    // failed removal adds a warning, after the result message.
    if (QFileInfo::exists(output) && !QFile::remove(output))
        result.messages.push_back(
            message(MessageKind::Warning,
                    QCoreApplication::translate("DecoderCheck", "Fehler beim Löschen der temporären Datei")));
    return result;
}

DecoderTestResult pipeModeTest(const CodecSettings& settings, const QString& mediaFile, int timeoutMs)
{
    DecoderTestResult result;
    QBuffer out;
    QBuffer err;
    out.open(QIODevice::ReadWrite);
    err.open(QIODevice::ReadWrite);
    QElapsedTimer clock;
    clock.start();
    const QStringList argv =
        decoderArguments(settings.ExtDecoderCMD.trimmed(), mediaFile, settings.ExtDecoderPipeoutParam.trimmed());
    // On failure the captured standard error is flattened to one line: empty lines are dropped and
    // each kept line is followed by a space, so "a\n\nb\n" becomes "a b ". With no error text,
    // only the plain decode error is shown.
    if (!RunProcessPiped(argv, out, err, pipeOutputLimit, timeoutMs)) {
        QString lines;
        for (const QString& line : QString::fromLocal8Bit(err.data()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            lines += line + QLatin1Char(' ');
        result.messages.push_back(
            message(MessageKind::Information,
                    lines.isEmpty() ? decodeErrorText() : decodeErrorText() + QLatin1Char('\r') + lines));
        return result;
    }
    // An empty standard output is caught before the header reader, with its own marker, so it can
    // be told apart from an unreadable header.
    if (out.size() == 0) {
        result.messages.push_back(message(MessageKind::Error, unreadableText() + QStringLiteral("\r(size=0)")));
        return result;
    }
    const DecodedWav wav = inspectDecodedWav(out);
    result.pcm = wav.kind == DecodedWavKind::Pcm;
    result.messages.push_back(wav.kind == DecodedWavKind::Unreadable
                                  ? message(MessageKind::Error, unreadableText() + QStringLiteral("\r (readheader)"))
                                  : formatMessage(wav, clock));
    return result;
}
}  // namespace

QStringList decoderArguments(const QString& command, const QString& input, const QString& output)
{
    return ExpandCommandTemplate(command, {{QStringLiteral("%i"), input}, {QStringLiteral("%o"), output}});
}

DecodedWav inspectDecodedWav(QIODevice& stream)
{
    DecodedWav wav;
    // Both a failed header read and a header the reader did not recognise leave kind at its
    // default, Unreadable.
    if (!TMediaInfoWAV::ReadFrameHeaderWAV(stream, wav.header) || !wav.header.FormatReadOk)
        return wav;
    wav.formatTag = wav.header.Wave.WaveFormatEx.wFormatTag;
    wav.kind = wav.formatTag == WAVE_FORMAT_PCM ? DecodedWavKind::Pcm : DecodedWavKind::OtherFormat;
    return wav;
}

DecodedWav inspectDecodedWavFile(const QString& path)
{
    QFile file(path);
    // An output file that cannot be opened counts as unreadable, the same as a bad header.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return inspectDecodedWav(file);
}

DecoderTestResult testDecoder(const CodecSettings& settings, const QString& mediaFile, int timeoutMs)
{
    // With no command configured, nothing is run; the result is pcm false and a single information
    // message.
    if (settings.ExtDecoderCMD.trimmed().isEmpty())
        return {false, {message(MessageKind::Information, noDecoderText())}};
    try {
        return settings.ExtDecoderPipeModus ? pipeModeTest(settings, mediaFile, timeoutMs)
                                            : fileModeTest(settings, mediaFile, timeoutMs);
    } catch (const std::exception& e) {
        return {false,
                {message(MessageKind::Warning,
                         QCoreApplication::translate("DecoderCheck", "Fehler beim Ausführen des Befehls: ")
                             + QString::fromLocal8Bit(e.what()))}};
    }
}

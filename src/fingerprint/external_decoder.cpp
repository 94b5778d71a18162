#include "fingerprint/external_decoder.h"

#include "exec/process_runner.h"
#include "fingerprint/pcm_walk.h"
#include "media/decoder_check.h"
#include "media/media_info_wav.h"

#include <QBuffer>

#include <limits>
#include <memory>

namespace {
constexpr qint64 headerLimit = 1 << 22;  // a WAV header longer than this is not waited for

// Receives the decoder's standard output: keeps the first bytes until the WAV header can be read,
// then walks the samples as they come. Refuses further output once the sink is satisfied or the
// header turned out unusable, which closes the pipe.
class PipeSampleDevice : public QIODevice {
public:
    explicit PipeSampleDevice(SampleSink& sink) : fsink(sink) { open(QIODevice::WriteOnly); }

    // After the run: reads a header that arrived whole but short.
    void finish()
    {
        if (!fwalk && ferror.isEmpty())
            tryHeader(true);
    }
    bool complete() const { return fcomplete; }
    bool walked() const { return fwalk != nullptr; }
    qint64 received() const { return freceived; }
    const QString& error() const { return ferror; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        freceived += size;
        if (fwalk) {
            if (!fwalk->feed(data, size)) {
                fcomplete = true;
                return -1;
            }
            return size;
        }
        fhead.append(data, size);
        if (!tryHeader(fhead.size() >= headerLimit))
            return ferror.isEmpty() ? size : -1;
        return fcomplete ? -1 : size;
    }

private:
    // True once walking; sets the error when the header is unusable and no more bytes can help. The
    // pipe may have delivered the format but not yet the data chunk: then more bytes are awaited.
    bool tryHeader(bool last)
    {
        QBuffer buffer(&fhead);
        buffer.open(QIODevice::ReadOnly);
        RHeaderinf header;
        const bool read = TMediaInfoWAV::ReadFrameHeaderWAV(buffer, header) && header.FormatReadOk
            && header.Format == HIF_WAV && header.Wave.datapos > 0 && header.Wave.datapos <= fhead.size();
        if (!read) {
            if (last)
                ferror = QStringLiteral("decoderoutputstream error (read header)");
            return false;
        }
        const tWAVEFORMATEX& format = header.Wave.WaveFormatEx;
        if (format.wFormatTag != WAVE_FORMAT_PCM) {
            ferror = QStringLiteral("decoderoutputstream error (not pcm)");
            return false;
        }
        ferror =
            PcmWalk::checkPcmFormat(format.nChannels, format.wBitsPerSample, static_cast<int>(format.nSamplesPerSec));
        if (!ferror.isEmpty())
            return false;
        fwalk = std::make_unique<PcmWalk>(format.nChannels, format.wBitsPerSample,
                                          static_cast<int>(format.nSamplesPerSec), fsink);
        const QByteArray samples = fhead.mid(header.Wave.datapos);
        fhead.clear();
        fcomplete = !fwalk->feed(samples.constData(), samples.size());
        return true;
    }

    SampleSink& fsink;
    QByteArray fhead;
    std::unique_ptr<PcmWalk> fwalk;
    bool fcomplete = false;
    qint64 freceived = 0;
    QString ferror;
};

QString joinedLines(const QByteArray& output)
{
    QString lines;
    for (const QString& line : QString::fromLocal8Bit(output).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        lines += line + QLatin1Char(' ');
    return lines.isEmpty() ? QStringLiteral("unknown error") : lines;
}
}  // namespace

bool decodeThroughPipe(const QString& command, const QString& pipeOutParam, const QString& file, SampleSink& sink,
                       QString& error, int timeoutMs)
{
    PipeSampleDevice out(sink);
    QBuffer err;
    err.open(QIODevice::ReadWrite);
    const bool ran = RunProcessPiped(decoderArguments(command.trimmed(), file, pipeOutParam.trimmed()), out, err,
                                     std::numeric_limits<qint64>::max(), timeoutMs);
    if (out.complete())
        return true;  // the program's end by the closed pipe does not matter
    if (!ran) {
        error = joinedLines(err.data());
        return false;
    }
    out.finish();
    if (out.received() == 0)
        error = QStringLiteral("decoderoutputstream error (empty)");
    else if (!out.error().isEmpty())
        error = out.error();
    return error.isEmpty() && out.walked();
}

bool decodeToFile(const QString& command, const QString& file, const QString& output, QString& error, int timeoutMs)
{
    return RunProcess(decoderArguments(command.trimmed(), file, output), error, timeoutMs);
}

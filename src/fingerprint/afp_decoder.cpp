/*
 * Turns a media file into a fingerprint or into a stream of samples. AFPDecode sends pictures
 * through the picture codec into CreateAfp. Audio goes through decodeAudio into an ExtractionSink
 * that feeds FAFPDecoderData, which then builds the fingerprint with BuildAfp. decodeAudio reads
 * PCM WAV files directly; other files go through the decoder that FDecodertype selects: built-in
 * decoders, an external program writing a temporary WAV file, or one writing to a pipe. Failures
 * are thrown as std::runtime_error, and the two public entry points catch them, keep the message
 * in Flasterror and remove any temporary file.
 */
#include "fingerprint/afp_decoder.h"

#include "fingerprint/afp_image.h"
#include "fingerprint/builtin_decoders.h"
#include "fingerprint/external_decoder.h"
#include "fingerprint/wav_pcm_reader.h"
#include "media/file_types.h"
#include "media/media_info.h"
#include "media/picture_codec.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <stdexcept>
#include <unistd.h>

namespace {
constexpr quint16 waveFormatMpegLayer3 = 0x0055;

[[noreturn]] void fail(const QString& text) { throw std::runtime_error(text.toStdString()); }

// Feeds the first channel into the fingerprint computation until it has all it keeps.
class ExtractionSink : public SampleSink {
public:
    explicit ExtractionSink(TAfpExtraction& extraction) : fextraction(extraction) {}
    bool take(const qint16* frames, qsizetype count, int channels, int samplespersec) override
    {
        for (qsizetype i = 0; i < count; ++i)
            fextraction.ProcessSample(frames[i * channels], samplespersec);
        // Returns false once all windows are complete, so feeding can end early.
        return !fextraction.WindowsComplete();
    }

private:
    TAfpExtraction& fextraction;
};

bool readHeader(const QString& file, RHeaderinf& header)
{
    // True only for a readable WAV header.
    return TMediaInfo::ReadFrameHeader(file, false, true, {}, header) && header.FormatReadOk
        && header.Format == HIF_WAV;
}

bool isPlainPcm(const RHeaderinf& header)
{
    const tWAVEFORMATEX& format = header.Wave.WaveFormatEx;
    // Only 8- and 16-bit PCM counts as plain; wider PCM goes through libsndfile.
    return format.wFormatTag == WAVE_FORMAT_PCM && (format.wBitsPerSample == 8 || format.wBitsPerSample == 16);
}
}  // namespace

TAFPDecoder::TAFPDecoder() : FMpegDecoder(std::make_unique<TMpegDecoder>()) { Init(); }

TAFPDecoder::~TAFPDecoder() = default;

void TAFPDecoder::Init()
{
    Flasterror.clear();
    FAFPDecoderData.ResetDecoderData(true);
}

QString TAFPDecoder::temporaryWavName() const
{
    // Falls back to the system temp folder when FTempDir is empty or not a folder.
    const QString folder = !FTempDir.isEmpty() && QFileInfo(FTempDir).isDir() ? FTempDir : QDir::tempPath();
    // The thread id plus a UUID keeps names apart between threads and calls.
    return QDir(folder).filePath(
        QStringLiteral("%1_%2.wav").arg(::gettid()).arg(QUuid::createUuid().toString(QUuid::WithoutBraces)));
}

void TAFPDecoder::decodeBuiltin(const QString& datei, SampleSink& sink)
{
    QString error;
    RHeaderinf header;
    if (IsFileType(datei, ft_mp3) || IsFileType(datei, ft_mp2)) {
        // MPEG audio files are decoded from offset 0 with length -1.
        FMpegDecoder->decode(datei, 0, -1, sink, error);
    } else if (IsFileType(datei, ft_wav) && readHeader(datei, header)
               && header.Wave.WaveFormatEx.wFormatTag == waveFormatMpegLayer3) {
        // MPEG audio inside a WAV file is decoded from the start of its data chunk.
        FMpegDecoder->decode(datei, header.Wave.datapos, wavDataLength(datei, header.Wave.datapos), sink, error);
    } else if (IsFileType(datei, ft_wav) || IsFileType(datei, ft_flac) || IsFileType(datei, ft_ogg)
               || IsFileType(datei, ft_aiff) || QFileInfo(datei).suffix().compare(u"opus", Qt::CaseInsensitive) == 0
               || QFileInfo(datei).suffix().compare(u"aif", Qt::CaseInsensitive) == 0) {
        decodeWithSndfile(datei, sink, error);
    } else {
        // Any other format throws.
        fail(QStringLiteral("acm decode init error"));
    }
    // What was decoded counts, however the decoder ended: too little fails at the length check.
}

void TAFPDecoder::decodeAudio(const QString& datei, SampleSink& sink, QString& tempFile)
{
    if (!QFileInfo(datei).isFile())
        fail(QCoreApplication::translate("AfpDecoder", "Datei %1 kann nicht geöffnet werden").arg(datei));
    QString error;
    RHeaderinf header;
    // PCM WAV files are always read this way, whatever FDecodertype says.
    if (readHeader(datei, header) && header.Wave.WaveFormatEx.wFormatTag == WAVE_FORMAT_PCM) {
        // 24/32-bit PCM through libsndfile, 8/16-bit directly.
        const bool read =
            isPlainPcm(header) ? readPcmWav(datei, header, sink, error) : decodeWithSndfile(datei, sink, error);
        if (!read)
            fail(QStringLiteral("pcm decode error"));
        return;
    }
    switch (FDecodertype) {
        case dtACM:
            decodeBuiltin(datei, sink);
            return;
        case dtExtFile: {
            tempFile = temporaryWavName();
            if (!decodeToFile(FExtDecodercmd, datei, tempFile, error))
                fail(QStringLiteral("ext decode error (filemode,decode)"));
            RHeaderinf output;
            // Only plain 8/16-bit PCM output is read. Other output leaves the sink unfed without
            // an error at this point.
            if (readHeader(tempFile, output) && isPlainPcm(output) && !readPcmWav(tempFile, output, sink, error))
                fail(QStringLiteral("ext decode error (filemode,pcmread)"));
            return;
        }
        case dtExtPipe:
            if (!decodeThroughPipe(FExtDecodercmd, FExtDecoderPipeOutParam, datei, sink, error))
                fail(QStringLiteral("ext decode error (pipemode)"));
            return;
    }
    // Reached only for a value outside the three decoder types.
    fail(QStringLiteral("invalid FDecodertype"));
}

void TAFPDecoder::decodeImage(const QString& datei, RAFP& resafp)
{
    // The picture is fitted to the fingerprint's side length before CreateAfp.
    const QByteArray bitmap = pictureCodec().fittedBitmapOfFile(datei, afpImageSide);
    QString error;
    if (bitmap.isEmpty() || !CreateAfp(bitmap, resafp, error))
        fail(QStringLiteral("img decode error"));
}

bool TAFPDecoder::AFPDecode(const QString& datei, RAFP& resafp)
{
    Flasterror.clear();
    resetAfp(resafp);
    if (datei.isEmpty())
        return false;
    QString tempFile;
    bool result = false;
    try {
        if (IsFileType(datei, ft_image)) {
            // With pictures disabled, the result is false and Flasterror stays empty.
            if (FImagesEnabled) {
                decodeImage(datei, resafp);
                // A picture with too little detail gives no usable fingerprint.
                result = resafp.loaded;
            }
        } else {
            // The audio type is set before decoding; a MIDI file keeps it but returns false.
            resafp.typ = QChar(afpTypeAudio);
            if (!IsFileType(datei, ft_midi)) {
                // Reset before feeding, so nothing from an earlier file enters this fingerprint.
                FAFPDecoderData.ResetDecoderData(true);
                ExtractionSink sink(FAFPDecoderData);
                decodeAudio(datei, sink, tempFile);
                FAFPDecoderData.FinishDecoderData();
                if (!FAFPDecoderData.BuildAfp(resafp))
                    fail(QStringLiteral("decode result fehler (length)"));
                result = true;
            }
        }
    } catch (const std::exception& error) {
        // On failure the message is kept and the partial fingerprint is cleared.
        Flasterror = QString::fromStdString(error.what());
        resetAfp(resafp);
        result = false;
    }
    // Decoder data is reset and the temporary file removed on both the success and failure paths.
    FAFPDecoderData.ResetDecoderData(true);
    if (!tempFile.isEmpty())
        QFile::remove(tempFile);
    return result;
}

bool TAFPDecoder::DecodeSamples(const QString& datei, SampleSink& sink)
{
    Flasterror.clear();
    QString tempFile;
    // True unless decoding threw, even when the sink received no samples.
    bool result = true;
    try {
        decodeAudio(datei, sink, tempFile);
    } catch (const std::exception& error) {
        Flasterror = QString::fromStdString(error.what());
        result = false;
    }
    if (!tempFile.isEmpty())
        QFile::remove(tempFile);
    return result;
}

/*
 * Decodes audio inside the program. TMpegDecoder keeps one libmpg123 handle that reads a byte
 * window of a file through readSource and seekSource. decodeWithSndfile reads whole files through
 * libsndfile. Both pass interleaved signed 16-bit frames to a SampleSink until the input ends or
 * the sink returns false.
 */
#include "fingerprint/builtin_decoders.h"

#include "fingerprint/audio_libraries.h"
#include "fingerprint/pcm_walk.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {
// The part of a file libmpg123 reads through the handle callbacks: [offset, offset + length).
struct MpegSource {
    int fd = -1;
    qint64 offset = 0;
    qint64 length = 0;
    qint64 pos = 0;
};

mpg123_ssize_t readSource(void* handle, void* buffer, size_t size)
{
    auto* source = static_cast<MpegSource*>(handle);
    // Reads never pass the end of the window. Returning 0 there tells libmpg123 the stream is
    // over.
    const qint64 wanted = std::min<qint64>(static_cast<qint64>(size), source->length - source->pos);
    if (wanted <= 0)
        return 0;
    ssize_t got;
    do
        got = ::pread(source->fd, buffer, static_cast<size_t>(wanted), source->offset + source->pos);
    while (got < 0 && errno == EINTR);
    if (got > 0)
        source->pos += got;
    return got;
}

off_t seekSource(void* handle, off_t offset, int whence)
{
    auto* source = static_cast<MpegSource*>(handle);
    // Positions are relative to the window, and SEEK_END counts from its length. A target outside
    // 0..length returns -1 and leaves pos unchanged.
    const qint64 base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? source->pos : source->length;
    const qint64 target = base + offset;
    if (target < 0 || target > source->length)
        return -1;
    source->pos = target;
    return static_cast<off_t>(target);
}
}  // namespace

struct TMpegDecoder::Handle {
    const TMpg123Library* library = nullptr;
    QString loadError;
    mpg123_handle* mh = nullptr;
};

TMpegDecoder::TMpegDecoder() : fhandle(std::make_unique<Handle>())
{
    const TMpg123Library* library = mpg123Library(fhandle->loadError);
    if (library == nullptr)
        return;
    fhandle->library = library;
    int error = MPG123_OK;
    fhandle->mh = library->create(nullptr, &error);
    // On any failure here mh stays null, and decode then reports the load error or an init error.
    if (fhandle->mh == nullptr)
        return;
    library->param(fhandle->mh, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0.0);
    // Signed 16 bits at the stream's own rate: no resampling, which would change the change series.
    library->formatNone(fhandle->mh);
    const long* rates = nullptr;
    size_t count = 0;
    library->rates(&rates, &count);
    // Only signed 16-bit mono or stereo output is allowed, at every rate the library knows, which
    // keeps the output in the one encoding the sink receives.
    for (size_t i = 0; i < count; ++i)
        library->format(fhandle->mh, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    // No cleanup callback is given: the MpegSource lives on decode's stack and its file is closed
    // there.
    library->replaceReaderHandle(fhandle->mh, readSource, seekSource, nullptr);
}

TMpegDecoder::~TMpegDecoder()
{
    if (fhandle->mh != nullptr)
        fhandle->library->destroy(fhandle->mh);
}

bool TMpegDecoder::decode(const QString& path, qint64 offset, qint64 length, SampleSink& sink, QString& error)
{
    mpg123_handle* mh = fhandle->mh;
    if (mh == nullptr) {
        error = fhandle->library == nullptr ? fhandle->loadError : QStringLiteral("mpg123 init error");
        return false;
    }
    const TMpg123Library& mpg123 = *fhandle->library;
    MpegSource source;
    source.fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (source.fd < 0) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    const qint64 size = ::lseek(source.fd, 0, SEEK_END);
    source.offset = std::clamp<qint64>(offset, 0, size);
    // The window is clamped to the file. For example, size 1000, offset 200 and length 5000 give
    // 800 bytes starting at 200; length -1 gives the same.
    source.length = length < 0 ? size - source.offset : std::min(length, size - source.offset);
    // The handle keeps a pointer to source, so it is closed before decode returns.
    if (mpg123.openHandle(mh, &source) != MPG123_OK) {
        error = QString::fromLocal8Bit(mpg123.strerror(mh));
        ::close(source.fd);
        return false;
    }
    std::vector<unsigned char> buffer(1 << 16);
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    qint64 delivered = 0;
    for (;;) {
        size_t done = 0;
        const int result = mpg123.read(mh, buffer.data(), buffer.size(), &done);
        // A stream of the format the handle had before announces no new format.
        if (result == MPG123_NEW_FORMAT || channels == 0) {
            mpg123.getFormat(mh, &rate, &channels, &encoding);
            // An unusable format stops the loop. If no frames were delivered, the error then
            // becomes no mpeg audio.
            if (!PcmWalk::checkPcmFormat(channels, 16, static_cast<int>(rate)).isEmpty())
                break;
        }
        if (done > 0 && channels > 0) {
            // Each frame holds 2 bytes per channel; for example, 65536 bytes of stereo give 16384
            // frames.
            const auto frames = static_cast<qsizetype>(done / (2 * static_cast<size_t>(channels)));
            delivered += frames;
            // A false return means the sink needs no more samples, which ends decoding early.
            if (!sink.take(reinterpret_cast<const qint16*>(buffer.data()), frames, channels, static_cast<int>(rate)))
                break;
        }
        if (result == MPG123_DONE)
            break;
        if (result != MPG123_OK && result != MPG123_NEW_FORMAT) {
            error = QString::fromLocal8Bit(mpg123.strerror(mh));
            break;
        }
    }
    mpg123.close(mh);
    ::close(source.fd);
    if (delivered == 0 && error.isEmpty())
        error = QStringLiteral("no mpeg audio");
    // Success means at least one frame reached the sink.
    return delivered > 0;
}

bool decodeWithSndfile(const QString& path, SampleSink& sink, QString& error)
{
    const TSndfileLibrary* sndfile = sndfileLibrary(error);
    if (sndfile == nullptr)
        return false;
    SF_INFO info{};
    SNDFILE* file = sndfile->open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (file == nullptr) {
        error = QString::fromLocal8Bit(sndfile->strerror(nullptr));
        return false;
    }
    // The format is checked as 16 bits because sf_readf_short delivers every coding as 16-bit
    // shorts.
    error = PcmWalk::checkPcmFormat(info.channels, 16, info.samplerate);
    if (!error.isEmpty()) {
        sndfile->close(file);
        return false;
    }
    constexpr sf_count_t framesPerRead = 16384;
    std::vector<short> buffer(static_cast<size_t>(framesPerRead * info.channels));
    sf_count_t got = 0;
    while ((got = sndfile->readfShort(file, buffer.data(), framesPerRead)) > 0)
        if (!sink.take(buffer.data(), static_cast<qsizetype>(got), info.channels, info.samplerate))
            break;
    sndfile->close(file);
    // Returns true even when no frame was read.
    return true;
}

#pragma once

#include "fingerprint/sample_sink.h"

#include <QString>

#include <memory>

// The decoders inside the program, in place of an external one: libmpg123 for MPEG audio (also
// inside a WAV file), libsndfile for WAV of any other coding (ADPCM, mu-law, a-law, GSM, float,
// 24/32-bit), FLAC, Ogg Vorbis/Opus and AIFF. Samples come as signed 16-bit at the file's own rate.

// One libmpg123 handle, reused file after file; one per worker thread.
class TMpegDecoder {
public:
    TMpegDecoder();
    ~TMpegDecoder();
    TMpegDecoder(const TMpegDecoder&) = delete;
    TMpegDecoder& operator=(const TMpegDecoder&) = delete;

    // Decodes the MPEG stream in the length bytes from offset (-1: to the end of the file). False
    // with error when the stream cannot be opened or nothing could be decoded.
    bool decode(const QString& path, qint64 offset, qint64 length, SampleSink& sink, QString& error);

private:
    struct Handle;
    std::unique_ptr<Handle> fhandle;
};

// Decodes any file libsndfile reads. False with error when it cannot open the file.
bool decodeWithSndfile(const QString& path, SampleSink& sink, QString& error);

#pragma once

#include "fingerprint/sample_sink.h"
#include "media/header_info.h"

#include <QString>

// Plain PCM WAV (8 or 16 bits) read directly: the samples of the data chunk, from Wave.datapos to
// the chunk's end (to the end of the file when the chunk gives no usable length). False with
// error for a format the walk refuses or a file that cannot be read.
bool readPcmWav(const QString& path, const RHeaderinf& header, SampleSink& sink, QString& error);

// The length the data chunk header before datapos gives, or -1 when it is missing or unusable.
qint64 wavDataLength(const QString& path, qint64 datapos);

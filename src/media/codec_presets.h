#pragma once

#include "media/codec_settings.h"

#include <QString>

// The ready-made settings for FFmpeg as decoder and encoder: the same parameters everywhere, the
// program wherever it is installed.

// The ffmpeg found on PATH, else "/usr/bin/ffmpeg".
QString systemFfmpeg();

// The decoder writes WAV to standard output ("pipe:1"); the external decoder is switched on. The
// working folder stays as it is.
void applyFfmpegDecoderPreset(CodecSettings& settings, const QString& ffmpeg);
// Every encoder key: the program, its parameters, the offered formats and the value lists.
void applyFfmpegEncoderPreset(CodecSettings& settings, const QString& ffmpeg);

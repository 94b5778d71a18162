#pragma once

#include "media/codec_settings.h"

// The decoder and encoder settings of the settings file (the file is not created when missing).
// When the part a command needs has no program yet, the FFmpeg preset stands in for it, and a line
// on stderr says so.
enum class CodecPart { Decoder, Encoder };
CodecSettings cliCodecSettings(CodecPart needed);
// The settings as the settings file holds them, without a stand-in.
CodecSettings storedCodecSettings();

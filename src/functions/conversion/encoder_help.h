#pragma once

#include "media/codec_settings.h"

#include <QString>

// The encoder's own help: the encoder run with its help parameter, what it printed kept in
// "helpfile.txt" in the program's temporary folder for the text viewer. The file's path; empty
// after a warning when the encoder could not be run (its error output is shown).
inline constexpr int encoderHelpTimeoutMs = 60000;
QString writeEncoderHelp(const CodecSettings& settings, int timeoutMs = encoderHelpTimeoutMs);

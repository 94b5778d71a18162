#pragma once

#include "functions/conversion/conversion_options.h"
#include "media/codec_settings.h"

#include <QString>

#include <optional>

// The encoder's command template of a conversion: the program, the fixed and the input part, every
// switched-on option with its value, the free parameters and the output part, each followed by a
// blank. "%i" and "%o" stay in it; each file's run splits it into arguments first and only then puts
// the file names in. Nothing (after a warning) when a choice is missing.
std::optional<QString> kommando_bauen(const CodecSettings& settings, const ConversionOptions& options);

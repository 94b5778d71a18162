#pragma once

#include "functions/conversion/conversion_output.h"

#include <QString>

// The conversion of one file by the external encoder.

inline constexpr int encoderTimeoutMs = 900000;  // 15 minutes

struct ConversionJob {
    QString format;           // the output's extension
    QString outDir;           // empty: next to the source
    QString commandTemplate;  // from kommando_bauen
    int timeoutMs = encoderTimeoutMs;
};

struct FileConversion {
    QString output;   // the file now in place; empty when none was made
    QString meldung;  // for the log; empty when nothing needs saying
};

// Where the input's output goes: its name reserved in names, or a reason to skip it (meldung, no output).
FileConversion plannedOutput(const ConversionJob& job, const QString& input, OutputNames& names);

// Runs the encoder once for the input. The template is split into arguments, then "%i" becomes the
// input and "%o" a new name in a private folder beside the output, so the encoder can neither
// overwrite a file nor leave a part of one: only a complete output is renamed into place, and never
// over an existing file. The source is only read by the encoder. On time-out the encoder and every
// process it started are killed.
FileConversion convertFile(const ConversionJob& job, const QString& input, OutputNames& names);

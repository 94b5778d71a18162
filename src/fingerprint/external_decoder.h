#pragma once

#include "fingerprint/sample_sink.h"

#include <QString>

// The user's external decoder program (its command, "%i" for the media file, "%o" for the output).
// The command is split into arguments first and the names put inside them, so a file name always
// stays one argument; no shell is involved.

inline constexpr int externalDecoderTimeoutMs = 60000;

// Pipe mode: "%o" becomes pipeOutParam and the program writes a PCM WAV stream to its standard
// output, which is walked while it arrives (from the data chunk on). Once the sink needs nothing
// more the pipe is closed; the program's end by a broken pipe then counts as success. On failure
// error holds the program's error output (lines joined by spaces) or the reason.
bool decodeThroughPipe(const QString& command, const QString& pipeOutParam, const QString& file, SampleSink& sink,
                       QString& error, int timeoutMs = externalDecoderTimeoutMs);

// File mode: the program writes a WAV file to output. True when it ran successfully.
bool decodeToFile(const QString& command, const QString& file, const QString& output, QString& error,
                  int timeoutMs = externalDecoderTimeoutMs);

#pragma once

#include "media/codec_settings.h"
#include "media/header_info.h"
#include "platform/notifier.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include <vector>

// The external audio decoder: how it is called and whether what it wrote is usable PCM WAV. The
// fingerprints decode through it; the settings dialog and the command line test it.

// The decoder's arguments for one file: the configured command split into arguments first, then
// "%i" and "%o" (any case) replaced inside them, so a file name always stays one argument.
QStringList decoderArguments(const QString& command, const QString& input, const QString& output);

// What the decoder wrote, seen through its WAV header.
enum class DecodedWavKind { Unreadable, Pcm, OtherFormat };
struct DecodedWav {
    DecodedWavKind kind = DecodedWavKind::Unreadable;
    quint16 formatTag = 0;  // WAVE_FORMAT_EXTENSIBLE with a standard sub-format counts as the sub-format
    RHeaderinf header;
};
// From the device's current position (a file, or the captured standard output).
DecodedWav inspectDecodedWav(QIODevice& stream);
DecodedWav inspectDecodedWavFile(const QString& path);

// The test of the decoder settings with one media file, in the mode the settings select: the file
// mode lets the decoder write "TestOut.Wav" into a private folder inside the working folder (the
// system's temporary folder when none is set) and removes it afterwards; the pipe mode reads the
// WAV from its standard output. The messages say what happened, in the order they are shown.
inline constexpr int decoderTestTimeoutMs = 60000;
inline QString noDecoderText()
{
    return QCoreApplication::translate("DecoderCheck", "Kein externer Decoder konfiguriert");
}
struct DecoderTestResult {
    bool pcm = false;  // the decoder produced PCM
    std::vector<Message> messages;
};
DecoderTestResult testDecoder(const CodecSettings& settings, const QString& mediaFile,
                              int timeoutMs = decoderTestTimeoutMs);

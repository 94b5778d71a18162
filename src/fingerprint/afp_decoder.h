#pragma once

#include "fingerprint/afp.h"
#include "fingerprint/afp_extraction.h"
#include "fingerprint/sample_sink.h"

#include <QString>

#include <memory>

class TMpegDecoder;

// How audio that is no plain PCM WAV is decoded: inside the program, or by the user's external
// decoder writing a WAV file or a WAV stream on its standard output.
enum RAfpDecodertype { dtACM = 0, dtExtFile = 1, dtExtPipe = 2 };

// Turns one media file into a fingerprint. Plain PCM WAV (8/16 bits) is always read directly;
// other audio goes through the decoder type's path; pictures (when enabled) are read with Qt.
// Every path delivers the samples from the start of the audio data, never header bytes.
//
// One per worker thread: it keeps its decoder handle and buffers from file to file, and no state
// passes from one file to the next.
class TAFPDecoder {
public:
    TAFPDecoder();
    ~TAFPDecoder();
    TAFPDecoder(const TAFPDecoder&) = delete;
    TAFPDecoder& operator=(const TAFPDecoder&) = delete;

    void Init();  // clears LastError and the working data

    // The fingerprint of datei. False when there is none: LastError then holds the reason, or is
    // empty when the file is of a kind not fingerprinted (MIDI, pictures while disabled, a picture
    // with too little detail). The reasons: "pcm decode error", "acm decode init error",
    // "ext decode error (filemode,decode)", "ext decode error (filemode,pcmread)",
    // "ext decode error (pipemode)", "invalid FDecodertype", "decode result fehler (length)",
    // "img decode error", or the text of a failure to open the file.
    bool AFPDecode(const QString& datei, RAFP& resafp);

    // Only the decoding of AFPDecode: the audio samples of datei go to sink, by the same path.
    // False with LastError as above.
    bool DecodeSamples(const QString& datei, SampleSink& sink);

    RAfpDecodertype Decodertype() const { return FDecodertype; }
    void setDecodertype(RAfpDecodertype type) { FDecodertype = type; }
    // The external decoder: its command ("%i" the media file, "%o" the output), the "%o" of the
    // pipe mode (e.g. "pipe:1") and the folder of the file mode's output (the system's temporary
    // folder when empty or missing).
    const QString& ExtDecodercmd() const { return FExtDecodercmd; }
    void setExtDecodercmd(const QString& command) { FExtDecodercmd = command; }
    const QString& ExtDecoderPipeOutParam() const { return FExtDecoderPipeOutParam; }
    void setExtDecoderPipeOutParam(const QString& param) { FExtDecoderPipeOutParam = param; }
    const QString& TempDir() const { return FTempDir; }
    void setTempDir(const QString& folder) { FTempDir = folder; }
    // Pictures are fingerprinted only when enabled (off after construction).
    bool ImagesEnabled() const { return FImagesEnabled; }
    void setImagesEnabled(bool on) { FImagesEnabled = on; }
    const QString& LastError() const { return Flasterror; }

private:
    void decodeAudio(const QString& datei, SampleSink& sink, QString& tempFile);
    void decodeBuiltin(const QString& datei, SampleSink& sink);
    void decodeImage(const QString& datei, RAFP& resafp);
    QString temporaryWavName() const;

    QString Flasterror;
    RAfpDecodertype FDecodertype = dtACM;
    QString FExtDecodercmd;
    QString FExtDecoderPipeOutParam;
    QString FTempDir;
    bool FImagesEnabled = false;
    std::unique_ptr<TMpegDecoder> FMpegDecoder;
    TAfpExtraction FAFPDecoderData;
};

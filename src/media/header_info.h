#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

// What the header readers found out about one media file's audio stream. A default-constructed
// record is the reset state every read starts from.

enum RHeaderInfFormat : std::uint8_t {
    HIF_UNKNOWN = 0,
    HIF_MPEG = 1,
    HIF_FLAC = 2,
    HIF_WAV = 3,
};

// The four bytes of an MPEG frame header as they stand in the file.
using RFrameHeaderBuf = std::array<std::uint8_t, 4>;

struct RHeaderInfMpeg {
    qint64 headerposfirst = -1;  // file offset of the first accepted frame header; -1: none
    RFrameHeaderBuf headerbuffirst{};
    RFrameHeaderBuf headerbuflastread{};
    qint64 headerreadcount = 0;  // accepted headers
    qint32 framegr = 0;          // frame length in bytes; -1 after a VBR or full-scan evaluation
    double framezeit = 0.0;      // frame duration in seconds; -1 after a VBR or full-scan evaluation
    QString vers;                // "1", "2" or "2.5"
    qint32 layer = 0;
    bool prot = false;        // a CRC follows the header (protection bit 0)
    qint32 bitrate = 0;       // kbit/s
    qint32 samplingrate = 0;  // Hz
    bool padding = false;
    bool privatebit = false;
    qint32 channels = 0;
    QString channelmode;
    QString modeextension;
    bool copyright = false;
    bool original = false;
    QString emphasis;
};

struct RHeaderInfFLAC {
    qint64 datapos = 0;  // file offset of the first audio frame
    qint32 minBlockSize = 0;
    qint32 maxBlockSize = 0;
    qint32 minFrameSize = 0;
    qint32 maxFrameSize = 0;
    qint32 samlingRate = 0;  // Hz
    qint32 channels = 0;
    qint32 bitsPerSample = 0;
    qint64 totalNumberOfSamples = 0;
    std::array<std::uint8_t, 16> md5AudioData{};
};

struct tWAVEFORMATEX {
    quint16 wFormatTag = 0;
    quint16 nChannels = 0;
    quint32 nSamplesPerSec = 0;
    quint32 nAvgBytesPerSec = 0;
    quint16 nBlockAlign = 0;
    quint16 wBitsPerSample = 0;
    quint16 cbSize = 0;
};

constexpr quint16 WAVE_FORMAT_PCM = 0x0001;
constexpr quint16 WAVE_FORMAT_EXTENSIBLE = 0xFFFE;

struct RHeaderInfWav {
    qint64 datapos = 0;  // offset of the first byte of the data chunk's payload
    tWAVEFORMATEX WaveFormatEx;
};

struct RHeaderinf {
    RHeaderInfFormat Format = HIF_UNKNOWN;
    bool FormatReadOk = false;  // the reader recognised the file and filled its sub-record
    double TimeSec = 0.0;
    bool isScan = false;  // a full frame scan was requested
    bool isVBR = false;
    RHeaderInfMpeg Mpeg;
    RHeaderInfFLAC Flac;
    RHeaderInfWav Wave;
};

// The start of every reader: the format it reads, and nothing read yet.
inline void beginHeaderRead(RHeaderinf& Headerinf, RHeaderInfFormat format)
{
    Headerinf.Format = format;
    Headerinf.FormatReadOk = false;
    Headerinf.TimeSec = 0;
    Headerinf.isScan = false;
    Headerinf.isVBR = false;
}

// Progress of a long read ("Framescan: 35%"); may be empty.
using PcbStatus = std::function<void(const QString& Status)>;

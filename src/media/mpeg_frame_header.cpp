/*
 * Decodes the four bytes of an MPEG audio frame header into RHeaderInfMpeg: version, layer,
 * protection, bitrate, sampling rate, channel mode and flags, then frame length and duration.
 * DecodeFrameHeader rejects bad sync and reserved values before it looks up any table. The helpers
 * read fields it has already set, so layer, version, bitrate, sampling rate and padding must be
 * filled before frameLength runs.
 */
#include "media/media_info_mp3.h"

namespace {
// kbit/s by bitrate index 0-14; index 0 is free format.
constexpr int bitratesV1[3][15] = {
    {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},  // layer I
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},     // layer II
    {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},      // layer III
};
constexpr int bitratesV2[2][15] = {
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},  // layer I
    {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},       // layers II and III
};

// layer is 1 to 3 and index 0 to 14, as DecodeFrameHeader ensures; versions 2 and 2.5 share one
// table, and layers II and III share one row.
int bitrate(bool version1, int layer, int index)
{
    if (version1)
        return bitratesV1[layer - 1][index];
    return bitratesV2[layer == 1 ? 0 : 1][index];
}

int samplingRate(const QString& version, int index)
{
    constexpr int rates[3] = {44100, 48000, 32000};
    const int divisor = version == QLatin1String("1") ? 1 : version == QLatin1String("2") ? 2 : 4;
    return rates[index] / divisor;
}

int frameLength(const RHeaderInfMpeg& mpeg)
{
    const int padding = mpeg.padding ? 1 : 0;
    if (mpeg.layer == 1)
        return (12000 * mpeg.bitrate / mpeg.samplingrate + padding) * 4;
    if (mpeg.layer == 2 || mpeg.vers == QLatin1String("1"))
        return 144000 * mpeg.bitrate / mpeg.samplingrate + padding;
    return 72000 * mpeg.bitrate / mpeg.samplingrate + padding;
}
}  // namespace

bool TMediaInfoMP3::DecodeFrameHeader(const RFrameHeaderBuf& header, RHeaderInfMpeg& mpeg)
{
    const auto [b0, b1, b2, b3] = header;
    // Eleven sync bits must be set: all of byte 0 and the top three of byte 1.
    if ((b0 | b1 | b2 | b3) == 0 || b0 != 0xFF || (b1 & 0xE0) != 0xE0)
        return false;

    switch ((b1 >> 3) & 3) {
        case 0:
            mpeg.vers = QStringLiteral("2.5");
            break;
        case 2:
            mpeg.vers = QStringLiteral("2");
            break;
        case 3:
            mpeg.vers = QStringLiteral("1");
            break;
        default:
            return false;
    }
    const int layerBits = (b1 >> 1) & 3;
    if (layerBits == 0)
        return false;
    // Layer bits 3, 2 and 1 give layers I, II and III.
    mpeg.layer = 4 - layerBits;
    mpeg.prot = (b1 & 1) == 0;

    const int bitrateIndex = b2 >> 4;
    if (bitrateIndex == 15)
        return false;
    mpeg.bitrate = bitrate(mpeg.vers == QLatin1String("1"), mpeg.layer, bitrateIndex);
    const int rateIndex = (b2 >> 2) & 3;
    if (rateIndex == 3)
        return false;
    mpeg.samplingrate = samplingRate(mpeg.vers, rateIndex);
    mpeg.padding = (b2 & 2) != 0;
    mpeg.privatebit = (b2 & 1) != 0;

    static const QString channelModes[4] = {QStringLiteral("Stereo"), QStringLiteral("Joint stereo"),
                                            QStringLiteral("Dual channel"), QStringLiteral("Single channel")};
    const int mode = b3 >> 6;
    mpeg.channelmode = channelModes[mode];
    mpeg.channels = mode == 3 ? 1 : 2;
    static const QString bandExtensions[4] = {QStringLiteral("bands 4 - 31"), QStringLiteral("bands 8 - 31"),
                                              QStringLiteral("bands 12 - 31"), QStringLiteral("bands 16 - 31")};
    static const QString layer3Extensions[4] = {QStringLiteral("-"), QStringLiteral("Intensity stereo"),
                                                QStringLiteral("MS stereo"), QStringLiteral("MS+Intensity stereo")};
    const int extension = (b3 >> 4) & 3;
    mpeg.modeextension = mpeg.layer == 3 ? layer3Extensions[extension] : bandExtensions[extension];
    mpeg.copyright = (b3 & 8) != 0;
    mpeg.original = (b3 & 4) != 0;
    static const QString emphases[4] = {QStringLiteral("-"), QStringLiteral("50/12 ms"), QStringLiteral("reversed"),
                                        QStringLiteral("CCIT J.17")};
    mpeg.emphasis = emphases[b3 & 3];

    // Free format (bitrate index 0) leaves framegr and framezeit as they were. framezeit is in
    // seconds: 417 bytes at 128 kbit/s give 417 / 128000 * 8, about 0.026 s.
    if (mpeg.bitrate > 0 && mpeg.samplingrate > 0) {
        mpeg.framegr = frameLength(mpeg);
        mpeg.framezeit = mpeg.framegr / (mpeg.bitrate * 1000.0) * 8;
    }
    return true;
}

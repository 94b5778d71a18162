#pragma once

#include "fingerprint/afp.h"

#include <QByteArray>

// Values of 0..127 packed into 7 bits each: 2 bytes value count (little-endian), then the values'
// low 7 bits as one bit stream, least significant bit first (value k in stream bits 7k..7k+6,
// byte j holding stream bits 8j..8j+7). At most 65,535 values.
class TBitStream7 {
public:
    TBitStream7() = delete;

    static constexpr int DataOffset = 2;
    static constexpr int maxValues = 65535;

    // Raises std::runtime_error "TBitStream7 Encode() max 65535" for more values.
    static QByteArray Encode(const RAFPValArray& RawData);
    // False when the bytes are too few for the count they give.
    static bool Decode(const QByteArray& EncData, RAFPValArray& values);
    static qsizetype encodedSize(qsizetype count) { return DataOffset + (7 * count + 7) / 8; }
};

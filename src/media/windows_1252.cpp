/*
 * Converts between Windows-1252 bytes and text one unit at a time, through a 32-entry table for
 * bytes 80 to 9F; every other byte maps to the character with the same number.
 */
#include "media/windows_1252.h"

#include <array>

namespace {
// Bytes 80-9F; every other byte is the character with its own number.
constexpr std::array<char16_t, 32> upperControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t decodeByte(quint8 byte)
{
    return byte >= 0x80 && byte <= 0x9F ? upperControlRange[byte - 0x80] : char16_t{byte};
}

int encodeChar(char16_t c)
{
    // Characters below 80 and from A0 to FF are their own byte; any other character is searched
    // for in the table and gives -1 when it is not there.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (size_t i = 0; i < upperControlRange.size(); ++i)
        if (upperControlRange[i] == c)
            return static_cast<int>(0x80 + i);
    return -1;
}
}  // namespace

QString DecodeWindows1252(QByteArrayView bytes)
{
    // There is one character per byte, so every position of the uninitialized string is
    // overwritten.
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        text[i] = QChar(decodeByte(static_cast<quint8>(bytes[i])));
    return text;
}

QByteArray EncodeWindows1252(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;  // one substitute for the whole pair
        // A high surrogate, like any other unit outside the code page, encodes as -1 and so
        // becomes '?'.
        const int byte = encodeChar(c.unicode());
        bytes += byte < 0 ? '?' : static_cast<char>(byte);
    }
    return bytes;
}

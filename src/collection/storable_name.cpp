/*
 * Decides whether a file name, given as raw UTF-8 bytes or as a QString, holds only characters the
 * file list can store, and renders any name readable for the log. The byte check skips eight bytes
 * at a time while all are printable ASCII. Otherwise it decodes one UTF-8 sequence at a time. Any
 * invalid sequence, any C0 or C1 control, DEL or '¡' rejects the name at once.
 */
#include "collection/storable_name.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdint>
#include <cstring>

namespace {
constexpr char32_t kInvertedExclamationMark = 0xA1;

bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// Decodes the sequence that starts at text[at]; 0 when it is not valid UTF-8 (overlong forms,
// surrogates and values above U+10FFFF included).
std::size_t decodeUtf8(std::string_view text, std::size_t at, char32_t& c)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length;
    char32_t minimum;
    if (lead < 0x80) {
        c = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, minimum = 0x80, c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, minimum = 0x800, c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, minimum = 0x10000, c = lead & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is invalid.
    if (at + length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
        c = (c << 6) | (byte(at + i) & 0x3F);
    }
    // Overlong forms fail the per-length minimum: C0 80 decodes to 0, which is below 0x80, so it
    // is refused.
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return 0;
    return length;
}

QString hexByte(unsigned char b)
{
    // Always two uppercase hex digits: byte 0x0A gives "\x0A".
    return QStringLiteral("\\x") + QString::number(b, 16).toUpper().rightJustified(2, QLatin1Char('0'));
}

// True when none of the eight bytes is a control character, DEL or a byte of a multi-byte sequence.
bool isPrintableAscii8(std::uint64_t w)
{
    constexpr std::uint64_t ones = 0x0101010101010101ULL;
    constexpr std::uint64_t highs = 0x8080808080808080ULL;
    // Sets the high bit of every byte below 0x20. A borrow can falsely mark another byte only when
    // some byte really is below 0x20, so the answer for the whole word stays exact.
    const std::uint64_t below20 = (w - 0x20 * ones) & ~w;
    const std::uint64_t x7f = w ^ (0x7F * ones);
    // A byte equal to 0x7F turns into zero in x7f, and this marks the zero bytes in the same way.
    const std::uint64_t is7f = (x7f - ones) & ~x7f;
    // The word's own high bits catch bytes from 0x80 on, which are the bytes of multi-byte
    // sequences.
    return ((w | below20 | is7f) & highs) == 0;
}
}  // namespace

bool isStorableName(std::string_view utf8)
{
    for (std::size_t at = 0; at < utf8.size();) {
        std::uint64_t word;
        if (at + sizeof word <= utf8.size()) {
            // memcpy reads the eight bytes whatever their alignment.
            std::memcpy(&word, utf8.data() + at, sizeof word);
            if (isPrintableAscii8(word)) {
                at += sizeof word;
                continue;
            }
        }
        const auto b = static_cast<unsigned char>(utf8[at]);
        if (b >= 0x20 && b < 0x7F) {  // the common case: printable ASCII
            ++at;
            continue;
        }
        char32_t c;
        const std::size_t length = decodeUtf8(utf8, at, c);
        if (length == 0 || isControl(c) || c == kInvertedExclamationMark)
            return false;
        at += length;
    }
    return true;
}

bool isStorableName(const QString& name)
{
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        // A complete surrogate pair is one character beyond the BMP and is allowed; a lone
        // surrogate is refused below.
        if (c.isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        if (c.isSurrogate() || isControl(c.unicode()) || c.unicode() == kInvertedExclamationMark)
            return false;
    }
    return true;
}

QString printableName(std::string_view utf8)
{
    QString text;
    for (std::size_t at = 0; at < utf8.size();) {
        char32_t c;
        const std::size_t length = decodeUtf8(utf8, at, c);
        // An invalid or control byte is escaped alone, and decoding resumes at the next byte. The
        // C1 control C2 85 becomes "\xC2" and then "\x85", because 85 alone is not valid.
        if (length == 0 || isControl(c)) {
            text += hexByte(static_cast<unsigned char>(utf8[at]));
            ++at;
        } else {
            text += QString::fromUtf8(utf8.data() + at, static_cast<qsizetype>(length));
            at += length;
        }
    }
    return text;
}

QString unstorableNameLogLine(const QString& printableFileName, const QString& folder)
{
    return QCoreApplication::translate(
               "StorableName",
               "Hinweis: \"%1\" in \"%2\" wird nicht erfasst (Name mit Steuerzeichen, '¡' oder ungültigem UTF-8)")
        .arg(printableFileName, folder);
}

QString unstorableNamesMessage(const QStringList& printableNames)
{
    return QCoreApplication::translate(
               "StorableName",
               "Folgende Dateien werden nicht erfasst, weil ihr Name Steuerzeichen, '¡' oder ungültiges UTF-8 "
               "enthält:")
        + QStringLiteral("\n\r") + printableNames.join(QStringLiteral("\n\r"));
}

/*
 * Decodes the bodies of single ID3v2 frames into text lists, URLs, comments, pictures, ratings and
 * positions. cutString splits a body at terminators whose width unitOf takes from the encoding
 * byte. decodeString then turns each piece into text through BytesToString, passing the UTF-16
 * byte order from one string of a list to the next. The public parsers check encoding bytes,
 * lengths and terminators, and return nullopt when a body lacks that structure. The With...
 * functions rebuild a body with one value replaced. GenreOfContentType rewrites TCON references
 * through the ID3v1 genre list.
 */
#include "media/id3v2_frames.h"

#include "media/code_pages.h"
#include "media/id3v1_genres.h"
#include "media/tag_text.h"

#include <QStringList>
#include <QtEndian>

#include <algorithm>

namespace {
// The two UTF-16 byte-order marks, always compared as two-byte views because each array also holds
// a trailing zero.
constexpr char utf16le[] = "\xFF\xFE";
constexpr char utf16be[] = "\xFE\xFF";

bool startsWithUtf16Mark(QByteArrayView bytes)
{
    return bytes.startsWith(QByteArrayView(utf16le, 2)) || bytes.startsWith(QByteArrayView(utf16be, 2));
}

// Bytes per character of an encoding, as far as finding a string's terminator goes.
int unitOf(int encoding, QByteArrayView bytes)
{
    if (encoding == 1 || encoding == 2)
        return 2;
    // An encoding-0 body that begins with a UTF-16 mark is cut at double-zero terminators, since
    // single zero bytes occur inside its characters.
    return encoding == 0 && startsWithUtf16Mark(bytes) ? 2 : 1;
}

struct StringCut {
    QByteArrayView text;
    QByteArrayView rest;  // after the terminator
    // False when no terminator was found; text is then the whole input and rest is empty.
    bool terminated = false;
};

StringCut cutString(QByteArrayView bytes, int unit)
{
    if (unit == 1) {
        const qsizetype zero = bytes.indexOf('\0');
        if (zero < 0)
            return {bytes, {}, false};
        return {bytes.first(zero), bytes.sliced(zero + 1), true};
    }
    // Only zero pairs at even offsets count. In 41 00 00 42 00 00 the pair at offsets 1-2
    // straddles two characters and is skipped, so the cut falls at offset 4 and rest starts at 6.
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        if (bytes[i] == 0 && bytes[i + 1] == 0)
            return {bytes.first(i), bytes.sliced(i + 2), true};
    return {bytes, {}, false};
}

// One string. UTF-16 strings after the first may lack their byte-order mark: they take the order
// of the one before.
QString decodeString(QByteArrayView bytes, int encoding, bool& bigEndian)
{
    switch (encoding) {
        case 1:
            if (bytes.startsWith(QByteArrayView(utf16le, 2)) || bytes.startsWith(QByteArrayView(utf16be, 2))) {
                // Without a mark, bigEndian keeps the value left by the previous string of the
                // list, or false for the first string.
                bigEndian = bytes.startsWith(QByteArrayView(utf16be, 2));
                bytes = bytes.sliced(2);
            }
            return BytesToString(bytes, bigEndian ? cp_utf16be : cp_utf16le);
        case 2:
            return BytesToString(bytes, cp_utf16be);
        case 3: {
            QString text = BytesToString(bytes, cp_utf8);
            // A UTF-8 byte-order mark decodes to U+FEFF and is dropped here.
            if (text.startsWith(QChar(0xFEFF)))
                text.remove(0, 1);
            return text;
        }
        default:
            return BytesToString(bytes, cp_ansi);  // a byte-order mark is honoured
    }
}

QString decodeFirstString(QByteArrayView bytes, int encoding)
{
    bool bigEndian = false;
    // Only the text before the first terminator is used; an unterminated body is taken whole.
    return TrimTagText(decodeString(cutString(bytes, unitOf(encoding, bytes)).text, encoding, bigEndian));
}

// Every string of the bytes (2.4 keeps lists that way); before 2.4 only the first counts: what
// follows a terminator is to be ignored.
QStringList decodeStringList(QByteArrayView bytes, int encoding, bool allStrings)
{
    if (!allStrings) {
        const QString text = decodeFirstString(bytes, encoding);
        return text.isEmpty() ? QStringList() : QStringList{text};
    }
    const int unit = unitOf(encoding, bytes);
    QStringList parts;
    bool bigEndian = false;
    // Empty pieces are dropped, and the loop ends at the last terminator. For example, "A\0\0B"
    // gives the cuts "A", "" and the unterminated "B", which yields ["A", "B"].
    for (;;) {
        const StringCut cut = cutString(bytes, unit);
        if (const QString part = TrimTagText(decodeString(cut.text, encoding, bigEndian)); !part.isEmpty())
            parts << part;
        if (!cut.terminated || cut.rest.isEmpty())
            break;
        bytes = cut.rest;
    }
    return parts;
}

QString decodeStrings(QByteArrayView bytes, int encoding, bool allStrings)
{
    return decodeStringList(bytes, encoding, allStrings).join(QLatin1Char('/'));
}

// The only valid encoding bytes are 0 through 3.
bool isEncoding(char byte) { return byte >= 0 && byte <= 3; }

QString latin1UpToTerminator(QByteArrayView bytes) { return QString::fromLatin1(cutString(bytes, 1).text); }

// A genre reference: a number (its name, or empty when the list has none), "RX" or "CR"; nothing
// for any other text.
std::optional<QString> genreOfReference(const QString& reference)
{
    if (reference == QLatin1String("RX"))
        return QStringLiteral("Remix");
    if (reference == QLatin1String("CR"))
        return QStringLiteral("Cover");
    // Only one to three ASCII digits qualify, so "017" is a reference and "1234" is not.
    const bool digits = !reference.isEmpty() && reference.size() <= 3
        && std::all_of(reference.begin(), reference.end(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
    if (!digits)
        return std::nullopt;
    // Numbers from 148 to 999 give an empty name, which callers treat as an unknown number.
    return Id3v1GenreName(reference.toInt());
}

}  // namespace

QStringList DecodeId3TextList(QByteArrayView body, bool allStrings)
{
    if (body.isEmpty())
        return {};
    if (!isEncoding(body[0]))
        return decodeStringList(body, 0, allStrings);  // no encoding byte
    return decodeStringList(body.sliced(1), body[0], allStrings);
}

QString DecodeId3TextBody(QByteArrayView body, bool allStrings)
{
    return DecodeId3TextList(body, allStrings).join(QLatin1Char('/'));
}

QString DecodeId3UrlBody(QByteArrayView body)
{
    if (startsWithUtf16Mark(body))
        return decodeFirstString(body, 1);
    return TrimTagText(latin1UpToTerminator(body));
}

std::optional<RId3Comment> ParseCommentBody(QByteArrayView body, bool allStrings)
{
    // At least the encoding byte and the three language bytes must be present.
    if (body.size() < 4 || !isEncoding(body[0]))
        return std::nullopt;
    const int encoding = body[0];
    RId3Comment comment;
    comment.language = body.sliced(1, 3).toByteArray();
    QByteArrayView rest = body.sliced(4);
    // Older versions of this program ended an empty UTF-16 description with a single zero byte.
    if (encoding == 1 && rest.size() >= 3 && rest[0] == 0 && startsWithUtf16Mark(rest.sliced(1))) {
        // The text begins at the mark after the lone zero, and the description stays empty.
        comment.text = decodeStrings(rest.sliced(1), encoding, allStrings);
        return comment;
    }
    const StringCut description = cutString(rest, unitOf(encoding, rest));
    // Without the description's terminator the text cannot be located, so the whole frame is
    // rejected.
    if (!description.terminated)
        return std::nullopt;
    bool bigEndian = false;
    comment.description = TrimTagText(decodeString(description.text, encoding, bigEndian));
    // The text's strings start again with little-endian order; they do not take the byte order of
    // the description.
    comment.text = decodeStrings(description.rest, encoding, allStrings);
    return comment;
}

std::optional<QString> ParseUserUrlBody(QByteArrayView body)
{
    if (body.isEmpty() || !isEncoding(body[0]))
        return std::nullopt;
    const QByteArrayView rest = body.sliced(1);
    const StringCut description = cutString(rest, unitOf(body[0], rest));
    if (!description.terminated)
        return std::nullopt;
    return TrimTagText(latin1UpToTerminator(description.rest));
}

QByteArray WithUserUrl(QByteArrayView body, const QString& url)
{
    // The body must hold at least the encoding byte. If the description has no terminator, rest is
    // empty and the URL is appended to the whole body.
    const QByteArrayView rest = body.sliced(1);
    const StringCut description = cutString(rest, unitOf(body[0], rest));
    return body.first(body.size() - description.rest.size()).toByteArray() + url.toLatin1();
}

std::optional<RCover> ParsePictureBody(QByteArrayView body)
{
    if (body.size() < 2)
        return std::nullopt;
    // An unknown encoding byte is read as 0 for the description, but the MIME type still starts
    // after that byte.
    const int encoding = isEncoding(body[0]) ? body[0] : 0;
    const StringCut mimeCut = cutString(body.sliced(1), 1);
    if (!mimeCut.terminated)
        return std::nullopt;
    const QString mime = TrimTagText(QString::fromLatin1(mimeCut.text));
    QByteArrayView rest = mimeCut.rest;
    if (rest.isEmpty())
        return std::nullopt;
    const quint8 type = static_cast<quint8>(rest[0]);
    rest = rest.sliced(1);
    const StringCut description = cutString(rest, unitOf(encoding, rest));
    // A picture with no bytes after the description counts as no picture.
    if (!description.terminated || description.rest.isEmpty())
        return std::nullopt;
    return RCover{type, CoverTypeText(type), description.rest.toByteArray(), mime, body.toByteArray()};
}

std::optional<quint8> ParseOwnPopularimeter(QByteArrayView body)
{
    const StringCut email = cutString(body, 1);
    // Only a frame whose e-mail field is exactly popmOwner, followed by at least the rating byte,
    // is taken.
    if (!email.terminated || email.text != QByteArrayView(popmOwner) || email.rest.isEmpty())
        return std::nullopt;
    return static_cast<quint8>(email.rest[0]);
}

QByteArray WithPopularimeterByte(QByteArrayView body, quint8 byte)
{
    QByteArray changed = body.toByteArray();
    // The rating byte follows the e-mail terminator, at the e-mail length plus 1. The body must
    // have that byte, as ParseOwnPopularimeter requires.
    changed[cutString(body, 1).text.size() + 1] = static_cast<char>(byte);
    return changed;
}

// More than one byte after the e-mail terminator means a counter follows the rating byte.
bool HasPlayCounter(QByteArrayView body) { return cutString(body, 1).rest.size() > 1; }

quint8 PopularimeterByte(qint32 rating)
{
    static constexpr quint8 bytes[] = {0, 1, 64, 128, 196, 255};
    // For example, rating 3 gives 128, and ratings 0 or 6 give 0.
    return rating >= 1 && rating <= 5 ? bytes[rating] : 0;
}

qint32 RatingOfPopularimeter(quint8 byte)
{
    // Reverses PopularimeterByte by searching, so byte 128 gives 3, and bytes such as 100 or 0
    // give 0.
    for (qint32 rating = 1; rating <= 5; ++rating)
        if (PopularimeterByte(rating) == byte)
            return rating;
    return 0;
}

std::optional<qint32> ParsePositionBody(QByteArrayView body)
{
    // Exactly a format byte of 2 followed by four big-endian bytes; any other size or format is
    // rejected.
    if (body.size() != 5 || body[0] != 2)
        return std::nullopt;
    return static_cast<qint32>(qFromBigEndian<quint32>(body.data() + 1));
}

std::optional<ROwnPrivateData> ParseOwnPrivateText(const QString& text)
{
    // The marker fills positions 0 to 6, so the text must reach position 8. For "TRAKSIL¡4¡Jazz"
    // the rating is 4 and the groups are "Jazz"; the characters at 7 and 9 are not checked.
    if (text.size() <= 8 || !text.startsWith(QLatin1String(ownPrivateMarker)))
        return std::nullopt;
    ROwnPrivateData data;
    const QChar digit = text.at(8);
    if (digit >= QLatin1Char('0') && digit <= QLatin1Char('9'))
        data.rating = digit.unicode() - u'0';
    data.groups = text.mid(10);
    return data;
}

QString GenreOfContentType(const QString& text)
{
    if (text.startsWith(QLatin1String("((")))
        return text.mid(1);
    QStringList references;
    QString rest = text;
    while (rest.startsWith(QLatin1Char('('))) {
        const qsizetype close = rest.indexOf(QLatin1Char(')'));
        // close is -1 when no ")" follows; it cannot be 0 because rest starts with "(".
        const std::optional<QString> name = close > 0 ? genreOfReference(rest.mid(1, close - 1)) : std::nullopt;
        if (!name)
            break;
        // A number with no name keeps its parentheses, so "(200)" stays "(200)".
        references << (name->isEmpty() ? rest.left(close + 1) : *name);
        rest = rest.mid(close + 1);
    }
    rest = TrimTagText(rest);
    if (rest.isEmpty())
        return references.join(QLatin1Char('/'));
    if (!references.isEmpty())
        return rest;  // the text refines the numbers
    const std::optional<QString> name = genreOfReference(rest);
    // A bare "17" gives "Rock"; "200" has no name and stays "200"; any other text, such as "Jazz",
    // is returned as it stands.
    return name && !name->isEmpty() ? *name : rest;
}

#include "media/id3v2_frames.h"

#include "media/code_pages.h"
#include "media/id3v1_genres.h"
#include "media/tag_text.h"

#include <QStringList>
#include <QtEndian>

#include <algorithm>

namespace {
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
    return encoding == 0 && startsWithUtf16Mark(bytes) ? 2 : 1;
}

struct StringCut {
    QByteArrayView text;
    QByteArrayView rest;  // after the terminator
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
                bigEndian = bytes.startsWith(QByteArrayView(utf16be, 2));
                bytes = bytes.sliced(2);
            }
            return BytesToString(bytes, bigEndian ? cp_utf16be : cp_utf16le);
        case 2:
            return BytesToString(bytes, cp_utf16be);
        case 3: {
            QString text = BytesToString(bytes, cp_utf8);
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
    return TrimTagText(decodeString(cutString(bytes, unitOf(encoding, bytes)).text, encoding, bigEndian));
}

// Every string of the bytes, joined with "/" (2.4 keeps lists that way); before 2.4 only the first
// counts: what follows a terminator is to be ignored.
QString decodeStrings(QByteArrayView bytes, int encoding, bool allStrings)
{
    if (!allStrings)
        return decodeFirstString(bytes, encoding);
    const int unit = unitOf(encoding, bytes);
    QStringList parts;
    bool bigEndian = false;
    for (;;) {
        const StringCut cut = cutString(bytes, unit);
        if (const QString part = TrimTagText(decodeString(cut.text, encoding, bigEndian)); !part.isEmpty())
            parts << part;
        if (!cut.terminated || cut.rest.isEmpty())
            break;
        bytes = cut.rest;
    }
    return parts.join(QLatin1Char('/'));
}

bool isEncoding(char byte) { return byte >= 0 && byte <= 3; }

QString latin1UpToTerminator(QByteArrayView bytes) { return QString::fromLatin1(cutString(bytes, 1).text); }

QString mimeOfPictureFormat(QByteArrayView format)
{
    const QString name = TrimTagText(latin1UpToTerminator(format)).toLower();
    if (name == QLatin1String("jpg"))
        return QStringLiteral("image/jpeg");
    return name.isEmpty() ? QString() : QStringLiteral("image/") + name;
}
}  // namespace

QString DecodeId3TextBody(QByteArrayView body, bool allStrings)
{
    if (body.isEmpty())
        return {};
    if (!isEncoding(body[0]))
        return decodeStrings(body, 0, allStrings);  // no encoding byte
    return decodeStrings(body.sliced(1), body[0], allStrings);
}

QString DecodeId3UrlBody(QByteArrayView body)
{
    if (startsWithUtf16Mark(body))
        return decodeFirstString(body, 1);
    return TrimTagText(latin1UpToTerminator(body));
}

std::optional<RId3Comment> ParseCommentBody(QByteArrayView body, bool allStrings)
{
    if (body.size() < 4 || !isEncoding(body[0]))
        return std::nullopt;
    const int encoding = body[0];
    RId3Comment comment;
    QByteArrayView rest = body.sliced(4);
    // Older versions of this program ended an empty UTF-16 description with a single zero byte.
    if (encoding == 1 && rest.size() >= 3 && rest[0] == 0 && startsWithUtf16Mark(rest.sliced(1))) {
        comment.text = decodeStrings(rest.sliced(1), encoding, allStrings);
        return comment;
    }
    const StringCut description = cutString(rest, unitOf(encoding, rest));
    if (!description.terminated)
        return std::nullopt;
    bool bigEndian = false;
    comment.description = TrimTagText(decodeString(description.text, encoding, bigEndian));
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

std::optional<RCover> ParsePictureBody(QByteArrayView body, bool v22)
{
    if (body.size() < 2)
        return std::nullopt;
    const int encoding = isEncoding(body[0]) ? body[0] : 0;
    QByteArrayView rest = body.sliced(1);
    QString mime;
    if (v22) {
        if (rest.size() < 3)
            return std::nullopt;
        mime = mimeOfPictureFormat(rest.first(3));
        rest = rest.sliced(3);
    } else {
        const StringCut mimeCut = cutString(rest, 1);
        if (!mimeCut.terminated)
            return std::nullopt;
        mime = TrimTagText(QString::fromLatin1(mimeCut.text));
        rest = mimeCut.rest;
    }
    if (rest.isEmpty())
        return std::nullopt;
    const quint8 type = static_cast<quint8>(rest[0]);
    rest = rest.sliced(1);
    const StringCut description = cutString(rest, unitOf(encoding, rest));
    if (!description.terminated || description.rest.isEmpty())
        return std::nullopt;
    return RCover{type, CoverTypeText(type), description.rest.toByteArray(), mime};
}

std::optional<quint8> ParseOwnPopularimeter(QByteArrayView body)
{
    const StringCut email = cutString(body, 1);
    if (!email.terminated || email.text != QByteArrayView(popmOwner) || email.rest.isEmpty())
        return std::nullopt;
    return static_cast<quint8>(email.rest[0]);
}

quint8 PopularimeterByte(qint32 rating)
{
    static constexpr quint8 bytes[] = {0, 1, 64, 128, 196, 255};
    return rating >= 1 && rating <= 5 ? bytes[rating] : 0;
}

qint32 RatingOfPopularimeter(quint8 byte)
{
    for (qint32 rating = 1; rating <= 5; ++rating)
        if (PopularimeterByte(rating) == byte)
            return rating;
    return 0;
}

std::optional<qint32> ParsePositionBody(QByteArrayView body)
{
    if (body.size() != 5 || body[0] != 2)
        return std::nullopt;
    return static_cast<qint32>(qFromBigEndian<quint32>(body.data() + 1));
}

std::optional<ROwnPrivateData> ParseOwnPrivateText(const QString& text)
{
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
    if (text.size() > 3 && text.startsWith(QLatin1Char('(')) && text.endsWith(QLatin1Char(')'))) {
        const QString number = text.mid(1, text.size() - 2);
        const bool digits = std::all_of(number.begin(), number.end(),
                                        [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
        if (digits && number.size() <= 3 && number.toInt() <= 147)
            return Id3v1GenreName(number.toInt());
    }
    // "(12)(17)Rock" loses one reference after the other, so that the genre read is the genre that
    // will be read again after a save.
    const qsizetype close = text.indexOf(QLatin1Char(')'));
    if (text.startsWith(QLatin1Char('(')) && !text.endsWith(QLatin1Char(')')) && close > 0)
        return GenreOfContentType(TrimTagText(text.mid(close + 1)));
    return text;
}

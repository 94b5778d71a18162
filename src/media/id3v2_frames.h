#pragma once

#include "media/advanced_tag_records.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

// The bodies of the ID3v2 frames the program maps, decoded. Pure functions over one frame body.

// The text of a text frame: the first byte names the encoding (0 ISO-8859-1 read as the ANSI code
// page, 1 UTF-16 with byte-order mark, 2 UTF-16BE, 3 UTF-8); any other first byte means the body
// has no encoding byte and is read whole. A leading byte-order mark is honoured in every case.
// The result is trimmed. allStrings (2.4) joins the strings of a list with "/"; before 2.4 a
// terminator ends the text and whatever follows it is ignored.
QString DecodeId3TextBody(QByteArrayView body, bool allStrings);

// The URL of a URL frame (WOAR ...): no encoding byte, ISO-8859-1 (a byte-order mark is honoured,
// as older files of this program wrote UTF-16 there), up to its terminator, trimmed.
QString DecodeId3UrlBody(QByteArrayView body);

// COMM (and COM of 2.2): the description and the text (the language is not kept).
struct RId3Comment {
    QString description;
    QString text;
};
std::optional<RId3Comment> ParseCommentBody(QByteArrayView body, bool allStrings);

// WXXX (and WXX): a description in the frame's encoding, then the URL in ISO-8859-1.
std::optional<QString> ParseUserUrlBody(QByteArrayView body);

// APIC, or PIC of 2.2 (a three-letter image format in place of the MIME type): the picture with
// its type, caption and MIME type. Nothing for a body that does not hold one.
std::optional<RCover> ParsePictureBody(QByteArrayView body, bool v22);

// POPM: the rating byte, when the frame is the one this program writes (its e-mail field is
// popmOwner); other players' ratings are kept as frames of their own.
inline constexpr char popmOwner[] = "Windows Media Player 9 Series";
std::optional<quint8> ParseOwnPopularimeter(QByteArrayView body);
// Rating 1-5 to the POPM byte and back: 1, 64, 128, 196, 255; any other byte reads as 0.
quint8 PopularimeterByte(qint32 rating);
qint32 RatingOfPopularimeter(quint8 byte);

// POSS with a millisecond time stamp: the position. Nothing for another form.
std::optional<qint32> ParsePositionBody(QByteArrayView body);

// The program's own PRIV text: "TRAKSIL¡<rating digit>¡<groups>".
inline constexpr char ownPrivateMarker[] = "TRAKSIL";
struct ROwnPrivateData {
    std::optional<qint32> rating;  // when position 8 is a digit
    QString groups;
};
std::optional<ROwnPrivateData> ParseOwnPrivateText(const QString& text);

// TCON: "(17)" becomes the genre name, "(17)Rock" the text after the number.
QString GenreOfContentType(const QString& text);

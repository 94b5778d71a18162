#pragma once

#include "media/advanced_tag_records.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <optional>

// The bodies of the ID3v2 frames the program maps, decoded. Pure functions over one frame body.

// The text fields and the frames that hold them, in the order a tag is written (the URL and the
// comment come after TCOM). A field is read from its fallback frame when the tag has none of its
// own (2.4 keeps the year in TDRC; WCOP is the copyright as a URL).
struct RId3TextFrame {
    const char* id;
    QString RAdvancedTags::*field;
    const char* fallback = nullptr;
};
inline constexpr RId3TextFrame id3TextFrames[] = {
    {"TIT2", &RAdvancedTags::Title},
    {"TPE1", &RAdvancedTags::Artist},
    {"TALB", &RAdvancedTags::Album},
    {"TYER", &RAdvancedTags::Year, "TDRC"},
    {"TCON", &RAdvancedTags::genre},
    {"TRCK", &RAdvancedTags::Track},
    {"TOPE", &RAdvancedTags::orgartist},
    {"TCOM", &RAdvancedTags::composer},
    {"TCOP", &RAdvancedTags::copyright, "WCOP"},
    {"TENC", &RAdvancedTags::encoder},
    {"TBPM", &RAdvancedTags::bpm},
};
inline constexpr std::size_t id3TextFramesBeforeUrl = 8;  // TIT2 ... TCOM
// The URL field: WOAR, read from the first WXXX when there is no WOAR.
inline constexpr char id3UrlFrame[] = "WOAR";
inline constexpr char id3UrlFallback[] = "WXXX";

// The strings of a text frame: the first byte names the encoding (0 ISO-8859-1 read as the ANSI
// code page, 1 UTF-16 with byte-order mark, 2 UTF-16BE, 3 UTF-8); any other first byte means the
// body has no encoding byte and is read whole. A leading byte-order mark is honoured in every case.
// Each string is trimmed, empty ones are left out. allStrings (2.4) reads every string of a list;
// before 2.4 a terminator ends the text and whatever follows it is ignored.
QStringList DecodeId3TextList(QByteArrayView body, bool allStrings);
// Those strings joined with "/", as the field shows a list.
QString DecodeId3TextBody(QByteArrayView body, bool allStrings);

// The URL of a URL frame (WOAR ...): no encoding byte, ISO-8859-1 (a byte-order mark is honoured,
// as older files of this program wrote UTF-16 there), up to its terminator, trimmed.
QString DecodeId3UrlBody(QByteArrayView body);

// COMM (and COM of 2.2): the language, the description and the text.
struct RId3Comment {
    QByteArray language;  // three bytes as they stand in the frame
    QString description;
    QString text;
};
std::optional<RId3Comment> ParseCommentBody(QByteArrayView body, bool allStrings);

// WXXX (and WXX): a description in the frame's encoding, then the URL in ISO-8859-1.
std::optional<QString> ParseUserUrlBody(QByteArrayView body);
// The same frame with another URL: encoding byte and description stay as they were.
QByteArray WithUserUrl(QByteArrayView body, const QString& url);

// APIC: the picture with its type, caption and MIME type, and the body it was read from. Nothing
// for a body that does not hold one.
std::optional<RCover> ParsePictureBody(QByteArrayView body);

// POPM: the rating byte, when the frame is the one this program writes (its e-mail field is
// popmOwner); other players' ratings are kept as frames of their own.
inline constexpr char popmOwner[] = "Windows Media Player 9 Series";
std::optional<quint8> ParseOwnPopularimeter(QByteArrayView body);
// Such a frame with another rating byte; the play counter after it stays.
QByteArray WithPopularimeterByte(QByteArrayView body, quint8 byte);
// True when the frame holds a play counter after its rating byte.
bool HasPlayCounter(QByteArrayView body);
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

// One string of TCON: genre numbers become their names. "(17)", "17" (2.4), "(RX)", "RX" and
// "(CR)", "CR" give the names; "(17)Rock" gives the text after the numbers, "(12)(17)" the names
// joined with "/"; "((" stands for "(" in front of a text. Unknown numbers stay as they are.
QString GenreOfContentType(const QString& text);

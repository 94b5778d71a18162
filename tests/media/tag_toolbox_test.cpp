/*
 * Tests the helpers that tag readers and writers share: type naming, text cleanup, playing time,
 * integer packing, code-page conversion, buffer slicing and the ID3v1 genre table. Most tests feed
 * a table of inputs to one function and compare each result with the expected one. One test runs
 * conversions on four threads at once and counts wrong results.
 */
#include "media/code_pages.h"
#include "media/id3v1_genres.h"
#include "media/tag_buffers.h"
#include "media/tag_integers.h"
#include "media/tag_text.h"
#include "media/tag_types.h"
#include "media/windows_1252.h"

#include <QLocale>
#include <QStringDecoder>
#include <gtest/gtest.h>

#include <cmath>
#include <thread>

TEST(TagToolbox, TagTypTextNamesKindVersionAndSize)
{
    // A default-constructed QLocale is the current default; it is restored at the end so the
    // German number format does not carry into later tests.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    struct Case {
        RTagtyp typ;
        int version;
        qint64 size;
        const char* text;
    };
    // Up to 1024 the size prints in bytes, above that in kB with two decimals and a decimal comma,
    // and above 1024 kB in MB. Size 0 prints no size, tt_unsupported prints "-", and a value
    // outside the enum prints its number.
    const Case cases[] = {
        {tt_unsupported, 3, 2048, "-"},
        {tt_id3v1, 1, 128, "ID3v1.1 (128 Bytes)"},
        {tt_id3v2, 3, 2048, "ID3v2.3 (2,00 kB)"},
        {tt_vorbis, 0, 1024, "Vorbis (1024 Bytes)"},
        {tt_flac, 0, 1025, "Flac (1,00 kB)"},
        {tt_wma, 0, 1048576, "WMA (1024,00 kB)"},
        {tt_midi, 0, 1048577, "MIDI (1,00 MB)"},
        {tt_wav, 0, 0, "WAV"},
        {static_cast<RTagtyp>(9), 0, 0, "RTagtyp(9)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TagTypText(c.typ, c.version, c.size), QString::fromUtf8(c.text));
    QLocale::setDefault(previous);
}

TEST(TagToolbox, CleanTrimAndPlayingTime)
{
    // Without the flag, control characters below 0x20 are dropped, tabs and line breaks included,
    // and the ends are trimmed; 0x7f stays.
    EXPECT_EQ(CleanTagText(QString::fromUtf8(" \ta\tb\r\nc\x01\x7f  "), false), QString::fromUtf8("abc\x7f"));
    // With the flag, an inner CRLF is kept, while line breaks and spaces at either end are
    // trimmed.
    EXPECT_EQ(CleanTagText(QString::fromUtf8("\r\na\r\nb \r\n"), true), "a\r\nb");
    // Zeros and control bytes are trimmed at both ends; the inner space stays.
    EXPECT_EQ(TrimTagText(QString::fromLatin1("\0 x y\0\x1f", 7)), "x y");

    struct Case {
        double seconds;
        const char* text;
    };
    // Rounds to whole seconds before splitting, halves to even: 59.5 gives 60 (01:00), 60.5 gives
    // 60, 61.5 gives 62 (01:02). Minutes run past 59 (6000 s is 100:00). Negative, NaN and
    // infinite values give 00:00.
    const Case cases[] = {{0, "00:00"},    {59.5, "01:00"},         {60.5, "01:00"},
                          {61.5, "01:02"}, {3599.4, "59:59"},       {6000, "100:00"},
                          {-3, "00:00"},   {std::nan(""), "00:00"}, {HUGE_VAL, "00:00"}};
    for (const Case& c : cases)
        EXPECT_EQ(SecondsToMinSec(c.seconds), c.text) << c.seconds;
}

TEST(TagToolbox, BigEndianAndSyncsafeIntegers)
{
    // The top bit is masked off, so four 0xFF bytes give 0x7FFFFFFF. Bytes after the first four
    // are ignored.
    EXPECT_EQ(BytesToInt31("\xFF\xFF\xFF\xFF"), 0x7FFFFFFF);
    EXPECT_EQ(BytesToInt31(QByteArrayView("\x01\x02\x03\x04\x05", 5)), 0x01020304);
    EXPECT_EQ(BytesToInt24("\xAB\xCD\xEF"), 0xABCDEF);
    EXPECT_EQ(BytesToInt16("\xFF\xF8"), 0xFFF8);
    EXPECT_EQ(IntToBytes32(0xF1020304u), QByteArray("\xF1\x02\x03\x04"));
    // Seven bits per byte: 0x0F, 0x50 is 15 * 128 + 80 = 2000.
    EXPECT_EQ(SyncsafeToInt(QByteArrayView("\x00\x00\x0F\x50", 4)), 2000u);
    EXPECT_EQ(SyncsafeToInt("\xFF\xFF\xFF\xFF"), 0x0FFFFFFFu);  // the top bit of each byte is no part of it
    EXPECT_EQ(IntToSyncsafe(2000), QByteArray("\x00\x00\x0F\x50", 4));
    EXPECT_EQ(SyncsafeToInt(IntToSyncsafe(0x0ABCDEF1)), 0x0ABCDEF1u);
    // Only the low 28 bits are kept, so 0x10000001 becomes 1.
    EXPECT_EQ(IntToSyncsafe(0x10000001), QByteArray("\x00\x00\x00\x01", 4));
    // Too few bytes never read past the view.
    EXPECT_EQ(BytesToInt31("\x01\x02"), 0);
    EXPECT_EQ(SyncsafeToInt(""), 0u);
}

TEST(TagToolbox, Windows1252TableRoundTripsEveryByte)
{
    // Each byte value appears once, so decoding and re-encoding covers the whole table.
    QByteArray all(256, '\0');
    for (int i = 0; i < 256; ++i)
        all[i] = static_cast<char>(i);
    const QString text = DecodeWindows1252(all);
    ASSERT_EQ(text.size(), 256);
    // Bytes 0x80-0x9F map to other characters where the page defines them; an undefined one such
    // as 0x81 becomes the code point of the same number.
    EXPECT_EQ(text.at(0x80), QChar(0x20AC));
    EXPECT_EQ(text.at(0x8A), QChar(0x0160));
    EXPECT_EQ(text.at(0x9F), QChar(0x0178));
    EXPECT_EQ(text.at(0x81), QChar(0x0081));
    EXPECT_EQ(text.at(0xE4), QChar(0x00E4));
    EXPECT_EQ(EncodeWindows1252(text), all);
    // U+0080 is no character of the code page although its number is free; a pair is one substitute.
    EXPECT_EQ(EncodeWindows1252(QString::fromUtf8("\u0080\U0001F600ä")), QByteArray("??\xE4"));
}

TEST(TagToolbox, StringToBytesByCodePage)
{
    struct Case {
        const char* text;
        int codepage;
        bool bom;
        QByteArray bytes;
    };
    // cp_ansi and cp_windows1252 give the same bytes here and never a mark, and a character the
    // page lacks becomes '?'. A mark is added for UTF-16 and UTF-8 only when bom is true, and
    // never to empty text. An unknown page number gives empty bytes.
    const Case cases[] = {
        {"Ä€", cp_ansi, true, "\xC4\x80"},
        {"Ä€", cp_windows1252, false, "\xC4\x80"},
        {"Ж", cp_ansi, false, "?"},
        {"a", cp_utf16le, true,
         QByteArray("\xFF\xFE"
                    "a\0",
                    4)},
        {"a", cp_utf16le, false, QByteArray("a\0", 2)},
        {"a", cp_utf16be, true, QByteArray("\xFE\xFF\0a", 4)},
        {"ä", cp_utf8, true, "\xEF\xBB\xBF\xC3\xA4"},
        {"ä", cp_utf8, false, "\xC3\xA4"},
        {"", cp_utf8, true, ""},
        {"Жä", 1251, true, "\xC6?"},
        {"あ", 932, false, "\x82\xA0"},
        {"あ", 50220, false, "\x1B$B$\"\x1B(B"},  // a stateful code page returns to ASCII at the end
        {"x", 99999, false, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StringToBytes(QString::fromUtf8(c.text), c.codepage, c.bom), c.bytes) << c.text << " " << c.codepage;
}

TEST(TagToolbox, BytesToStringDetectsMarksOrUsesTheCodePage)
{
    struct Case {
        QByteArray bytes;
        int codepage;
        const char* text;
    };
    // A leading mark overrides the code page only when it is cp_ansi or -1; with an explicit UTF-8
    // or UTF-16 page the mark stays in the text as U+FEFF. Unknown pages give empty text.
    const Case cases[] = {
        {"\xEF\xBB\xBF\xC3\xA4", cp_ansi, "ä"},
        {QByteArray("\xFF\xFE"
                    "a\0b\0c",
                    7),
         cp_ansi, "ab"},  // an odd last byte is no character
        {QByteArray("\xFE\xFF\0a", 4), -1, "a"},
        {"\xE4\x80", cp_ansi, "ä€"},
        {"\xC3\xA4", cp_utf8, "ä"},
        {QByteArray("\xFF\xFE"
                    "a\0",
                    4),
         cp_utf16le,
         "\xEF\xBB\xBF"
         "a"},  // an explicit code page keeps the mark
        {"\xEF\xBB\xBF"
         "a",
         cp_utf8,
         "\xEF\xBB\xBF"
         "a"},
        {"\xC6", 1251, "Ж"},
        {"\x82\xA0\x82", 932, "あ\uFFFD"},  // an incomplete sequence at the end
        {"\xC6", 99999, ""},
    };
    for (const Case& c : cases) {
        // Built from UTF-8 by hand: QString::fromUtf8 would drop a leading mark.
        const QString expected =
            QStringDecoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom)(c.text);
        EXPECT_EQ(BytesToString(c.bytes, c.codepage), expected) << c.codepage;
    }
}

TEST(TagToolbox, CodePageConvertersAreOwnedByEachThread)
{
    // Four threads each convert both ways 2000 times with two multi-byte and single-byte pages,
    // and any result differing from the expected one is counted.
    std::vector<std::thread> threads;
    std::atomic<int> wrong{0};
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&wrong] {
            for (int i = 0; i < 2000; ++i)
                if (BytesToString("\x82\xA0", 932) != QString::fromUtf8("あ")
                    || StringToBytes("Ж", 1251, false) != "\xC6")
                    ++wrong;
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(wrong, 0);
}

TEST(TagToolbox, BufferSlicesStayInsideTheBuffer)
{
    const QByteArray buffer("xx\xE4\x80yz");
    // Start and length are clamped to the buffer. A length past the end stops at the end; a
    // negative start, a zero length or a start at the end give empty text.
    EXPECT_EQ(BufToString(buffer, 2, 2, cp_ansi), "ä€");
    EXPECT_EQ(BufToString(buffer, 4, 100, cp_ansi), "yz");
    EXPECT_EQ(BufToString(buffer, -1, 3, cp_ansi), "");
    EXPECT_EQ(BufToString(buffer, 0, 0, cp_ansi), "");
    EXPECT_EQ(BufToString(buffer, 6, 1, cp_ansi), "");
    // Each byte becomes the code point of the same number without any code page, so 0x80 stays
    // U+0080.
    EXPECT_EQ(BufToRawString(buffer, 2, 2), QString::fromUtf8("ä\u0080"));
    EXPECT_EQ(BufToBytes(buffer, 1, 2), QByteArray("x\xE4"));
    EXPECT_EQ(BufToBytes(buffer, 5, 9), QByteArray("z"));
}

TEST(TagToolbox, StringToBufWritesExactlyTheFieldOrNothing)
{
    struct Case {
        const char* text;
        qint64 position;
        qint64 length;
        bool ok;
        QByteArray buffer;
        qint64 positionAfter;
    };
    // Non-empty text is cut or padded with the fill byte to the field length and position moves
    // past the field; length 0 means the converted length. A negative start or a field that would
    // pass the buffer's end writes nothing and leaves position.
    const Case cases[] = {
        {"abc", 2, 5, true, "__abc.._", 7},
        {"abcdef", 1, 3, true, "_abc____", 4},
        {"ä€", 0, 0, true, "\xE4\x80______", 2},  // length 0: as long as the converted text
        {"", 3, 4, true, "________", 3},          // nothing written, position stays
        {"abc", -1, 3, false, "________", -1},
        {"abc", 6, 3, false, "________", 6},  // would end past the buffer
        {"abcdefghij", 0, 0, false, "________", 0},
    };
    for (const Case& c : cases) {
        QByteArray buffer(8, '_');
        qint64 position = c.position;
        EXPECT_EQ(StringToBuf(QString::fromUtf8(c.text), buffer, position, '.', c.length), c.ok) << c.text;
        EXPECT_EQ(buffer, c.buffer) << c.text;
        EXPECT_EQ(position, c.positionAfter) << c.text;
    }
    QByteArray buffer(4, '_');
    qint64 position = 1;
    // Bytes are padded the same way: two bytes in a 3-byte field at 1 get one zero after them.
    EXPECT_TRUE(BytesToBuf(QByteArray("\0\1", 2), buffer, position, '\0', 3));
    EXPECT_EQ(buffer, QByteArray("_\0\1\0", 4));

    EXPECT_EQ(ConcatBytes("ab", "cd"), "abcd");
    EXPECT_EQ(AddByte('x', "ab", BytePlace::Front), "xab");
    EXPECT_EQ(AddByte('x', "ab", BytePlace::Back), "abx");
    // Only the low byte of each UTF-16 unit is kept: € is U+20AC, giving 0xAC.
    EXPECT_EQ(StringToRawBytes(QString::fromUtf8("aä€")), QByteArray("a\xE4\xAC"));
}

TEST(TagToolbox, GenreListAndLookup)
{
    // Indexes 0-147 have names; anything outside gives an empty name. Names must match the list's
    // own spelling exactly.
    ASSERT_EQ(Id3v1GenreList().size(), 148);
    EXPECT_EQ(Id3v1GenreName(0), "Blues");
    EXPECT_EQ(Id3v1GenreName(67), "Psychadelic");
    EXPECT_EQ(Id3v1GenreName(118), "Rhytmic Soul");
    EXPECT_EQ(Id3v1GenreName(147), "Synthpop");
    EXPECT_EQ(Id3v1GenreName(148), "");
    EXPECT_EQ(Id3v1GenreName(-1), "");
    // Lookup ignores case and surrounding whitespace. No match, blank text included, gives 255.
    EXPECT_EQ(Id3v1GenreIndex("rock"), 17);
    EXPECT_EQ(Id3v1GenreIndex(" ROCK & roll\t"), 78);
    EXPECT_EQ(Id3v1GenreIndex("Rockabilly"), 255);
    EXPECT_EQ(Id3v1GenreIndex("  "), 255);
}

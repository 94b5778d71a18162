/*
 * Checks the ASF (WMA) tag reader and writer end to end on files built in memory from ASF objects.
 * Reading maps the content description fields, extended attributes and library attributes onto the
 * supported fields. Anything it cannot map lands in the kept raw tags or, for objects it does not
 * know, stays in the header untouched. Writing rebuilds only the text-bearing objects, keeps every
 * other object byte for byte and patches the header and file sizes. A header that cannot be walked
 * to its end is read as far as it goes but is never written back.
 */
#include "asf_bytes.h"
#include "media/advanced_tag.h"
#include "media/asf_objects.h"
#include "tag_file_test.h"

#include <QBuffer>
#include <gtest/gtest.h>

// The cases name only the fields they set.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {
using WmaTag = TagFileTest;

// An object under a GUID the reader does not know. The writing tests look for these exact bytes in
// the result to prove it passes through unchanged.
const QByteArray unknownObject = AsfObject(QByteArrayView("0123456789abcdef", 16), "kept as it is");

// Turns each kept raw tag into "name=text", in the order the tag returned them, so a whole list
// compares in one assertion.
QStringList keptTexts(const RAdvancedRawTags& kept)
{
    QStringList texts;
    for (const RAdvancedRawTag& entry : kept)
        texts << entry.framename + "=" + entry.framewertString;
    return texts;
}

// The attributes of a written file as the header reader sees them: place, name, type, value.
QStringList attributesOf(const QByteArray& file)
{
    QBuffer buffer;
    buffer.setData(file);
    buffer.open(QIODevice::ReadOnly);
    // The reader is given the whole file size as its limit. Only a header walked to its end counts
    // as complete. If there is no header at all, the list stays empty, so the caller's comparison
    // fails with a readable diff.
    const std::optional<RAsfHeader> header = ReadAsfHeader(buffer, file.size());
    EXPECT_TRUE(header && header->complete);
    QStringList out;
    if (header)
        for (const RAsfAttribute& a : header->attributes)
            out << QString::number(int(a.place)) + " " + a.name + " " + QString::number(a.type) + " "
                    + (a.type == asfUnicode ? AsfString(a) : QString::fromLatin1(a.value.toHex()));
    return out;
}
}  // namespace

TEST_F(WmaTag, AttributesOfEveryObject)
{
    const QByteArray bytes = asfFile(
        {asfPropertiesObject(), asfContent({"T", "A", "", "D", "TRAKSIL¡4¡Rock/Pop"}),
         asfExtended({{"WM/AlbumTitle", asfUnicode, asfUtf16("Al")},
                      {"WM/TrackNumber", asfDword, asfLe(7, 4)},
                      {"WM/Publisher", asfUnicode, asfUtf16("Pub")},
                      {"wm/bpm", asfUnicode, asfUtf16("120")},
                      {"Bitrate", asfDword, asfLe(131072, 4)},
                      {"Duration", asfQword, asfLe(quint64(3723) * 10000000, 8)},
                      {"IsVBR", asfBool, asfLe(1, 4)},
                      {"WM/Picture", asfBytes, "\x03jpeg"},
                      {"WM/Empty", asfUnicode, asfUtf16("")},
                      {"WM/AlbumTitle", asfUnicode, asfUtf16("second")}}),
         asfLibrary({{"WM/Year", asfUnicode, asfUtf16("1999")}, {"WM/SharedUserRating", asfDword, asfLe(75, 4)}}),
         unknownObject},
        asfData());
    ASSERT_TRUE(tag.loadfromfile(file(bytes, "a.wma"), false)) << tag.Error().toStdString();
    EXPECT_TRUE(tag.TagPresent());
    EXPECT_EQ(tag.TagTyp(), tt_wma);
    const RAdvancedTags expected{.Track = "7",
                                 .Title = "T",
                                 .Artist = "A",
                                 .Album = "Al",
                                 .Year = "1999",
                                 .comment = "D",
                                 .copyright = "Pub",
                                 .bpm = "120",
                                 .v_groups = "Rock/Pop",
                                 .v_rating = 4};
    EXPECT_EQ(tag.supportedtags(), expected);
    // Values are shown in readable form. Bitrate 131072 / 1024 gives "128 kBit". The duration of
    // 3723 seconds, stored in 100 ns units, gives "1:02:03", and IsVBR 1 gives "Ja". The picture
    // keeps an empty text. The empty WM/Empty and the unknown object do not appear.
    EXPECT_EQ(keptTexts(tag.moretags()),
              (QStringList{"BITRATE=128 kBit", "DURATION=1:02:03", "ISVBR=Ja", "WM/PICTURE="}));

    // The shared rating counts when there is no rating of our own.
    ASSERT_TRUE(tag.loadfromfile(
        file(asfFile({asfExtended({{"WM/SharedUserRating", asfDword, asfLe(50, 4)}})}, asfData()), "a.wma"), false));
    // With no rating text of the program's own, a shared rating of 50 is mapped to 3.
    EXPECT_EQ(tag.v_rating(), 3);
}

TEST_F(WmaTag, WritingRebuildsTheTextObjectsAndKeepsEverythingElse)
{
    const QByteArray properties = asfPropertiesObject();
    const QByteArray library = asfLibrary({{"WM/Lyrics", asfUnicode, asfUtf16("la la")}});
    const QByteArray original = asfFile({properties, asfContent({"T", "A", "", "", ""}),
                                         asfExtended({{"WM/EncodingSettings", asfUnicode, asfUtf16("Lavf")},
                                                      {"title", asfUnicode, asfUtf16("T")},
                                                      {"WM/AlbumTitle", asfUnicode, asfUtf16("Al")},
                                                      {"WM/TrackNumber", asfUnicode, asfUtf16("3")},
                                                      {"WM/SharedUserRating", asfDword, asfLe(50, 4)},
                                                      {"WM/Picture", asfBytes, "\x03jpeg"}}),
                                         library, unknownObject},
                                        asfData());
    const QString path = file(original, "a.wma");
    ASSERT_TRUE(tag.loadfromfile(path, false));
    tag.setTitle("Neu ä");
    tag.setAlbum("");
    tag.setComposer("Bach");
    // The setter is given a value that cannot be stored as a number, so the written WM/TrackNumber
    // keeps its old text "3".
    tag.setTrack("7/12");  // not a number: the track stays as it is
    tag.setv_rating(0);
    tag.setv_groups("G");
    ASSERT_TRUE(tag.savetofile(path, nullptr, true)) << tag.Error().toStdString();

    const QByteArray written = readFile(path);
    EXPECT_TRUE(written.endsWith(asfData()));
    // The header's size field at offset 16 must cover exactly the rewritten header. Only the data
    // object may follow it.
    const qint64 headerSize = qFromLittleEndian<quint64>(written.constData() + 16);
    EXPECT_EQ(headerSize + asfData().size(), written.size());
    // The object count at offset 24 stays 5: properties, content, extended, library and the
    // unknown object.
    EXPECT_EQ(qFromLittleEndian<quint32>(written.constData() + 24), 5u);
    const qsizetype at = written.indexOf(asfFileProperties.toByteArray());
    // The file properties object keeps its first 40 bytes. The QWORD right after them is its
    // file-size field, which must be patched to the new total length.
    EXPECT_EQ(written.mid(at, 40), properties.left(40));
    EXPECT_EQ(qFromLittleEndian<quint64>(written.constData() + at + 40), quint64(written.size()));
    EXPECT_TRUE(written.contains(library));
    EXPECT_TRUE(written.contains(unknownObject));
    // Place 0 is the content object, 1 the extended object and 3 the library object. Setting the
    // album to empty removes WM/AlbumTitle. The lower-case "title" attribute follows the new
    // title. Rating 0 drops WM/SharedUserRating but leaves the rating text. The new WM/Composer
    // goes to the end of the extended object.
    EXPECT_EQ(attributesOf(written),
              (QStringList{
                  "0 Title 0 Neu ä",
                  "0 Author 0 A",
                  "0 Copyright 0 ",
                  "0 Description 0 ",
                  "0 Rating 0 TRAKSIL¡0¡G",
                  "1 WM/EncodingSettings 0 Lavf",
                  "1 title 0 Neu ä",
                  "1 WM/TrackNumber 0 3",
                  "1 WM/Picture 1 036a706567",
                  "1 WM/Composer 0 Bach",
                  "3 WM/Lyrics 0 la la",
              }));

    // Read back, and killed: the texts and numbers go, our own rating text stays, the rest too.
    ASSERT_TRUE(tag.loadfromfile(path, false));
    EXPECT_EQ(tag.Title(), "Neu ä");
    EXPECT_EQ(tag.Composer(), "Bach");
    EXPECT_EQ(tag.v_groups(), "G");
    tag.setTrack("9");
    ASSERT_TRUE(tag.savetofile(path, nullptr, true));
    // A numeric track is now written as a DWORD (type 3): 9 as "09000000".
    EXPECT_TRUE(attributesOf(readFile(path)).contains("1 WM/TrackNumber 3 09000000"));
    ASSERT_TRUE(tag.kill(path, nullptr)) << tag.Error().toStdString();
    // Kill empties the content fields and removes the title, track, composer and numeric
    // attributes. The rating text remains with 0 and no groups. The encoder setting, the picture
    // and the library attribute survive.
    EXPECT_EQ(attributesOf(readFile(path)),
              (QStringList{"0 Title 0 ", "0 Author 0 ", "0 Copyright 0 ", "0 Description 0 ", "0 Rating 0 TRAKSIL¡0¡",
                           "1 WM/EncodingSettings 0 Lavf", "1 WM/Picture 1 036a706567", "3 WM/Lyrics 0 la la"}));
    EXPECT_TRUE(readFile(path).endsWith(asfData()));
}

TEST_F(WmaTag, DamagedHeadersAreReadAsFarAsTheyGoAndNeverWritten)
{
    QByteArray extended =
        asfExtended({{"WM/AlbumTitle", asfUnicode, asfUtf16("Al")}, {"WM/Year", asfUnicode, asfUtf16("1999")}});
    // This byte is part of the length of the second attribute's name. The value 0x7F makes that
    // name run past the end of the object, so only the album before it is read.
    extended[extended.size() - 12] = '\x7F';  // the second name's length reaches past the object
    QByteArray overlong = asfContent({"T", "", "", "", ""});
    // Offset 16 is the low byte of the object's own size field. The value 0x70 makes the object
    // claim more bytes than the header holds.
    overlong[16] = '\x70';  // the object's size reaches past the header
    struct Case {
        const char* name;
        QByteArray bytes;
        RAdvancedTags fields;
    };
    const Case cases[] = {
        {"a record longer than its object", asfFile({asfPropertiesObject(), extended}, asfData()), {.Album = "Al"}},
        {"an object longer than the header",
         asfFile({asfContent({"T", "", "", "", ""}), overlong}, asfData()),
         {.Title = "T"}},
    };
    for (const Case& c : cases) {
        const QString path = file(c.bytes, "a.wma");
        ASSERT_TRUE(tag.loadfromfile(path, false)) << c.name;
        EXPECT_EQ(tag.supportedtags(), c.fields) << c.name;
        tag.setTitle("neu");
        // Saving must fail with the writer's error text and leave the damaged file exactly as it
        // was on disk.
        EXPECT_FALSE(tag.savetofile(path, nullptr, true)) << c.name;
        EXPECT_TRUE(tag.Error().endsWith("(savetofile_wma verabeitung)")) << tag.Error().toStdString();
        EXPECT_EQ(readFile(path), c.bytes) << c.name;
    }
}

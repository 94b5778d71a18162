/*
 * Checks TAdvancedTag's ID3v2 tags in both directions against eyeD3, mid3v2, id3v2 and mutagen.
 * Python scripts run by pythonView print another reader's view of a tag as JSON, and the tests
 * compare that view field by field. audioMd5 hashes the audio packets through ffmpeg, so a save
 * can be shown to leave them unchanged. The fixture skips when a tool is missing and prepares a
 * copy of vbr.mp3 plus JPEG and PNG covers drawn by picture(). freshCopy gives each loop pass an
 * untagged file again.
 */
#include "id3v2_test_tags.h"
#include "media/advanced_tag.h"
#include "media/simple_tag.h"
#include "media/tag_integers.h"
#include "media_fixtures.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

// The expected records name only the fields that are set.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {
// What mutagen makes of a file's ID3v2 tag (frames untranslated), with every warning it gave.
const char* const mutagenView = R"(
import hashlib, json, sys, warnings
warnings.simplefilter("always")
with warnings.catch_warnings(record=True) as caught:
    from mutagen.id3 import ID3
    tags = ID3(sys.argv[1], translate=False)
out = {"version": "%d.%d" % tags.version[:2], "warnings": [str(w.message) for w in caught],
       "unknown": [bytes(f[:4]).decode("latin-1") for f in tags.unknown_frames]}
for key in ("TIT2", "TPE1", "TALB", "TYER", "TDRC", "TCON", "TRCK", "TOPE", "TCOM", "TCOP", "TENC", "TBPM"):
    if key in tags:
        out[key] = "/".join(str(t) for t in tags[key].text)
out["COMM"] = [[f.desc, f.lang, str(f)] for f in tags.getall("COMM")]
out["WOAR"] = [f.url for f in tags.getall("WOAR")]
out["TXXX"] = {f.desc: str(f) for f in tags.getall("TXXX")}
out["POPM"] = [[f.email, f.rating] for f in tags.getall("POPM")]
out["PRIV"] = [[f.owner, f.data.hex()] for f in tags.getall("PRIV")]
out["POSS"] = [[f.format, f.position] for f in tags.getall("POSS")]
out["APIC"] = [[f.type, f.mime, hashlib.sha1(f.data).hexdigest()] for f in tags.getall("APIC")]
print(json.dumps(out))
)";

// What eyeD3 makes of it, with every warning it logged.
const char* const eyed3View = R"(
import hashlib, json, logging, sys
records = []
class Keep(logging.Handler):
    def emit(self, record):
        records.append(record.getMessage())
keep = Keep()
keep.setLevel(logging.WARNING)
logging.getLogger("eyed3").addHandler(keep)
import eyed3
tag = eyed3.load(sys.argv[1]).tag
print(json.dumps({"version": "%d.%d" % tag.version[:2], "warnings": records, "title": tag.title, "artist": tag.artist,
    "album": tag.album, "genre": tag.genre.name if tag.genre else None, "url": tag.artist_url,
    "comments": [[c.description, c.text] for c in tag.comments],
    "user_text": {u.description: u.text for u in tag.user_text_frames},
    "popularities": [[p.email.decode("latin-1"), p.rating] for p in tag.popularities],
    "images": [[i.picture_type, i.mime_type, hashlib.sha1(i.image_data).hexdigest()] for i in tag.images]}))
)";

// The script's standard output is parsed as a JSON object. Output that is not JSON gives an empty
// object, so the comparisons that follow fail.
QJsonObject pythonView(const char* script, const QString& file)
{
    return QJsonDocument::fromJson(toolOutput("/usr/bin/python3", {"-c", script, file}).toUtf8()).object();
}

// A list of lists, spelled out: a QJsonArray braced around one QJsonArray is a copy to some compilers.
QJsonArray rows(std::initializer_list<QJsonArray> lists)
{
    QJsonArray result;
    for (const QJsonArray& list : lists)
        result.append(list);
    return result;
}

// Hex SHA-1, in the same form as hashlib's hexdigest in the scripts, so APIC rows can be compared
// directly.
QString sha1(const QByteArray& bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex(); }

QString audioMd5(const QString& file)
{
    // "-map 0:a -c copy -f md5" hashes the audio packets without decoding them, so tag bytes do
    // not affect the sum.
    return toolOutput("ffmpeg", {"-v", "error", "-i", file, "-map", "0:a", "-c", "copy", "-f", "md5", "-"});
}

// Tags the file as mutagen would, version 2.3 with `padding` zero bytes and an ID3v1 tag at the end.
const char* const mutagenTagged = R"(
import sys
from mutagen.id3 import APIC, COMM, ID3, TALB, TIT2, TPE1, TXXX
tag = ID3()
for frame in (TIT2(encoding=1, text="Alter Titel"), TPE1(encoding=1, text="Künstler"), TALB(encoding=1, text="Album"),
              COMM(encoding=1, lang="deu", desc="", text="Kommentar"), TXXX(encoding=1, desc="Quelle", text="CD"),
              APIC(encoding=0, mime="image/jpeg", type=3, data=open(sys.argv[2], "rb").read())):
    tag.add(frame)
tag.save(sys.argv[1], v1=2, v2_version=3, padding=lambda info: int(sys.argv[3]))
)";

// A 48×32 image of one colour, encoded by Qt in the given format into memory.
QByteArray picture(const char* format, Qt::GlobalColor color)
{
    QImage image(48, 32, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// The 2.4 tag at the start of the bytes with every frame unsynchronised (frame flag and header flag).
QByteArray unsynchronisedV24(const QByteArray& file)
{
    // A syncsafe integer has 7 bits in each of four bytes, e.g. 00 00 02 01 gives 2·128 + 1 = 257.
    const auto size = [&](qsizetype at) {
        return qsizetype((file[at] & 0x7F) << 21 | (file[at + 1] & 0x7F) << 14 | (file[at + 2] & 0x7F) << 7
                         | (file[at + 3] & 0x7F));
    };
    // The tag ends after its 10-byte header plus the size in bytes 6 to 9.
    const qsizetype end = 10 + size(6);
    QByteArray frames;
    qsizetype at = 10;
    // Walks the frames until fewer than 10 bytes are left or a zero byte starts the padding. Each
    // frame's body size sits at offset 4 of its header.
    for (; at + 10 <= end && file[at] != 0; at += 10 + size(at + 4)) {
        QByteArray flags = file.mid(at + 8, 2);
        // 0x02 in the second flag byte of a 2.4 frame is its unsynchronisation flag.
        flags[1] = char(flags[1] | 0x02);
        frames += frame24(file.mid(at, 4), unsynchronised(file.mid(at + 10, size(at + 4))), flags);
    }
    // The bytes left after the last frame become padding, header flag 0x80 marks the whole tag
    // unsynchronised, and everything after the old tag follows unchanged.
    return id3Tag(4, frames, int(end - at), 0x80) + file.mid(end);
}

struct Id3v2Interop : ::testing::Test {
    QTemporaryDir dir;
    QString copy;
    QString jpeg;
    QString png;
    void SetUp() override
    {
        SKIP_WITHOUT_FIXTURE_TOOLS();
        for (const char* tool : {"eyeD3", "mid3v2", "id3v2", "mutagen-inspect"})
            if (findTool(tool).isEmpty())
                GTEST_SKIP() << tool << " is not installed (scripts/setup.sh)";
        copy = dir.filePath("copy.mp3");
        ASSERT_TRUE(QFile::copy(MediaFixtures::instance().path("vbr.mp3"), copy));
        jpeg = dir.filePath("front.jpg");
        writeFile(jpeg, picture("JPG", Qt::darkGreen));
        png = dir.filePath("back.png");
        writeFile(png, picture("PNG", Qt::blue));
    }
    void freshCopy()
    {
        QFile::remove(copy);
        ASSERT_TRUE(QFile::copy(MediaFixtures::instance().path("vbr.mp3"), copy));
    }
};
}  // namespace

TEST_F(Id3v2Interop, WeReadWhatEyeD3Writes)
{
    // Each pass lets eyeD3 write a fresh copy as 2.3 or 2.4.
    for (const char* version : {"--to-v2.3", "--to-v2.4"}) {
        SCOPED_TRACE(version);
        freshCopy();
        toolOutput("eyeD3",
                   {"-Q", version, "-t", "Tïtel Ж", "-a", "Künstler", "-A", "Album", "--recording-date", "2001", "-G",
                    "Rock", "-n", "3", "-c", "Kommentar", "--add-image", jpeg + ":FRONT_COVER", copy});
        const QJsonObject mutagen = pythonView(mutagenView, copy);
        TAdvancedTag tag;
        ASSERT_TRUE(tag.loadfromfile(copy, true)) << tag.Error().toStdString();
        // The expected version comes from the option's last digit.
        EXPECT_EQ(tag.TagVers(), QString(version).endsWith("3") ? 3 : 4);
        EXPECT_EQ(tag.Title(), "Tïtel Ж");
        EXPECT_EQ(tag.Artist(), "Künstler");
        EXPECT_EQ(tag.Album(), "Album");
        EXPECT_EQ(tag.Year(), "2001");
        EXPECT_EQ(tag.Genre(), "Rock");
        // The track is compared with the TRCK text that mutagen reads from eyeD3's tag, not with a
        // literal.
        EXPECT_EQ(tag.Track(), mutagen["TRCK"].toString());
        EXPECT_EQ(tag.Comment(), "Kommentar");
        ASSERT_EQ(tag.Covers().size(), 1);
        EXPECT_EQ(tag.Covers()[0].CoverType, 3);
        EXPECT_EQ(tag.Covers()[0].CoverMime, "image/jpeg");
        // The cover bytes must equal the JPEG file exactly.
        EXPECT_EQ(tag.Covers()[0].CoverStream, readFile(jpeg));
    }
}

TEST_F(Id3v2Interop, WeReadAnUnsynchronisedTagOfMid3v2)
{
    // mid3v2 writes the tag first; unsynchronisedV24 then rewrites it.
    toolOutput(
        "mid3v2",
        {"-t",     "Tïtel",       "-a",     "Ärtist",    "-A", "Album",          "-y", "2001",
         "-g",     "Rock",        "-T",     "3/12",      "-c", ":Kommentar:deu", "-p", jpeg + ":Vorne:3:image/jpeg",
         "--TXXX", "Quelle:Test", "--TCOM", "Komponist", copy});
    const QJsonObject before = pythonView(mutagenView, copy);
    const QByteArray plain = readFile(copy);
    const QByteArray stuffed = unsynchronisedV24(plain);
    ASSERT_GT(stuffed.size(), plain.size());  // the JPEG's FF E0 and FF 00 were stuffed
    writeFile(copy, stuffed);
    ASSERT_EQ(pythonView(mutagenView, copy), before);  // the same tag to mutagen

    TAdvancedTag tag;
    ASSERT_TRUE(tag.loadfromfile(copy, true)) << tag.Error().toStdString();
    EXPECT_EQ(tag.TagVers(), 4);
    const RAdvancedTags expected{.Track = "3/12",
                                 .Title = "Tïtel",
                                 .Artist = "Ärtist",
                                 .Album = "Album",
                                 .Year = "2001",
                                 .genre = "Rock",
                                 .comment = "Kommentar",
                                 .composer = "Komponist"};
    // The TXXX frame and the cover are not among supportedtags; they are checked on their own
    // below.
    EXPECT_EQ(tag.supportedtags(), expected);
    ASSERT_EQ(tag.moretags().size(), 1);
    EXPECT_EQ(tag.moretags()[0].framename, "TXXX");
    // The TXXX description and value are joined with "/".
    EXPECT_EQ(tag.moretags()[0].framewertString, "Quelle/Test");
    ASSERT_EQ(tag.Covers().size(), 1);
    EXPECT_EQ(tag.Covers()[0].CoverStream, readFile(jpeg));
}

TEST_F(Id3v2Interop, WeReadWhatId3v2Writes)
{
    // "-2" writes only an ID3v2 tag, read back as version 3, and genre 17 comes back as Rock.
    toolOutput("id3v2", {"-2",        "-t",     "Titel",       "-a",     "Artist",      "-A", "Album",     "-y",
                         "2001",      "-g",     "17",          "-T",     "3/12",        "-c", "Kommentar", "--TCOM",
                         "Komponist", "--WOAR", "http://x.de", "--TXXX", "Quelle:Test", copy});
    TAdvancedTag tag;
    ASSERT_TRUE(tag.loadfromfile(copy, true)) << tag.Error().toStdString();
    EXPECT_EQ(tag.TagVers(), 3);
    const RAdvancedTags expected{.Track = "3/12",
                                 .Title = "Titel",
                                 .Artist = "Artist",
                                 .Album = "Album",
                                 .Year = "2001",
                                 .genre = "Rock",
                                 .comment = "Kommentar",
                                 .composer = "Komponist",
                                 .url = "http://x.de"};
    EXPECT_EQ(tag.supportedtags(), expected);
    ASSERT_EQ(tag.moretags().size(), 1);
    EXPECT_EQ(tag.moretags()[0].framename, "TXXX");
}

TEST_F(Id3v2Interop, OtherReadersReadWhatWeWrite)
{
    for (const bool unicode : {true, false}) {
        SCOPED_TRACE(unicode ? "Unicode" : "ANSI");
        freshCopy();
        // An ID3v1 tag is written first. The checks after the ID3v2 save read it back to show the
        // save kept it.
        TSimpleTag v1;
        v1.setTitle("Eins");
        ASSERT_TRUE(v1.savetofile(copy));
        toolOutput("mid3v2", {"--TXXX", "Quelle:Test", copy});  // a frame of another program, to be kept
        // The hash is taken after both other tags are in place, so it covers only the audio
        // packets.
        const QString md5 = audioMd5(copy);
        ASSERT_FALSE(md5.isEmpty());

        // The ANSI pass leaves out the Cyrillic letter, which ISO 8859-1 cannot hold. The last
        // three values come back below in PRIV (the "4" and "Rock/Pop" in its data) and in POSS
        // (position 5000).
        RAdvancedTags fields{"7/12",
                             unicode ? "Grüße aus Köln Ж" : "Grüße aus Köln",
                             "Die Ärzte",
                             "Album",
                             "1999",
                             "Rock",
                             "Kommentar ß",
                             "Original",
                             "Komponist",
                             "http://example.org/x",
                             "2001 Label",
                             "Veltrasond",
                             "120",
                             "Rock/Pop",
                             4,
                             5000};
        TAdvancedTag tag;
        ASSERT_TRUE(tag.loadfromfile(copy, true)) << tag.Error().toStdString();
        tag.setsupportedtags(fields);
        ASSERT_TRUE(tag.SetCoverFromFile(jpeg, 3));
        ASSERT_TRUE(tag.SetCoverFromFile(png, 4));
        // The third argument picks Unicode or ANSI text encoding.
        ASSERT_TRUE(tag.savetofile(copy, nullptr, unicode)) << tag.Error().toStdString();

        EXPECT_EQ(audioMd5(copy), md5);
        ASSERT_TRUE(v1.loadfromfile(copy));
        EXPECT_EQ(v1.Title(), "Eins");

        const QJsonObject m = pythonView(mutagenView, copy);
        // Both passes are written as 2.3, with no mutagen warning and no frame it could not parse.
        EXPECT_EQ(m["version"].toString(), "2.3");
        EXPECT_EQ(m["warnings"].toArray(), QJsonArray());
        EXPECT_EQ(m["unknown"].toArray(), QJsonArray());
        const std::pair<const char*, QString> texts[] = {
            {"TRCK", fields.Track},     {"TIT2", fields.Title},   {"TPE1", fields.Artist},    {"TALB", fields.Album},
            {"TYER", fields.Year},      {"TCON", fields.genre},   {"TOPE", fields.orgartist}, {"TCOM", fields.composer},
            {"TCOP", fields.copyright}, {"TENC", fields.encoder}, {"TBPM", fields.bpm}};
        for (const auto& [frame, value] : texts)
            EXPECT_EQ(m[frame].toString(), value) << frame;
        ASSERT_EQ(m["COMM"].toArray().size(), 1);
        // One comment with an empty description and a three-letter language, whatever that
        // language is.
        EXPECT_EQ(m["COMM"][0][0].toString(), "");
        EXPECT_EQ(m["COMM"][0][1].toString().size(), 3);
        EXPECT_EQ(m["COMM"][0][2].toString(), fields.comment);
        EXPECT_EQ(m["WOAR"], QJsonArray{fields.url});
        EXPECT_EQ(m["TXXX"], (QJsonObject{{"Quelle", "Test"}}));
        EXPECT_EQ(m["POPM"], rows({{"Windows Media Player 9 Series", 196}}));
        // PRIV has an empty owner. Its data is compared as the hex of the bytes spelled out here.
        EXPECT_EQ(m["PRIV"],
                  rows({{"",
                         QString::fromLatin1(QByteArray("TRAKSIL\xA1"
                                                        "4\xA1Rock/Pop")
                                                 .toHex())}}));
        // POSS with time-stamp format 2, which ID3v2 defines as milliseconds.
        EXPECT_EQ(m["POSS"], rows({{2, 5000}}));
        // Both pictures in the order they were set, with cover types 3 and 4, compared by SHA-1.
        EXPECT_EQ(m["APIC"], rows({{3, "image/jpeg", sha1(readFile(jpeg))}, {4, "image/png", sha1(readFile(png))}}));

        const QJsonObject e = pythonView(eyed3View, copy);
        EXPECT_EQ(e["version"].toString(), "2.3");
        // eyeD3 knows no POSS frame and says so; anything else would be a fault of ours.
        EXPECT_EQ(e["warnings"], QJsonArray{"Frame 'POSS' is not yet supported, using raw Frame to parse"});
        EXPECT_EQ(e["title"].toString(), fields.Title);
        EXPECT_EQ(e["artist"].toString(), fields.Artist);
        EXPECT_EQ(e["album"].toString(), fields.Album);
        EXPECT_EQ(e["genre"].toString(), fields.genre);
        EXPECT_EQ(e["url"].toString(), fields.url);
        EXPECT_EQ(e["comments"], rows({{"", fields.comment}}));
        EXPECT_EQ(e["user_text"], (QJsonObject{{"Quelle", "Test"}}));
        EXPECT_EQ(e["popularities"], rows({{"Windows Media Player 9 Series", 196}}));
        // eyeD3's picture list must match mutagen's exactly.
        EXPECT_EQ(e["images"], m["APIC"]);

        TAdvancedTag reader;
        ASSERT_TRUE(reader.loadfromfile(copy, true));
        // Read back by our own reader, every field equals what was set, and both covers are there.
        EXPECT_EQ(reader.supportedtags(), fields);
        EXPECT_EQ(reader.Covers().size(), 2);
    }
}

TEST_F(Id3v2Interop, ATagWithRoomIsRewrittenInPlaceAndOneWithoutThroughACopy)
{
    struct Case {
        int padding;
        bool inPlace;
    };
    // 1024 bytes of padding leave room for the longer title, so the tag is rewritten in the same
    // file. With no padding the file is written anew through a copy, which gives it a new inode.
    for (const Case c : {Case{1024, true}, Case{0, false}}) {
        SCOPED_TRACE(c.padding);
        freshCopy();
        toolOutput("/usr/bin/python3", {"-c", mutagenTagged, copy, jpeg, QString::number(c.padding)});
        // The total tag length is the 10-byte header plus the syncsafe size in bytes 6 to 9.
        const auto tagLength = [](const QByteArray& bytes) { return 10 + qint64(SyncsafeToInt(bytes.mid(6, 4))); };
        const QByteArray original = readFile(copy);
        QJsonObject before = pythonView(mutagenView, copy);
        const QString md5 = audioMd5(copy);
        // The inode stays the same after the save only if the bytes were written into the existing
        // file.
        const ino_t inode = inodeOf(copy);

        TAdvancedTag tag;
        ASSERT_TRUE(tag.loadfromfile(copy, true)) << tag.Error().toStdString();
        tag.setTitle("Neuer Titel");
        ASSERT_TRUE(tag.savetofile(copy, nullptr, true)) << tag.Error().toStdString();

        EXPECT_EQ(inodeOf(copy) == inode, c.inPlace);
        const QByteArray written = readFile(copy);
        // The audio and the ID3v1 tag behind the ID3v2 tag are the same bytes, at the same offset in place.
        EXPECT_EQ(tagLength(written) == tagLength(original), c.inPlace);
        // Everything after the tag, audio and the ID3v1 tag alike, must be byte for byte the same.
        EXPECT_TRUE(written.mid(tagLength(written)) == original.mid(tagLength(original)));
        EXPECT_EQ(audioMd5(copy), md5);
        QJsonObject after = pythonView(mutagenView, copy);
        EXPECT_EQ(after["TIT2"].toString(), "Neuer Titel");
        // With TIT2 removed from both views, mutagen must see every other frame unchanged.
        before.remove("TIT2");
        after.remove("TIT2");
        EXPECT_EQ(after, before);
    }
}

/*
 * Tests the Vorbis comment reader and writer. It first calls the raw comment-list parser directly,
 * then works through the TagFileTest fixture's tag on FLAC files, Ogg streams and a save from an
 * MP3. FLAC inputs are put together from helper-built blocks. After a save, the written metadata
 * is walked with blocksOf and entriesOf, so block order, sizes and each comment entry are checked
 * byte for byte. Every write test loads before it saves. Each refused write is checked against the
 * file's earlier bytes.
 */
#include "id3v2_test_tags.h"
#include "media/advanced_tag.h"
#include "media/vorbis_comments.h"
#include "support/test_environment.h"
#include "tag_file_test.h"
#include "vorbis_bytes.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The cases name only the fields they set.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {
// Fixture whose file helper names files a.flac unless told otherwise, so the FLAC cases need not
// pass a name.
struct VorbisTag : TagFileTest {
    QString file(const QByteArray& bytes, const char* name = "a.flac") { return TagFileTest::file(bytes, name); }
};

// Joins each kept raw entry into NAME=value so a whole list compares in one EXPECT_EQ; an entry
// read from "novalue" shows as "NOVALUE=".
QStringList keptNames(const RAdvancedRawTags& kept)
{
    QStringList names;
    for (const RAdvancedRawTag& entry : kept)
        names << entry.framename + "=" + entry.framewertString;
    return names;
}

// The blocks of a FLAC file as (type, last, body).
struct Block {
    int type;
    bool last;
    QByteArray body;
    bool operator==(const Block&) const = default;
};
// Walks the metadata after the 4-byte fLaC marker. Each header byte has the last flag in its top
// bit and the type in the low seven, followed by a 24-bit big-endian length, read here as a 32-bit
// word with the type byte masked off. The walk stops after the block flagged last or when no full
// header remains, and audioStart gets the offset just past the last block read, where the frames
// begin.
QList<Block> blocksOf(const QByteArray& flac, qsizetype* audioStart = nullptr)
{
    QList<Block> blocks;
    qsizetype at = 4;
    while (at + 4 <= flac.size()) {
        const qsizetype length = qFromBigEndian<quint32>(flac.constData() + at) & 0xFFFFFF;
        blocks.append({flac.at(at) & 0x7F, (flac.at(at) & 0x80) != 0, flac.mid(at + 4, length)});
        at += 4 + length;
        if (blocks.last().last)
            break;
    }
    if (audioStart != nullptr)
        *audioStart = at;
    return blocks;
}

// The entries of a comment list as written.
QList<QByteArray> entriesOf(const QByteArray& body)
{
    QList<QByteArray> entries;
    // Skips the little-endian vendor length and the vendor text; the count after them says how
    // many length-prefixed entries to collect.
    qsizetype at = 4 + qFromLittleEndian<quint32>(body.constData());
    const quint32 count = qFromLittleEndian<quint32>(body.constData() + at);
    at += 4;
    for (quint32 i = 0; i < count; ++i) {
        const qsizetype length = qFromLittleEndian<quint32>(body.constData() + at);
        entries << body.mid(at + 4, length);
        at += 4 + length;
    }
    // The walk must end exactly at the body's end; mid would return short entries rather than
    // fail, so this is the only size check here.
    EXPECT_EQ(at, body.size()) << "bytes after the last entry";
    return entries;
}

// Encodes a solid blue image of the given size as PNG, so cover tests carry real image data with
// known dimensions.
QByteArray png(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

const QByteArray jpegBytes = QByteArray("\xFF\xD8\xFF\xE0 not really a jpeg", 22);
}  // namespace

// Feeds raw comment bodies to ParseVorbisComments with a fresh handler per case and checks the
// return value, the mapped fields, the leftover entries and the as-read copy. complete is false
// where a count or length runs past the data, and the cases show that entries before the broken
// one are still applied.
TEST(VorbisComments, ParsingTable)
{
    struct Case {
        const char* name;
        QByteArray body;
        RAdvancedTags fields;
        QStringList kept;
        bool complete = true;
    };
    QList<QByteArray> many;
    for (int i = 0; i < 300; ++i)
        many << "X" + QByteArray::number(i) + "=v";
    // A repeated name fills its field once and keeps the later entries; ENCODER and ENCODED_USING
    // fill the same field, so the second one is kept as an entry. An empty value is kept as an
    // entry, not a field. ORGANIZATION stays a kept entry even when it supplies the composer, and
    // COMPOSER replaces it in either order.
    const Case cases[] = {
        {"names trimmed and upper-cased",
         vorbisComments({" title =My Song ", "Artist=a=b"}),
         {.Title = "My Song", .Artist = "a=b"},
         {}},
        {"every mapped name",
         vorbisComments({"TRACKNUMBER=3", "GENRE=Pop", "DATE=1999", "COPYRIGHT=c", "PERFORMER=p", "COMMENT=k",
                         "BPM=120", "ENCODED_USING=lame", "ALBUM=al", "COMPOSER=co"}),
         {.Track = "3",
          .Album = "al",
          .Year = "1999",
          .genre = "Pop",
          .comment = "k",
          .orgartist = "p",
          .composer = "co",
          .copyright = "c",
          .encoder = "lame",
          .bpm = "120"},
         {}},
        {"a repeated name keeps the first and the rest as entries",
         vorbisComments({"ARTIST=x", "ARTIST=y", "ENCODER=e", "ENCODED_USING=f"}),
         {.Artist = "x", .encoder = "e"},
         {"ARTIST=y", "ENCODED_USING=f"}},
        {"entries without a value or a name",
         vorbisComments({"GENRE=", "novalue", "=x", "DESCRIPTION=d"}),
         {},
         {"GENRE=", "NOVALUE=", "=x", "DESCRIPTION=d"}},
        {"ORGANIZATION is the composer only without COMPOSER",
         vorbisComments({"ORGANIZATION=Label"}),
         {.composer = "Label"},
         {"ORGANIZATION=Label"}},
        {"COMPOSER before ORGANIZATION",
         vorbisComments({"ORGANIZATION=Label", "COMPOSER=Bach"}),
         {.composer = "Bach"},
         {"ORGANIZATION=Label"}},
        {"empty vendor, no comments", vorbisComments({}, ""), {}, {}},
        {"more than 250 comments",
         vorbisComments(many),
         {},
         [] {
             // None of the X names maps to a field, so all 300 come back as kept entries in their
             // order.
             QStringList k;
             for (int i = 0; i < 300; ++i)
                 k << "X" + QString::number(i) + "=v";
             return k;
         }()},
        {"a count beyond the entries", vorbisComments({"TITLE=t"}, "v", 5), {.Title = "t"}, {}, false},
        {"an entry longer than the rest",
         vorbisComments({"TITLE=t"}, "v", 2) + le32(100) + "ALBUM=a",
         {.Title = "t"},
         {},
         false},
        {"a vendor longer than the body", le32(1000) + "vendor", {}, {}, false},
        {"entry length with the top bit", vorbisComments({"TITLE=t"}).left(14) + le32(0x80000001u), {}, {}, false},
    };
    for (const Case& c : cases) {
        TAdvancedDatahandler handler;
        EXPECT_EQ(ParseVorbisComments(c.body, handler), c.complete) << c.name;
        EXPECT_EQ(handler.fTags, c.fields) << c.name;
        EXPECT_EQ(keptNames(handler.fMoreTags), c.kept) << c.name;
        // The parser fills the as-read copy too; the writing test depends on it when unchanged
        // fields keep the entries they came from.
        EXPECT_EQ(handler.fTagsRead, handler.fTags) << c.name;
    }
}

// Loads a FLAC file with seektable, comment, picture and padding blocks, first reading pictures
// and then not, and checks that the second load cannot be saved.
TEST_F(VorbisTag, FlacBlocksCommentsAndPictures)
{
    const QByteArray comments = vorbisComments({"title=My Song", "DESCRIPTION=x", "ARTIST=Ä"});
    const QByteArray picture = flacPictureBody(3, "image/png", png(3, 2), "desc");
    const QString path = file("fLaC" + flacStreamInfo() + flacBlock(3, QByteArray(18, '\1')) + flacBlock(4, comments)
                              + flacBlock(6, picture) + flacBlock(1, QByteArray(100, '\0'), true) + flacFrames());
    ASSERT_TRUE(tag.loadfromfile(path, true)) << tag.Error().toStdString();
    EXPECT_TRUE(tag.TagPresent());
    EXPECT_EQ(tag.TagTyp(), tt_flac);
    // TagSize counts only the comment entries with their 4-byte length prefixes: title=My Song is
    // 13 bytes, DESCRIPTION=x 13, ARTIST=Ä 9 in UTF-8, so 17 + 17 + 13 = 47.
    EXPECT_EQ(tag.TagSize(), 13 + 4 + 13 + 4 + 9 + 4);
    EXPECT_EQ(tag.Title(), "My Song");
    EXPECT_EQ(tag.Artist(), "Ä");
    // The lower-case title= still fills Title; only DESCRIPTION, which maps to no field, is kept.
    EXPECT_EQ(keptNames(tag.moretags()), QStringList{"DESCRIPTION=x"});
    ASSERT_EQ(tag.Covers().size(), 1);
    EXPECT_EQ(tag.Covers()[0].CoverType, 3);
    EXPECT_EQ(tag.Covers()[0].CoverMime, "image/png");
    EXPECT_EQ(tag.Covers()[0].CoverStream, png(3, 2));

    // Without pictures the tag reads, but would lose them on writing.
    ASSERT_TRUE(tag.loadfromfile(path, false));
    EXPECT_TRUE(tag.Covers().isEmpty());
    EXPECT_EQ(tag.Title(), "My Song");
    const QByteArray before = readFile(path);
    EXPECT_FALSE(tag.savetofile(path, nullptr, true));
    EXPECT_TRUE(tag.Error().startsWith(
        "savtofileid3v2: Die Vorbis-Kommentare wurden nicht vollständig gelesen (Bilder nicht gelesen)"))
        << tag.Error().toStdString();
    // Equal bytes show the refusal came before anything was written.
    EXPECT_EQ(readFile(path), before);
}

// Covers inputs with no usable tag: non-FLAC bytes, a file too small, and a comment block cut
// short.
TEST_F(VorbisTag, FilesWithoutTagsOrDamaged)
{
    // Not FLAC where FLAC was expected: no tag, no error.
    EXPECT_TRUE(tag.loadfromfile(file(fakeAudio()), true));
    EXPECT_FALSE(tag.TagPresent());
    // With the .ogg extension the Ogg path is taken, and it also reports no tag rather than an
    // error.
    EXPECT_TRUE(tag.loadfromfile(file(fakeAudio(), "a.ogg"), true));
    EXPECT_FALSE(tag.TagPresent());

    // The marker plus STREAMINFO alone is under 512 bytes, so the load fails with an error naming
    // the path.
    const QString small = file("fLaC" + flacStreamInfo());
    EXPECT_FALSE(tag.loadfromfile(small, true));
    EXPECT_EQ(tag.Error(), small + " < 512 (loadfromfile_vorbis)");

    // A comment block reaching past the end: read as a file without it, never written.
    QByteArray cut = "fLaC" + flacStreamInfo() + flacBlock(4, vorbisComments({"TITLE=t"}) + QByteArray(600, 'x'));
    // Dropping 10 bytes leaves the comment block's declared length reaching past the end of the
    // file.
    cut.truncate(cut.size() - 10);
    const QString damaged = file(cut);
    ASSERT_TRUE(tag.loadfromfile(damaged, true));
    // The cut block is not read, so Title is empty, and even after a change the save is refused
    // with the file unchanged.
    EXPECT_EQ(tag.Title(), "");
    tag.setTitle("neu");
    EXPECT_FALSE(tag.savetofile(damaged, nullptr, true));
    EXPECT_EQ(readFile(damaged), cut);
}

// Saves a FLAC file whose blocks are in mixed order and checks the rebuilt metadata block by
// block: STREAMINFO, the other non-tag blocks in their order, the comment block, the pictures,
// fresh padding, then the frames unchanged.
TEST_F(VorbisTag, WritingRebuildsTheMetadataAndKeepsTheAudio)
{
    const QByteArray seektable = QByteArray(18, '\1');
    const QByteArray application = "abcd" + QByteArray(30, '\2');
    const QByteArray comments =
        vorbisComments({"title=My Song", "DESCRIPTION=x", "ORGANIZATION=Label", "ARTIST=a", "ARTIST=b"});
    const QByteArray picture = flacPictureBody(3, "image/png", png(3, 2), "unchanged description");
    const QByteArray original = "fLaC" + flacStreamInfo() + flacBlock(3, seektable) + flacBlock(4, comments)
        + flacBlock(2, application) + flacBlock(6, picture) + flacBlock(1, QByteArray(4000, '\0'), true) + flacFrames();
    const QString path = file(original);
    ASSERT_TRUE(tag.loadfromfile(path, true));
    // With no COMPOSER entry, ORGANIZATION supplies the composer.
    EXPECT_EQ(tag.Composer(), "Label");
    // The spaces around the album are trimmed on writing, giving ALBUM=Neu.
    tag.setAlbum(" Neu ");
    tag.setComposer("Bach");
    // Adds a type 4 cover from a 5×4 PNG; the type 3 picture that was read stays as it was.
    ASSERT_TRUE(tag.SetCoverFromFile(file(png(5, 4), "back.png"), 4));
    ASSERT_TRUE(tag.savetofile(path, nullptr, true)) << tag.Error().toStdString();

    qsizetype audioStart = 0;
    const QByteArray written = readFile(path);
    const QList<Block> blocks = blocksOf(written, &audioStart);
    ASSERT_EQ(blocks.size(), 7);
    EXPECT_EQ(blocks[0], (Block{0, false, flacStreamInfo().mid(4)}));
    EXPECT_EQ(blocks[1], (Block{3, false, seektable}));
    EXPECT_EQ(blocks[2], (Block{2, false, application}));
    EXPECT_EQ(blocks[3].type, 4);
    // The vendor is replaced by the writer's own 29-byte string, whatever was read.
    EXPECT_TRUE(blocks[3].body.startsWith(le32(29) + "reference tag_advanced_vorbis"));
    // Unchanged fields keep the entries they were read from, kept entries follow in their order.
    EXPECT_EQ(entriesOf(blocks[3].body),
              (QList<QByteArray>{"title=My Song", "ARTIST=a", "ALBUM=Neu", "COMPOSER=Bach", "DESCRIPTION=x",
                                 "ORGANIZATION=Label", "ARTIST=b"}));
    EXPECT_EQ(blocks[4], (Block{6, false, picture}));
    EXPECT_EQ(blocks[5].type, 6);
    // The new picture block has an empty description and carries the 5×4 PNG bytes.
    EXPECT_EQ(blocks[5].body, flacPictureBody(4, "image/png", png(5, 4), "", 5, 4, 8));
    // The padding is written as 256 zero bytes, not the 4000 read, flagged last, and the frames
    // start right after it.
    EXPECT_EQ(blocks[6], (Block{1, true, QByteArray(256, '\0')}));
    EXPECT_EQ(written.mid(audioStart), flacFrames());

    // What was written reads back and, written again, stays the same.
    ASSERT_TRUE(tag.loadfromfile(path, true));
    EXPECT_EQ(tag.Album(), "Neu");
    EXPECT_EQ(tag.Composer(), "Bach");
    EXPECT_EQ(tag.Covers().size(), 2);
    ASSERT_TRUE(tag.savetofile(path, nullptr, true));
    EXPECT_EQ(readFile(path), written);

    // Kill: no comments, no pictures, the other blocks and the audio stay.
    ASSERT_TRUE(tag.kill(path, nullptr)) << tag.Error().toStdString();
    const QList<Block> killed = blocksOf(readFile(path));
    // The two picture blocks are gone; the other five stay.
    ASSERT_EQ(killed.size(), 5);
    EXPECT_EQ(killed[3], (Block{4, false, le32(29) + "reference tag_advanced_vorbis" + le32(0)}));
    EXPECT_TRUE(readFile(path).endsWith(flacFrames()));
}

// Each case is a file that loads but must not be written; the comment set is 3 characters unless
// the case asks for more.
TEST_F(VorbisTag, WritesThatAreRefusedLeaveTheFileAlone)
{
    const QByteArray comments = flacBlock(4, vorbisComments({"TITLE=t"}));
    const QByteArray padding = flacBlock(1, QByteArray(600, '\0'), true);
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* error;
        qsizetype comment = 3;
    };
    // FLAC block lengths are 24 bits, at most 16 MiB less one byte, so a 17 MiB comment cannot be
    // stored. A leading ID3v2 tag, STREAMINFO out of place and no last flag are all refused with
    // the same error text.
    const Case cases[] = {
        {"ID3v2 in front",
         id3Tag(3, frame23("TIT2", QByteArray("\0x", 2))) + "fLaC" + flacStreamInfo() + comments + padding
             + flacFrames(),
         "ist keine FLAC-Datei mit vollständigen Metadaten"},
        {"STREAMINFO not first", "fLaC" + comments + flacStreamInfo() + padding + flacFrames(),
         "ist keine FLAC-Datei mit vollständigen Metadaten"},
        {"no block flagged last",
         "fLaC" + flacStreamInfo() + comments + flacBlock(1, QByteArray(600, '\0')) + flacFrames(),
         "ist keine FLAC-Datei mit vollständigen Metadaten"},
        {"a comment block over 16 MiB", "fLaC" + flacStreamInfo() + comments + padding + flacFrames(),
         "Metadatenblock größer als 16 MiB", 17 * 1024 * 1024},
    };
    for (const Case& c : cases) {
        const QString path = file(c.bytes);
        ASSERT_TRUE(tag.loadfromfile(path, true)) << c.name;
        tag.setComment(QString(c.comment, QLatin1Char('k')));
        EXPECT_FALSE(tag.savetofile(path, nullptr, true)) << c.name;
        EXPECT_TRUE(tag.Error().startsWith("savtofileid3v2: ") && tag.Error().contains(c.error))
            << c.name << ": " << tag.Error().toStdString();
        EXPECT_EQ(readFile(path), c.bytes) << c.name;
        // Besides the unchanged bytes, the directory must still hold only a.flac, so a refused
        // write leaves no extra file behind.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.flac"}) << c.name;
    }
}

// Reads the comment packet from Ogg files of three codecs, without pictures. The 70000-byte title
// is more than one Ogg page can carry (255 segments of 255 bytes), so the packet must be joined
// across pages.
TEST_F(VorbisTag, OggCommentPacketsOfVorbisOpusAndFlac)
{
    const QByteArray comments = vorbisComments({"TITLE=" + QByteArray(70000, 't'), "ARTIST=a", "GENRE=g"});
    const QByteArray vorbisId = "\x01vorbis" + QByteArray(23, '\0');
    const QByteArray setup = "\x05vorbis" + QByteArray(3000, 's');
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // The Vorbis packet ends with a framing byte, the Opus tags are followed by more data, and the
    // FLAC mapping carries a header and then native metadata blocks; in each case the reader must
    // stop at the comment list's own end.
    const Case cases[] = {
        // The comment packet spans pages, and pages of a second stream come between.
        {"Vorbis",
         oggStream({vorbisId}) + oggStream({"\x01vorbis" + QByteArray(23, '\0')}, 9)
             + oggStream({"\x03vorbis" + comments + '\x01', setup})},
        {"Opus", oggStream({"OpusHead" + QByteArray(11, '\1'), "OpusTags" + comments + "binary"})},
        {"FLAC",
         oggStream({QByteArray("\x7F"
                               "FLAC",
                               5)
                        + QByteArray::fromHex("01000001") + "fLaC" + flacStreamInfo(),
                    flacBlock(4, comments, true)})},
    };
    for (const Case& c : cases) {
        const QString path = file(c.bytes, "a.ogg");
        ASSERT_TRUE(tag.loadfromfile(path, false)) << c.name << tag.Error().toStdString();
        EXPECT_TRUE(tag.TagPresent()) << c.name;
        // All three Ogg codecs report tt_vorbis, unlike native FLAC's tt_flac.
        EXPECT_EQ(tag.TagTyp(), tt_vorbis);
        EXPECT_EQ(tag.Title(), QString(70000, 't')) << c.name;
        EXPECT_EQ(tag.Artist(), "a") << c.name;
        EXPECT_EQ(tag.Genre(), "g") << c.name;
    }
    // A stream of another codec, and a comment packet the file ends inside.
    EXPECT_TRUE(tag.loadfromfile(file(oggStream({"Speex   " + QByteArray(600, '\0'), comments}), "a.ogg"), false));
    // A Speex stream gives no tag even though a comment packet follows its header.
    EXPECT_FALSE(tag.TagPresent());
    // Cutting at 20000 bytes ends the file inside the 70000-byte title packet.
    const QByteArray cut = oggStream({vorbisId, "\x03vorbis" + comments}).left(20000);
    ASSERT_TRUE(tag.loadfromfile(file(cut, "a.ogg"), false));
    EXPECT_TRUE(tag.TagPresent());
    // The tag counts as present, but no field is filled from the partial packet.
    EXPECT_EQ(tag.Title(), "");
}

// Loads an ID3v2.3 tag from an MP3 and saves it into a FLAC file with only STREAMINFO and padding,
// so the title and composer must be written as new comments.
TEST_F(VorbisTag, FieldsReadFromAnotherFormatAreWrittenAsComments)
{
    const QString mp3 = file(
        id3Tag(3, frame23("TIT2", QByteArray("\0Titel", 6)) + frame23("TCOM", QByteArray("\0Bach", 5))) + fakeAudio(),
        "a.mp3");
    const QString flac =
        file("fLaC" + flacStreamInfo() + flacBlock(1, QByteArray(600, '\0'), true) + flacFrames(), "b.flac");
    ASSERT_TRUE(tag.loadfromfile(mp3, true));
    ASSERT_TRUE(tag.savetofile(flac, nullptr, true)) << tag.Error().toStdString();
    ASSERT_TRUE(tag.loadfromfile(flac, true));
    EXPECT_EQ(tag.Title(), "Titel");
    EXPECT_EQ(tag.Composer(), "Bach");
}

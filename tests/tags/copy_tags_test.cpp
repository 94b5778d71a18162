/*
 * Tests the copy-tags function in four areas: refusals for contradictory options; a single field
 * deleted, copied, moved or swapped; the names and extensions of exported covers; and whole runs
 * over listed files. The helpers build sample pictures, ID3v1 field sets and SingleField values.
 * The run tests set up files through the tag-run fixture and check the logged lines in
 * frame.lines. The later run tests show that the steps run in sequence on each file, so later
 * steps see what earlier ones wrote.
 */
#include "functions/tags/copy_tags.h"

#include "media/cover_image.h"
#include "tags/tag_run_fixture.h"

#include <QImage>

namespace {
const QString question = QStringLiteral("Wollen Sie jetzt wirklich beginnen?");

// A small picture in that format, as a file of the temporary folder would hold it.
QByteArray picture(const char* format)
{
    // The picture is saved through QImage in the given format and read back. The folder is removed
    // on return, after the bytes have been read.
    QTemporaryDir dir;
    const QString path = dir.filePath("picture");
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::blue);
    EXPECT_TRUE(image.save(path, format));
    return readFile(path);
}

RSimpleTags simpleTags(const QString& title, const QString& artist, const QString& year = {},
                       const QString& comment = {})
{
    RSimpleTags tags;
    tags.Title = title;
    tags.Artist = artist;
    tags.Year = year;
    tags.comment = comment;
    return tags;
}

// The target defaults to None, which the tests use for fields given without a target.
SingleField single(TagField source, std::optional<SingleFieldOperation> operation, TagField target = TagField::None)
{
    return {source, operation, target};
}

using F = TagField;
using Op = SingleFieldOperation;
using CopyTagsRun = TagRunTest;
}  // namespace

TEST(CopyTags, RefusesContradictionsInItsOrder)
{
    struct Case {
        CopyTagsOptions options;
        QString refusal;
    };
    // This options set would fail more than one check, yet only the first check in order is
    // reported.
    CopyTagsOptions both;
    both.tk_1to2 = both.tk_2to1 = both.tk_2kill = true;
    CopyTagsOptions oneToTwoKill;
    oneToTwoKill.tk_1to2 = oneToTwoKill.tk_2kill = true;
    CopyTagsOptions twoToOneKill;
    twoToOneKill.tk_2to1 = twoToOneKill.tk_1kill = true;
    const auto withField = [](SingleField field) {
        CopyTagsOptions options;
        options.tk_einzeltag = true;
        options.einzeltag = field;
        return options;
    };
    CopyTagsOptions unusedField;
    // tk_einzeltag stays false, so the same-field setting is never checked.
    unusedField.einzeltag = single(F::Title, std::nullopt, F::Title);
    const Case cases[] = {
        {both, "Fehlerhafte Einstellung: ID3v1 zu ID3v2 kopieren + ID3v2 zu ID3v1 kopieren!"},
        {oneToTwoKill, "Fehlerhafte Einstellung: ID3v1 zu ID3v2 kopieren + ID3v2 löschen!"},
        {twoToOneKill, "Fehlerhafte Einstellung: ID3v2 zu ID3v1 kopieren + ID3v1 löschen!"},
        {withField({}), "Einzeltag kopieren falsch ausgefüllt (quelle=ziel)!"},
        {withField(single(F::Title, Op::CopyTo, F::Title)), "Einzeltag kopieren falsch ausgefüllt (quelle=ziel)!"},
        {withField(single(F::None, Op::CopyTo, F::Title)), "Einzeltag kopieren unvollständig ausgefüllt!"},
        {withField(single(F::Title, std::nullopt, F::Album)), "Einzeltag kopieren unvollständig ausgefüllt!"},
        {withField(single(F::Title, Op::SwapWith)), "Einzeltag kopieren unvollständig ausgefüllt!"},
        {withField(single(F::Title, Op::Delete)), ""},
        {unusedField, ""},
    };
    // When there is no refusal, an empty text is compared.
    for (const Case& c : cases) {
        const std::optional<StartRefusal> refusal = copyTagsRefusal(c.options);
        EXPECT_EQ(refusal ? refusal->text : QString(), c.refusal);
    }
}

TEST(CopyTags, OneFieldIsDeletedCopiedMovedOrSwapped)
{
    struct Case {
        SingleField field;
        QString title, artist, album, comment;
    };
    // Each case lists title, artist, album and comment after the step. Every case starts from T,
    // A, an empty album and C. CopyTo without a target leaves all four unchanged.
    const Case cases[] = {
        {single(F::Title, Op::Delete), "", "A", "", "C"},
        {single(F::Title, Op::CopyTo, F::Album), "T", "A", "T", "C"},
        {single(F::Comment, Op::MoveTo, F::Album), "T", "A", "C", ""},
        {single(F::Title, Op::SwapWith, F::Artist), "A", "T", "", "C"},
        {single(F::Title, Op::CopyTo), "T", "A", "", "C"},
    };
    for (const Case& c : cases) {
        RSimpleTags simple = simpleTags("T", "A", {}, "C");
        RAdvancedTags advanced;
        advanced.Title = "T";
        advanced.Artist = "A";
        advanced.comment = "C";
        // Both kinds of tag get the same step and must end up the same.
        applySingleField(simple, c.field);
        applySingleField(advanced, c.field);
        for (const auto& [title, artist, album, comment] :
             {std::tuple(simple.Title, simple.Artist, simple.Album, simple.comment),
              std::tuple(advanced.Title, advanced.Artist, advanced.Album, advanced.comment)}) {
            EXPECT_EQ(title, c.title);
            EXPECT_EQ(artist, c.artist);
            EXPECT_EQ(album, c.album);
            EXPECT_EQ(comment, c.comment);
        }
    }
}

TEST(CopyTags, ExportNamesFollowTheCoverTypeAndThePicturesKind)
{
    // The media file's extension is dropped. Index 0 names the picture by its type, where 3 gives
    // "Cover (front)". Later indexes are named "Other" plus the index, whatever the type.
    EXPECT_EQ(coverExportPath("/M/song.mp3", 0, 3, ".jpg", ' '), "/M/song_CoverCover (front).jpg");
    EXPECT_EQ(coverExportPath("/M/song.mp3", 1, 0, ".png", ' '), "/M/song_CoverOther 1.png");
    EXPECT_EQ(coverExportPath("/M/song.mp3", 2, 42, ".png", ' '), "/M/song_CoverOther 2.png");
    // A dot in a folder name is not taken as an extension. The last argument sets the separator
    // used inside the type name.
    EXPECT_EQ(coverExportPath("/M/Vol.2/song", 0, 10, ".gif", '_'), "/M/Vol.2/song_CoverBand_Orchestra.gif");

    struct Case {
        QByteArray data;
        QString mime;
        QString extension;
    };
    // The picture's bytes decide the extension. PNG data declared as image/jpeg still gets .png,
    // and JPEG data without a MIME type gets .jpeg rather than .jpg.
    const Case cases[] = {
        {picture("JPEG"), "image/jpeg", ".jpg"}, {picture("PNG"), "image/png", ".png"},
        {picture("BMP"), "image/bmp", ".bmp"},   {picture("PNG"), "", ".png"},
        {picture("JPEG"), "", ".jpeg"},          {picture("PNG"), "image/jpeg", ".png"},
    };
    for (const Case& c : cases) {
        const std::optional<RCoverImage> decoded = DecodeCoverPicture(c.data, c.mime);
        ASSERT_TRUE(decoded) << c.mime.toStdString();
        EXPECT_EQ(coverExtension(*decoded), c.extension) << c.mime.toStdString();
    }
}

TEST_F(CopyTagsRun, CopiesAWholeTagAndKillsTheOtherKeepingEveryOtherFrame)
{
    // The composer field is not copied from ID3v1 and must survive the copy.
    RAdvancedTags v2 = artistTitle("Old Artist", "Old Title");
    v2.composer = "Lennon";
    const QString path = listed("a.mp3", v2, simpleTags("New Title", "New Artist", "1999", "note"));
    const QString onlyYear = listed("b.mp3", v2, simpleTags("", "", "1999", "note"));
    const QByteArray onlyYearBefore = readFile(onlyYear);
    CopyTagsOptions options;
    options.tk_1to2 = true;
    options.tk_1kill = true;
    expectRun(question);
    ASSERT_TRUE(startCopyTags(options, {}));
    // An empty frame.lines means the run logged no line.
    EXPECT_EQ(frame.lines, QStringList());

    TAdvancedTag tag;
    ASSERT_TRUE(tag.loadfromfile(path, true));
    EXPECT_EQ(tag.Title(), "New Title");
    EXPECT_EQ(tag.Artist(), "New Artist");
    EXPECT_EQ(tag.Year(), "1999");
    EXPECT_EQ(tag.Comment(), "note");
    EXPECT_EQ(tag.Composer(), "Lennon");
    TSimpleTag simple;
    ASSERT_TRUE(simple.loadfromfile(path));
    // The ID3v1 tag was killed, so its fields read empty.
    EXPECT_EQ(simple.Title(), "");
    EXPECT_EQ(simple.Year(), "");
    // Title, artist and album empty: nothing copied; the emptied ID3v1 tag is the only change.
    ASSERT_TRUE(tag.loadfromfile(onlyYear, true));
    EXPECT_EQ(tag.Title(), "Old Title");
    EXPECT_EQ(tag.Year(), "");
    // ID3v1 occupies the last 128 bytes of the file, and every byte before them is unchanged.
    EXPECT_EQ(readFile(onlyYear).left(onlyYearBefore.size() - 128), onlyYearBefore.left(onlyYearBefore.size() - 128));
}

TEST_F(CopyTagsRun, LaterStepsSeeWhatEarlierOnesLeft)
{
    // The advanced tag copied into ID3v1 and then removed; the single field then works on what is left.
    const QString path = listed("a.mp3", artistTitle("V2 Artist", "V2 Title"), simpleTags("V1 Title", "V1 Artist"));
    CopyTagsOptions options;
    options.tk_2to1 = true;
    options.tk_2kill = true;
    options.tk_einzeltag = true;
    options.einzeltag = single(F::Title, Op::MoveTo, F::Comment);
    expectRun(question);
    ASSERT_TRUE(startCopyTags(options, {}));
    EXPECT_EQ(frame.lines, QStringList());
    TSimpleTag simple;
    ASSERT_TRUE(simple.loadfromfile(path));
    EXPECT_EQ(simple.Artist(), "V2 Artist");
    EXPECT_EQ(simple.Title(), "");
    // The ID3v2 artist and title replaced the ID3v1 ones, and then the single-field step moved the
    // title into the comment.
    EXPECT_EQ(simple.comment(), "V2 Title");
    // Step 7 saves the advanced tag again: the one removed comes back holding only what the steps left.
    TAdvancedTag tag;
    ASSERT_TRUE(tag.loadfromfile(path, true));
    EXPECT_EQ(tag.Artist(), "");
    EXPECT_EQ(tag.Title(), "");
}

TEST_F(CopyTagsRun, ExportsTheStoredPicturesThenClearsThemAndSwapsAFieldInBothTags)
{
    const QString path = listed("song.mp3", artistTitle("Artist", "Title"), simpleTags("T1", "A1"));
    const QByteArray jpeg = picture("JPEG");
    const QByteArray png = picture("PNG");
    {
        writeFile(files.filePath("front.jpg"), jpeg);
        writeFile(files.filePath("other.png"), png);
        TAdvancedTag tag;
        ASSERT_TRUE(tag.loadfromfile(path, true));
        ASSERT_TRUE(tag.SetCoverFromFile(files.filePath("front.jpg"), 3));
        ASSERT_TRUE(tag.SetCoverFromFile(files.filePath("other.png"), 0));
        ASSERT_TRUE(tag.savetofile(path, {}, true));
    }
    // An older export with the same name is overwritten, not kept beside the new one.
    writeFile(files.filePath("song_CoverCover (front).jpg"), "an older export");
    CopyTagsOptions options;
    options.tk_coverexport = true;
    options.tk_Coverkill = true;
    options.tk_einzeltag = true;
    options.einzeltag = single(F::Title, Op::SwapWith, F::Artist);
    expectRun(question);
    ASSERT_TRUE(startCopyTags(options, {}));
    EXPECT_EQ(frame.lines, QStringList());

    // Index 0 with type 3 and index 1 with type 0 give these two export names.
    EXPECT_EQ(readFile(files.filePath("song_CoverCover (front).jpg")), jpeg);
    EXPECT_EQ(readFile(files.filePath("song_CoverOther 1.png")), png);
    TAdvancedTag tag;
    ASSERT_TRUE(tag.loadfromfile(path, true));
    EXPECT_TRUE(tag.Covers().isEmpty());
    EXPECT_EQ(tag.Title(), "Artist");
    EXPECT_EQ(tag.Artist(), "Title");
    TSimpleTag simple;
    ASSERT_TRUE(simple.loadfromfile(path));
    EXPECT_EQ(simple.Title(), "A1");
    EXPECT_EQ(simple.Artist(), "T1");
}

TEST_F(CopyTagsRun, AnExportAloneStillSavesBothTagsAndAnUnreadableTagLeavesTheFileAlone)
{
    const QString plain = listed("plain.mp3", artistTitle("Artist", "Title"));
    const QString cut = files.filePath("cut.mp3");
    // The tag header claims 5000 bytes but only 200 are kept, so loading fails because the tag
    // reaches past the end of the file.
    writeFile(cut, id3Tag(3, frame23("TIT2", QByteArray("\0Title", 6)), 5000).left(200) + fakeAudio());
    appendToFileList(tables().ar_Dateien, cut);
    const QByteArray cutBefore = readFile(cut);
    CopyTagsOptions options;
    options.tk_coverexport = true;
    expectRun(question);
    const std::optional<TagRunTally> tally = startCopyTags(options, {});
    ASSERT_TRUE(tally);
    // The cut file counts as one error and its bytes stay unchanged, while plain.mp3 still gets a
    // simple tag written.
    EXPECT_EQ(tally->errors, 1);
    EXPECT_EQ(frame.lines, QStringList({cut + " | Fehler beim Laden des Tag Tag reicht über das Dateiende hinaus"}));
    EXPECT_EQ(readFile(cut), cutBefore);
    TSimpleTag simple;
    EXPECT_TRUE(simple.taginfile(plain));
}

TEST_F(CopyTagsRun, FailedSavesAndKillsAreLoggedVerbatim)
{
    const QString small = files.filePath("small.mp3");
    // 300 bytes are followed by a 128-byte block that starts with TAG, so the file looks like it
    // carries an ID3v1 tag and no ID3v2 tag.
    writeFile(small, QByteArray(300, 'x') + "TAG" + QByteArray(125, '\0'));
    appendToFileList(tables().ar_Dateien, small);
    CopyTagsOptions options;
    options.tk_1kill = true;
    options.tk_2kill = true;
    expectRun(question);
    ASSERT_TRUE(startCopyTags(options, {}));
    TAdvancedTag probe;
    // Killing the same file again yields the exact error text the run must have logged.
    probe.kill(small, {});
    EXPECT_EQ(frame.lines,
              QStringList({small + " | Es ist ein Fehler beim Löschen des Tags V2/advanced aufgetreten:\r ("
                           + probe.Error() + ")"}));
}

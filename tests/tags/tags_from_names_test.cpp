/*
 * Tests the tags-from-file-names function at two levels. The pure helpers are checked directly:
 * splitting a name by a pattern, assembling values and a cover file from the options, the option
 * toggles that exclude each other, the refusal of a missing separator, and progress rounding. The
 * runs then work over the fixture's file list. Each queues the start question and 'Fertig!', calls
 * startTagsFromNames, and then inspects the written tags and the frame's log lines.
 */
#include "functions/tags/tags_from_names.h"

#include "functions/tags/tag_writing.h"
#include "tags/tag_run_fixture.h"

namespace {
const QString question = QStringLiteral("Wollen die gewählte Funktion jetzt starten?");

// Builds a pattern from four fields and the spaced flag, leaving separators and wahlsonst at their
// defaults.
FileNamePattern pattern(std::array<TagField, 4> fields, bool spaced = false)
{
    FileNamePattern p;
    p.wahl = fields;
    p.separatorsOnlyWithSpaces = spaced;
    return p;
}

RSimpleTags v1(const QString& track, const QString& title, const QString& artist, const QString& album = {})
{
    RSimpleTags values;
    values.Track = track;
    values.Title = title;
    values.Artist = artist;
    values.Album = album;
    return values;
}

using F = TagField;
using TagsFromNamesRun = TagRunTest;
}  // namespace

TEST(FileNameSplit, CutsTheNameByThePattern)
{
    const FileNamePattern titleArtist;  // the form's defaults
    FileNamePattern underscoreFirst = pattern({F::Artist, F::Title, F::None, F::None});
    // Only the first cut is at '_'; with the other two separators empty, the rest of the name,
    // '-x' included, stays one token.
    underscoreFirst.separator = {"_", "", ""};
    FileNamePattern comment = titleArtist;
    // wahlsonst receives a name with no separator in it; here that is Comment instead of the
    // default Title.
    comment.wahlsonst = F::Comment;
    struct Case {
        QString path;
        FileNamePattern pattern;
        RSimpleTags values;
    };
    // The name without its last extension is cut at each separator in turn, and the tokens go to
    // the fields in order. Tokens for a None field are dropped, and the last cut keeps the rest.
    // So '01-Intro-Part-2' gives Track '01' and Title 'Intro', dropping 'Part' and '2', while
    // 'A-B-C-D-E' leaves 'D-E' as Album. 'Vol.2/ x - y .tar.mp3' gives Title 'x' and Artist 'y
    // .tar'.
    const Case cases[] = {
        {"/m/Yesterday - Beatles.mp3", titleArtist, v1("", "Yesterday", "Beatles")},
        {"/m/01-Intro-Part-2.mp3", pattern({F::Track, F::Title, F::None, F::None}), v1("01", "Intro", "")},
        {"/m/AC-DC - Thunder.mp3", pattern({F::Artist, F::Title, F::None, F::None}, true), v1("", "Thunder", "AC-DC")},
        {"/m/AC-DC - Thunder.mp3", pattern({F::Artist, F::Title, F::None, F::None}), v1("", "DC", "AC")},
        // Without the spaces around it a separator does not count: the whole name goes to wahlsonst.
        {"/m/AC-DC.mp3", pattern({F::Artist, F::Title, F::None, F::None}, true), v1("", "AC-DC", "")},
        {"/m/Hello World.mp3", titleArtist, v1("", "Hello World", "")},
        {"/m/Hello World.mp3", comment,
         []() {
             RSimpleTags v;
             v.comment = "Hello World";
             return v;
         }()},
        // A separator at the very end stays in the last token.
        {"/m/Song-.mp3", titleArtist, v1("", "Song-", "")},
        {"/m/A-B-C-D-E.mp3", pattern({F::Track, F::Title, F::Artist, F::Album}), v1("A", "B", "C", "D-E")},
        // A later token for the same field replaces the earlier one.
        {"/m/A-B.mp3", pattern({F::Title, F::Title, F::None, F::None}), v1("", "B", "")},
        {"/m/ABBA_Waterloo-x.mp3", underscoreFirst, v1("", "Waterloo-x", "ABBA")},
        {"/m/Vol.2/ x - y .tar.mp3", titleArtist, v1("", "x", "y .tar")},
        {"/m/.mp3", titleArtist, {}},
    };
    for (const Case& c : cases) {
        const RSimpleTags got = dateiname_zerlegen(c.path, c.pattern);
        // Checking every field, not only the expected ones, catches a value written to the wrong
        // field.
        for (const TagField field : allTagFields)
            EXPECT_EQ(tagFieldValue(got, field), tagFieldValue(c.values, field))
                << c.path.toStdString() << " field " << tagFieldName(field).toStdString();
    }
}

TEST(TagsFromNames, AssemblesTheValuesAndTheCover)
{
    TagsFromNamesOptions split;
    split.id3ausdateiname = true;
    TagsFromNamesOptions folder;
    folder.verzalsalbumeintragen = true;
    TagsFromNamesOptions fixed = split;
    fixed.verzalsalbumeintragen = true;
    fixed.album_eintragen = true;
    fixed.E_album = "Help!";
    fixed.Jahr_eintragen = true;
    fixed.e_jahr = "1965";
    fixed.genre_eintragen = true;
    TagsFromNamesOptions unchecked = split;
    unchecked.E_album = "not used";
    struct Case {
        QString path;
        TagsFromNamesOptions options;
        QString title, album, year, genre;
    };
    // With verzalsalbumeintragen, a disc folder such as 'CD2' or 'DISC 1' is passed over for its
    // parent, so all three give 'Album'. album_eintragen replaces that with E_album 'Help!', and
    // genre_eintragen with no genre leaves it empty. An E_album whose box is unchecked is ignored.
    const Case cases[] = {
        {"/Music/Artist/Album/CD2/01.mp3", folder, "", "Album", "", ""},
        {"/Music/Artist/Album/DISC 1/01.mp3", folder, "", "Album", "", ""},
        {"/Music/Artist/Album/01.mp3", folder, "", "Album", "", ""},
        {"/Music/Artist/Album/Song - Me.mp3", fixed, "Song", "Help!", "1965", ""},
        {"/Music/Artist/Album/Song - Me.mp3", unchecked, "Song", "", "", ""},
    };
    for (const Case& c : cases) {
        const RSimpleTags values = newTagValues(c.path, c.options);
        EXPECT_EQ(values.Title, c.title) << c.path.toStdString();
        EXPECT_EQ(values.Album, c.album) << c.path.toStdString();
        EXPECT_EQ(values.Year, c.year) << c.path.toStdString();
        EXPECT_EQ(values.genre, c.genre) << c.path.toStdString();
    }

    QTemporaryDir dir;
    writeFile(dir.filePath("b.JPG"), "jpeg");
    writeFile(dir.filePath("a.png"), "png");
    TagsFromNamesOptions cover;
    cover.Cover_eintragen = true;
    // The token still matches with spaces around it, and of b.JPG and a.png it picks a.png.
    cover.e_Cover = " <FirstImageInFolder> ";
    EXPECT_EQ(coverFileFor(dir.filePath("x.mp3"), cover), dir.filePath("a.png"));
    cover.e_Cover = "Cover.jpg";
    // A plain name is taken in the music file's folder whether or not it exists; an absolute path
    // comes back unchanged.
    EXPECT_EQ(coverFileFor(dir.filePath("x.mp3"), cover), dir.filePath("Cover.jpg"));
    cover.e_Cover = "/pictures/c.jpg";
    EXPECT_EQ(coverFileFor(dir.filePath("x.mp3"), cover), "/pictures/c.jpg");
    cover.Cover_eintragen = false;
    EXPECT_EQ(coverFileFor(dir.filePath("x.mp3"), cover), "");
}

TEST(TagsFromNames, CreatingAndRemovingTheAdvancedTagExcludeEachOtherAndRatingNeedsIt)
{
    TagsFromNamesOptions o;
    o.gruppewertung_eintragen = true;
    o.id3v2erstellen = false;
    // Turning off creation of the advanced tag turns on its removal and turns off group and
    // rating.
    id3v2erstellenClicked(o);
    EXPECT_TRUE(o.id3v2loeschen);
    EXPECT_FALSE(o.gruppewertung_eintragen);
    o.gruppewertung_eintragen = true;
    gruppewertungClicked(o);
    EXPECT_FALSE(o.gruppewertung_eintragen);
    o.id3v2erstellen = true;
    id3v2erstellenClicked(o);
    EXPECT_FALSE(o.id3v2loeschen);
    o.id3v2loeschen = true;
    // Removal is undone while creation is on, so the two never stay set together.
    id3v2loeschenClicked(o);
    EXPECT_FALSE(o.id3v2loeschen);
    o.gruppewertung_eintragen = true;
    gruppewertungClicked(o);
    EXPECT_TRUE(o.gruppewertung_eintragen);

    TagsFromNamesOptions missing;
    // A chosen second field needs the first separator; once that field is None, the empty
    // separator no longer matters.
    missing.pattern.separator[0].clear();
    ASSERT_TRUE(tagsFromNamesRefusal(missing));
    EXPECT_EQ(tagsFromNamesRefusal(missing)->text, "Einer der benötigten Separatoren wurde nicht angegeben !");
    missing.pattern.wahl[1] = TagField::None;
    EXPECT_FALSE(tagsFromNamesRefusal(missing));
}

TEST(TagWriteProgress, RoundsHalvesToEven)
{
    struct Case {
        qint64 total, done;
        int percent;
    };
    // 1/200 is 0.5% and gives 0, 3/200 is 1.5% and gives 2, 5/200 is 2.5% and gives 2, 7/200 is
    // 3.5% and gives 4, and 1/8 is 12.5% and gives 12. A total of 0 gives 0.
    const Case cases[] = {{0, 0, 0}, {200, 1, 0}, {200, 3, 2}, {200, 5, 2}, {200, 7, 4}, {8, 1, 12}, {1, 1, 100}};
    for (const Case& c : cases)
        EXPECT_EQ(TagWriteProgress::percentOf(c.total, c.done), c.percent) << c.done << "/" << c.total;
}

TEST_F(TagsFromNamesRun, MergesTheValuesIntoBothTagsAndKeepsEveryOtherFrameAndPicture)
{
    RAdvancedTags old = artistTitle("Old Artist", "Old Title");
    old.composer = "Lennon";
    const QString path = listed("Beatles/Help/CD1/01 - Yesterday.mp3", old, v1("", "Old", "", ""));
    {
        TAdvancedTag tag;
        ASSERT_TRUE(tag.loadfromfile(path, true));
        writeFile(files.filePath("back.jpg"), QByteArray(300, 'b'));
        // A back cover of type 4 is stored first, so the run must keep an existing picture ahead
        // of the one it adds.
        ASSERT_TRUE(tag.SetCoverFromFile(files.filePath("back.jpg"), 4));
        ASSERT_TRUE(tag.savetofile(path, {}, true));
    }
    // With e_Cover at its default, the run takes this image from the song's folder as the front
    // cover, type 3.
    writeFile(files.filePath("Beatles/Help/CD1/front.png"), QByteArray(300, 'f'));
    TagsFromNamesOptions options;
    options.id3ausdateiname = true;
    options.pattern = pattern({F::Track, F::Title, F::None, F::None});
    options.verzalsalbumeintragen = true;
    options.Jahr_eintragen = true;
    options.e_jahr = "1965";
    options.gruppewertung_eintragen = true;
    options.e_wertung = 4;
    options.e_gruppe = "Favoriten";
    options.Cover_eintragen = true;
    for (int pass = 0; pass < 2; ++pass) {  // a second run adds the same cover no second time
        expectRun(question);
        ASSERT_TRUE(startTagsFromNames(options, {}));
    }
    EXPECT_EQ(frame.lines, QStringList());

    TAdvancedTag tag;
    ASSERT_TRUE(tag.loadfromfile(path, true));
    EXPECT_EQ(tag.Track(), "01");
    EXPECT_EQ(tag.Title(), "Yesterday");
    // Merging keeps what the name does not give, so Artist and Composer stay, while Album comes
    // from 'Help' above 'CD1'.
    EXPECT_EQ(tag.Artist(), "Old Artist");
    EXPECT_EQ(tag.Album(), "Help");
    EXPECT_EQ(tag.Year(), "1965");
    EXPECT_EQ(tag.Composer(), "Lennon");
    EXPECT_EQ(tag.v_rating(), 4);
    EXPECT_EQ(tag.v_groups(), "Favoriten");
    ASSERT_EQ(tag.Covers().size(), 2);
    EXPECT_EQ(tag.Covers()[0].CoverStream, QByteArray(300, 'b'));
    EXPECT_EQ(tag.Covers()[1].CoverType, 3);
    EXPECT_EQ(tag.Covers()[1].CoverStream, QByteArray(300, 'f'));
    TSimpleTag simple;
    ASSERT_TRUE(simple.loadfromfile(path));
    EXPECT_EQ(simple.Title(), "Yesterday");
    EXPECT_EQ(simple.Album(), "Help");
    EXPECT_EQ(simple.Track(), "1");
}

TEST_F(TagsFromNamesRun, ReplacingStartsFromEmptyTagsAndRemovingDropsTheAdvancedTag)
{
    RAdvancedTags old = artistTitle("Old Artist", "Old Title");
    old.composer = "Lennon";
    const QString path = listed("Song - Me.mp3", old, v1("", "", "Old v1", "Old album"));
    TagsFromNamesOptions options;
    options.id3ausdateiname = true;
    // Without merging the tags start empty: Composer and the v1 album are gone, and the default
    // pattern gives Title 'Song' and Artist 'Me'.
    options.tagmerge = false;
    expectRun(question);
    ASSERT_TRUE(startTagsFromNames(options, {}));
    TAdvancedTag tag;
    ASSERT_TRUE(tag.loadfromfile(path, true));
    EXPECT_EQ(tag.Title(), "Song");
    EXPECT_EQ(tag.Artist(), "Me");
    EXPECT_EQ(tag.Composer(), "");
    TSimpleTag simple;
    ASSERT_TRUE(simple.loadfromfile(path));
    EXPECT_EQ(simple.Album(), "");
    EXPECT_EQ(simple.Artist(), "Me");

    options.id3v2erstellen = false;
    // Removing the advanced tag leaves the simple one, which still holds the first run's title.
    options.id3v2loeschen = true;
    expectRun(question);
    ASSERT_TRUE(startTagsFromNames(options, {}));
    ASSERT_TRUE(tag.loadfromfile(path, true));
    EXPECT_FALSE(tag.TagPresent());
    ASSERT_TRUE(simple.loadfromfile(path));
    EXPECT_EQ(simple.Title(), "Song");
    EXPECT_EQ(frame.lines, QStringList());
}

TEST_F(TagsFromNamesRun, ATagNotReadCompletelyIsNeverWrittenAndFailuresAreLoggedVerbatim)
{
    // The tag says it is longer than the file: what lies past the end was never read.
    const QString cut = files.filePath("cut - off.mp3");
    writeFile(cut, id3Tag(3, frame23("TIT2", QByteArray("\0Title", 6)), 5000).left(200) + fakeAudio());
    appendToFileList(tables().ar_Dateien, cut);
    const QString small = files.filePath("tiny - file.mp3");
    writeFile(small, QByteArray(100, 'x'));
    appendToFileList(tables().ar_Dateien, small);
    const QByteArray cutBefore = readFile(cut);

    TagsFromNamesOptions options;
    options.id3ausdateiname = true;
    expectRun(question);
    const std::optional<TagRunTally> tally = startTagsFromNames(options, {});
    ASSERT_TRUE(tally);
    EXPECT_EQ(tally->errors, 2);
    // The failed load skips the file, and the cut file stays byte for byte.
    EXPECT_EQ(readFile(cut), cutBefore);
    ASSERT_EQ(frame.lines.size(), 2);
    EXPECT_EQ(frame.lines[0], cut + " | Fehler beim Laden des Tag Tag reicht über das Dateiende hinaus");
    EXPECT_TRUE(frame.lines[1].startsWith(small + " | Fehler beim Laden des Tag ")) << frame.lines[1].toStdString();

    // Without merging, the run goes on to saving, and the small file's failed saves are logged.
    options.tagmerge = false;
    expectRun(question);
    ASSERT_TRUE(startTagsFromNames(options, {}));
    EXPECT_TRUE(
        frame.lines.contains(small + " | Es ist ein Fehler beim Speichern des Tags (V1/simple) aufgetreten:\r (" + [&] {
            TSimpleTag probe;
            probe.savetofile(small);
            return probe.error();
        }() + ")"));
    EXPECT_TRUE(std::any_of(frame.lines.begin(), frame.lines.end(), [&](const QString& line) {
        return line.startsWith(small + " | Es ist ein Fehler beim Speichern des Tags (V2/advanced) aufgetreten:\r (");
    }));
}

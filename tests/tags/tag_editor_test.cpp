/*
 * Tests the tag editor's model and helpers against real MP3 and Ogg files. The covered helpers are
 * file-name parsing, group lists, genre and length rules, and walks of open, edit and leave. Each
 * TEST_F opens a file into TagEditorModel with an RTagEditExt, acts as the window would, then
 * leaves. The test checks what leave() wrote through stampOf, advancedOf or the tag readers, and
 * the RTagEditExt outputs. The messages fixture must be primed with each expected warning before
 * the action that shows it.
 */
#include "functions/tags/tag_editor_fields.h"
#include "functions/tags/tag_editor_genres.h"
#include "functions/tags/tag_editor_groups.h"
#include "functions/tags/tag_editor_model.h"
#include "functions/tags/tag_editor_names.h"
#include "media/vorbis_bytes.h"
#include "session/run_journal.h"
#include "tag_run_fixture.h"

#include <QDateTime>
#include <QImage>

// The tag editor's model on real files: what it shows, what its actions change, and that it writes
// only what the user changed.

namespace {
// The test appends the reader's own reason and ")" to this prefix when it expects a load warning.
const QString warningLoad = QStringLiteral("Es ist ein Fehler beim Laden aufgetreten (advanced tag)\n\r( ");

// A rich advanced tag: a two-line CRLF comment, a genre missing from the genre list, groups and
// rating 4.
RAdvancedTags tagged()
{
    RAdvancedTags tags;
    tags.Title = "Lied";
    tags.Artist = "Band";
    tags.Album = "Platte";
    tags.genre = "Indie Pop";
    tags.comment = "Erste Zeile\r\nZweite Zeile";
    tags.composer = "Komponist";
    tags.v_groups = "Rock/Party";
    tags.v_rating = 4;
    return tags;
}

RSimpleTags simpleTagged()
{
    RSimpleTags tags;
    tags.Title = "Lied v1";
    tags.Artist = "Band v1";
    tags.Year = "1999";
    tags.genre = "Rock";
    tags.Track = "7";
    return tags;
}

// Matching bytes and modification time together show a file was neither rewritten nor even
// touched.
struct Stamp {
    QByteArray bytes;
    QDateTime modified;
    bool operator==(const Stamp&) const = default;
};
Stamp stampOf(const QString& path) { return {readFile(path), QFileInfo(path).lastModified()}; }

// Loads the advanced tag with a fresh reader and reports the reader's error if loading fails.
RAdvancedTags advancedOf(const QString& path)
{
    TAdvancedTag tag;
    EXPECT_TRUE(tag.loadfromfile(path, true)) << tag.Error().toStdString();
    return tag.supportedtags();
}
}  // namespace

TEST(TagEditorNames, FromFileNameDisplayNameAndRenameProposal)
{
    struct Case {
        const char* path;
        const char* artist;
        const char* title;
    };
    // Hyphens inside the title are dropped ("B-C" gives "BC"). A name whose title part is empty
    // becomes the title with no artist. A dot in a folder name is not an extension.
    const Case fromName[] = {
        {"/m/Artist - Title.mp3", "Artist", "Title"},
        {"/m/Title.mp3", "", "Title"},
        {"/m/A - B-C.mp3", "A", "BC"},
        {"/m/Artist - Live-Mix.mp3", "Artist", "LiveMix"},
        {"/m/Band - .mp3", "", "Band"},
        {"/m/Vol.2/Band - Lied", "Band", "Lied"},
    };
    for (const Case& c : fromName) {
        SCOPED_TRACE(c.path);
        const ArtistTitle names = artistTitleFromFileName(c.path);
        EXPECT_EQ(names.artist, c.artist);
        EXPECT_EQ(names.title, c.title);
    }

    // Artist and title are trimmed and joined with " - ". With both blank, the file name minus
    // only its last extension is shown.
    EXPECT_EQ(tagEditorDisplayName("/m/x.mp3", " Band ", "Lied"), "Band - Lied");
    EXPECT_EQ(tagEditorDisplayName("/m/x.mp3", "", "Lied"), "Lied");
    EXPECT_EQ(tagEditorDisplayName("/m/x.mp3", "Band", " "), "Band");
    EXPECT_EQ(tagEditorDisplayName("/m/Datei.name.mp3", "", ""), "Datei.name");

    // The extension comes from the file name only: a dot in a folder's name never counts.
    EXPECT_EQ(renameProposalFromTag("/m/Vol.2/track", "Band", "Lied"), "Band - Lied");
    // "/" and "?" turn into spaces, and the extension of the old file name is appended.
    EXPECT_EQ(renameProposalFromTag("/m/a.mp3", "AC/DC", "Thunder?struck"), "AC DC - Thunder struck.mp3");
    EXPECT_EQ(renameProposalFromTag("/m/a.mp3", "", "Lied"), "Lied.mp3");
    // Blank artist and title leave no proposal at all.
    EXPECT_EQ(renameProposalFromTag("/m/a.mp3", " ", "\t"), "");

    for (const char* bad : {"", " ", ".", "..", "a/b"})
        EXPECT_EQ(renameNameRefusal(bad), "Ungültiger Dateiname") << bad;
    EXPECT_EQ(renameNameRefusal(QStringLiteral("a") + QChar(0)), "Ungültiger Dateiname");
    // Only the names listed above are refused; a leading pair of dots followed by an extension is
    // allowed.
    EXPECT_EQ(renameNameRefusal("..mp3"), "");
}

TEST(TagEditorGroups, OriginsDuplicatesAndNamesTheTagCannotKeep)
{
    TagEditorGroups groups;
    // merge splits at "/", trims each part and drops empty ones. A name already present, compared
    // without case, only gains the new origin.
    groups.merge("Rock/ Party /", GroupOrigin::Caller);
    groups.merge("PARTY/Ärger", GroupOrigin::File);
    groups.merge("rock", GroupOrigin::Automatic);
    ASSERT_EQ(groups.rows().size(), 3);
    EXPECT_EQ(groups.rows()[0].name, "Rock");
    EXPECT_EQ(groups.rows()[0].originText(), "[IA]");
    EXPECT_EQ(groups.rows()[1].originText(), "[ID]");
    EXPECT_EQ(groups.rows()[2].originText(), "[D]");

    const QString already = "Diese Gruppe ist bereits zugeordnet!";
    // The duplicate check trims and ignores case, umlauts included.
    EXPECT_EQ(groups.refusalOf(" rock "), already);
    EXPECT_EQ(groups.refusalOf("ärger"), already);
    EXPECT_EQ(groups.refusalOf("Rock/Pop"), "Gruppennamen dürfen kein \"/\" enthalten, es trennt die Gruppen im Tag!");
    const QString unstorable = "Der Gruppenname enthält Zeichen, die im Tag nicht gespeichert werden können!";
    EXPECT_EQ(groups.refusalOf(QStringLiteral("Ω-Musik")), unstorable);
    EXPECT_EQ(groups.refusalOf("Tab\tGruppe"), unstorable);
    // add() refuses whatever refusalOf() refuses, plus a blank name.
    EXPECT_FALSE(groups.add("ROCK"));
    EXPECT_FALSE(groups.add("  "));

    EXPECT_TRUE(groups.add(" Café € "));
    // A name the user added carries no origin.
    EXPECT_EQ(groups.rows().last().originText(), "");
    EXPECT_TRUE(groups.remove(0));
    // After removing row 0 only three rows remain, so index 3 is out of range.
    EXPECT_FALSE(groups.remove(3));
    EXPECT_EQ(groups.listText(), "Party/Ärger/Café €");
}

TEST(TagEditorFields, GenresAndTypingLimits)
{
    const QStringList& genres = TagEditorGenres();
    // 149 entries, the first empty. Index 0 therefore also serves as "not in the list".
    ASSERT_EQ(genres.size(), 149);
    EXPECT_EQ(genres.first(), "");
    EXPECT_EQ(genres.at(1), "A Cappella");
    EXPECT_EQ(genres.last(), "Vocal");
    // The lookup trims and ignores case.
    EXPECT_EQ(genres.at(TagEditorGenreIndex(" rock & roll ")), "Rock & Roll");
    EXPECT_EQ(TagEditorGenreIndex("Alternative Rock"), 0);  // the ID3v1 list's spelling is no entry
    EXPECT_EQ(TagEditorGenreIndex(""), 0);

    // Limits hold for typing only: a loaded longer text stays and may shrink, never grow.
    EXPECT_EQ(editorFieldLimit(TagSide::Advanced, EditorField::Track), 2);
    EXPECT_EQ(editorFieldLimit(TagSide::Simple, EditorField::Comment), 30);
    EXPECT_EQ(editorFieldLimit(TagSide::Simple, EditorField::Bpm), 0);
    // "1" to "12" reaches the limit of 2 and is allowed, while "12" to "123" would pass it. A
    // loaded "3/12" is already four long, so it may drop to "3/1" but not grow to "3/120".
    EXPECT_TRUE(acceptsTyping(TagSide::Advanced, EditorField::Track, "1", "12"));
    EXPECT_FALSE(acceptsTyping(TagSide::Advanced, EditorField::Track, "12", "123"));
    EXPECT_TRUE(acceptsTyping(TagSide::Advanced, EditorField::Track, "3/12", "3/1"));
    EXPECT_FALSE(acceptsTyping(TagSide::Advanced, EditorField::Track, "3/12", "3/120"));
    EXPECT_TRUE(acceptsTyping(TagSide::Advanced, EditorField::Comment, "", QString(5000, 'x')));
}

struct TagEditorTest : TagRunTest {
    TagEditorModel model;
    RTagEditExt ext;
};

TEST_F(TagEditorTest, ShowsBothTagsOfAnMp3AndOkWithoutChangesWritesNothing)
{
    // The file has both tags; the ext carries a passed rating 2 and groups, plus stale outputs
    // that open() must reset.
    const QString path = mp3("Band - Lied.mp3", tagged(), simpleTagged());
    ext.i_gruppen = "party/Pop";
    ext.i_wertung = 2;
    ext.o_wertung = 5;
    ext.o_dateinameneu = "alt";
    const Stamp before = stampOf(path);
    model.open(path, &ext);

    // open() clears a previous call's new file name.
    EXPECT_EQ(ext.o_dateinameneu, "");
    EXPECT_EQ(model.windowCaption(), "Dateiinformationen / Tageditor");
    EXPECT_EQ(model.fileInfo().first(), (InfoLine{"Dateityp:", ".MP3 (Audio)"}));
    const TagPageView simple = model.page(TagSide::Simple);
    const TagPageView advanced = model.page(TagSide::Advanced);
    EXPECT_TRUE(simple.visible && simple.editable && advanced.visible && advanced.editable);
    EXPECT_TRUE(simple.caption.startsWith("ID3v1")) << simple.caption.toStdString();
    EXPECT_TRUE(advanced.caption.startsWith("ID3v2.")) << advanced.caption.toStdString();
    EXPECT_TRUE(model.coverPageVisible() && model.ratingGroupsEnabled());

    EXPECT_EQ(model.field(TagSide::Advanced, EditorField::Comment), "Erste Zeile\r\nZweite Zeile");
    EXPECT_EQ(model.field(TagSide::Advanced, EditorField::Genre), "Indie Pop");
    EXPECT_EQ(model.field(TagSide::Simple, EditorField::Genre), "Rock");
    EXPECT_EQ(model.field(TagSide::Simple, EditorField::Track), "7");
    // The passed rating gives way to the file's; the passed groups stay, the file's are merged in.
    EXPECT_TRUE(model.ratingOn());
    EXPECT_EQ(model.rating(), 4);
    // The passed "party/Pop" comes first. The file's "Party" merges into it case-insensitively,
    // keeping the passed spelling and gaining origin D, and the file's "Rock" is appended.
    EXPECT_EQ(model.groups().listText(), "party/Pop/Rock");
    EXPECT_EQ(model.groups().rows()[0].originText(), "[ID]");

    EXPECT_TRUE(model.leave(oa_Ok));
    // Ok without a change writes nothing, yet it still fills every output of the ext below.
    EXPECT_EQ(stampOf(path), before);
    EXPECT_EQ(ext.o_aktion, oa_Ok);
    EXPECT_EQ(ext.o_anzeigename, "Band - Lied");
    EXPECT_EQ(ext.o_gruppen, "party/Pop/Rock");
    EXPECT_EQ(ext.o_wertung, 4);
    EXPECT_FALSE(model.changed());
}

TEST_F(TagEditorTest, EditsAreSavedAndFieldsLeftAloneKeepTheirReadForm)
{
    RAdvancedTags tags = tagged();
    tags.Album = "Platte\tmit Tab";
    const QString path = mp3("a.mp3", tags);
    model.open(path, &ext);
    // The tab is not shown, but since only the title changes, the album is saved back in its read
    // form with the tab.
    EXPECT_EQ(model.field(TagSide::Advanced, EditorField::Album), "Plattemit Tab");

    model.setField(TagSide::Advanced, EditorField::Title, "Neuer Titel");
    EXPECT_TRUE(model.changed());
    EXPECT_EQ(model.windowCaption(), "Dateiinformationen / Tageditor (geändert)");
    model.setRatingOn(false);
    // With the rating off the model shows 1; it saves 0, as o_wertung and the reloaded tag show.
    EXPECT_EQ(model.rating(), 1);
    // Row 0 is Rock, so the groups saved are only "Party".
    EXPECT_TRUE(model.removeGroup(0));
    ASSERT_TRUE(model.leave(oa_Next));
    EXPECT_EQ(ext.o_aktion, oa_Next);
    EXPECT_EQ(ext.o_wertung, 0);

    RAdvancedTags expected = tags;
    expected.Title = "Neuer Titel";
    expected.v_groups = "Party";
    expected.v_rating = 0;
    EXPECT_EQ(advancedOf(path), expected);
    // No ID3v1 tag was added to a file without one, the user put nothing into it.
    EXPECT_FALSE(TSimpleTag().taginfile(path));
}

TEST_F(TagEditorTest, CopiesBetweenTheTagsAndNamesFromTheFile)
{
    const QString path = mp3("Die Band - Ein Lied-Remix.mp3", tagged(), simpleTagged());
    model.open(path, &ext);

    // Copying fills the advanced fields from ID3v1: the comment becomes empty because v1 had none,
    // and the composer, absent from v1, keeps its value.
    model.copySimpleToAdvanced();
    EXPECT_EQ(model.field(TagSide::Advanced, EditorField::Title), "Lied v1");
    EXPECT_EQ(model.field(TagSide::Advanced, EditorField::Genre), "Rock");
    EXPECT_EQ(model.field(TagSide::Advanced, EditorField::Comment), "");
    EXPECT_EQ(model.field(TagSide::Advanced, EditorField::Composer), "Komponist");

    model.setField(TagSide::Advanced, EditorField::Genre, "Indie Pop");
    model.setField(TagSide::Advanced, EditorField::Comment, "Oben\r\nUnten");
    // A genre missing from the genre list copies as no genre, and only the first line of a
    // multi-line comment goes over.
    model.copyAdvancedToSimple();
    EXPECT_EQ(model.field(TagSide::Simple, EditorField::Genre), "");  // no entry: no genre
    EXPECT_EQ(model.field(TagSide::Simple, EditorField::Comment), "Oben");

    // "Die Band - Ein Lied-Remix" splits at " - ", and the hyphen inside the title is dropped.
    model.fillFromFileName(TagSide::Simple);
    EXPECT_EQ(model.field(TagSide::Simple, EditorField::Artist), "Die Band");
    EXPECT_EQ(model.field(TagSide::Simple, EditorField::Title), "Ein LiedRemix");
    model.swapTitleArtist(TagSide::Simple);
    EXPECT_EQ(model.field(TagSide::Simple, EditorField::Artist), "Ein LiedRemix");
    model.albumFromFolder(TagSide::Advanced);
    EXPECT_EQ(model.field(TagSide::Advanced, EditorField::Album), QFileInfo(files.path()).fileName());
    // The title search fills only the tags the found file has; the rest stays as shown.
    RAdvancedTags found = model.shownAdvancedTags();
    found.composer = "Gefunden";
    model.applyFoundTags(found, model.shownSimpleTags());
    EXPECT_EQ(model.field(TagSide::Advanced, EditorField::Composer), "Gefunden");
    EXPECT_EQ(model.field(TagSide::Simple, EditorField::Artist), "Ein LiedRemix");

    ASSERT_TRUE(model.leave(oa_Ok));
    TSimpleTag simple;
    ASSERT_TRUE(simple.loadfromfile(path));
    EXPECT_EQ(simple.Artist(), "Ein LiedRemix");
    EXPECT_EQ(simple.Title(), "Die Band");
    // The saved ID3v1 tag holds the swapped title and artist and the emptied genre.
    EXPECT_EQ(simple.genre(), "");
}

TEST_F(TagEditorTest, ADeletedTagIsGoneAndNotWrittenBack)
{
    const QString path = mp3("a.mp3", tagged(), simpleTagged());
    model.open(path, &ext);
    // Deleting makes the page show "(n.v.)" with empty fields and the rating off. Leaving then
    // removes the ID3v2 tag from the file and keeps the ID3v1 tag.
    ASSERT_TRUE(model.deleteTag(TagSide::Advanced));
    EXPECT_TRUE(model.changed());
    EXPECT_EQ(model.page(TagSide::Advanced).caption, "ID3v2 (n.v.)");
    EXPECT_EQ(model.field(TagSide::Advanced, EditorField::Title), "");
    EXPECT_FALSE(model.ratingOn());
    ASSERT_TRUE(model.leave(oa_Ok));
    TAdvancedTag advanced;
    ASSERT_TRUE(advanced.loadfromfile(path, true));
    EXPECT_FALSE(advanced.TagPresent());
    TSimpleTag simple;
    ASSERT_TRUE(simple.loadfromfile(path));
    EXPECT_EQ(simple.Title(), "Lied v1");
}

TEST_F(TagEditorTest, GroupRefusalsAreShown)
{
    model.open(mp3("a.mp3", tagged()), &ext);
    // The warnings must appear in this order, one for each refused action below.
    messages->expect(MessageKind::Warning, "Diese Gruppe ist bereits zugeordnet!")
        .expect(MessageKind::Warning, "Gruppennamen dürfen kein \"/\" enthalten, es trennt die Gruppen im Tag!")
        .expect(MessageKind::Warning, "Bitte zuerst Gruppe wählen aus der diese Datei entfernt werden soll!");
    EXPECT_FALSE(model.addGroup("rock"));
    EXPECT_FALSE(model.addGroup("Rock/Pop"));
    EXPECT_FALSE(model.removeGroup(-1));
    // Refused actions never mark the model changed.
    EXPECT_FALSE(model.changed());
    EXPECT_TRUE(model.addGroup(" Neu "));
    // The added name is trimmed and appended after the file's groups.
    EXPECT_EQ(model.groups().listText(), "Rock/Party/Neu");
}

TEST_F(TagEditorTest, AutomaticCallsMergeOrOverwriteRatingAndGroups)
{
    struct Case {
        Rtageditextautorunaktion aktion;
        int wertung;
        const char* gruppen;
        int savedRating;
        const char* savedGroups;
        const char* lastOrigin;
    };
    // The file holds rating 4 and groups Rock/Party. Merging passed 3 keeps 4 and merging passed 5
    // saves 5, while overwriting saves 2. Groups merge behind the file's own (Chill gets origin
    // A), an empty list leaves the file's, and overwrite replaces them.
    const Case cases[] = {
        {ia_AutoMergeRating, 3, "Party/Chill", 4, "Rock/Party/Chill", "[A]"},
        {ia_AutoMergeRating, 5, "", 5, "Rock/Party", "[D]"},
        {ia_AutoOverwriteRating, 2, "Chill", 2, "Chill", "[A]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.savedGroups);
        const QString path = mp3("auto.mp3", tagged());
        RTagEditExt call{.i_aktion = c.aktion, .i_gruppen = c.gruppen, .i_wertung = c.wertung};
        model.open(path, &call);
        // An ia_Auto action makes the model automatic; runAutomatic() then saves without any
        // window.
        ASSERT_TRUE(model.automatic());
        ASSERT_TRUE(model.runAutomatic());
        EXPECT_EQ(call.o_aktion, oa_AutoOk);
        const RAdvancedTags saved = advancedOf(path);
        EXPECT_EQ(saved.v_rating, c.savedRating);
        EXPECT_EQ(saved.v_groups, c.savedGroups);
        EXPECT_EQ(call.o_gruppen, c.savedGroups);
        EXPECT_EQ(model.groups().rows().last().originText(), c.lastOrigin);
    }

    // Nothing to do: refused, the file untouched.
    const QString path = mp3("nichts.mp3", tagged());
    const Stamp before = stampOf(path);
    // A merge call with neither groups nor a rating is refused with a warning before anything is
    // written.
    RTagEditExt empty{.i_aktion = ia_AutoMergeRating};
    model.open(path, &empty);
    messages->expect(MessageKind::Warning, "Tageditor mit Aktion aufgerufen, aber keine Gruppe und Wertung übergeben!");
    EXPECT_FALSE(model.runAutomatic());
    EXPECT_EQ(stampOf(path), before);
}

TEST_F(TagEditorTest, RenameNeverReplacesAndTakesTheExtensionFromTheName)
{
    QDir(files.path()).mkpath("Vol.2");
    const QString path = mp3("Vol.2/track.mp3", tagged());
    const QString other = mp3("Vol.2/Band - Lied.mp3", artistTitle("x", "y"));
    model.open(path, &ext);
    // true proposes a name from the tag, false the current name; the extension comes from the file
    // name, not the folder "Vol.2".
    EXPECT_EQ(model.renameProposal(true), "Band - Lied.mp3");
    EXPECT_EQ(model.renameProposal(false), "track.mp3");

    // Renaming to the current name is no rename and shows no message.
    EXPECT_EQ(model.rename("track.mp3"), TagEditorRename::Unchanged);
    messages
        ->expect(MessageKind::Warning,
                 "Fehler beim Umbenennen der Datei\n\r(Eine Datei dieses Namens existiert bereits)")
        .expect(MessageKind::Warning, "Fehler beim Umbenennen der Datei\n\r(Ungültiger Dateiname)");
    // An existing target is refused rather than replaced, and the other file's tag stays as it
    // was.
    EXPECT_EQ(model.rename("Band - Lied.mp3"), TagEditorRename::Failed);
    EXPECT_EQ(model.rename("../weg"), TagEditorRename::Failed);
    EXPECT_EQ(advancedOf(other).Artist, "x");
    // o_dateinameneu is set only by a rename that succeeded.
    EXPECT_EQ(ext.o_dateinameneu, "");

    ASSERT_EQ(model.rename("Neu.mp3"), TagEditorRename::Renamed);
    const QString renamed = files.filePath("Vol.2/Neu.mp3");
    // After the rename the model works on the new path, so the later save goes there.
    EXPECT_EQ(model.path(), renamed);
    EXPECT_EQ(ext.o_dateinameneu, renamed);
    EXPECT_FALSE(QFileInfo::exists(path));
    // The rename is a step of the journal, so it can be undone.
    EXPECT_FALSE(QDir(journalFolder()).entryList(QDir::Files).isEmpty());

    model.setField(TagSide::Advanced, EditorField::Title, "Neu");
    ASSERT_TRUE(model.leave(oa_Ok));
    EXPECT_EQ(advancedOf(renamed).Title, "Neu");
}

TEST_F(TagEditorTest, PicturesAddExportAndRemove)
{
    const QString path = mp3("Lied.mp3", tagged());
    const QString png = files.filePath("bild.png");
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(png));
    writeFile(files.filePath("kein.png"), "kein Bild");
    model.open(path, &ext);
    EXPECT_TRUE(model.picturesEditable());

    messages->expect(MessageKind::Warning,
                     "Fehler beim Laden des Covers, bitte wählen Sie eine andere Datei bzw. einen anderen Dateityp");
    // A file that isn't an image is refused with a warning and leaves the model unchanged.
    EXPECT_FALSE(model.addPicture(files.filePath("kein.png"), 3));
    EXPECT_FALSE(model.changed());
    ASSERT_TRUE(model.addPicture(png, 3));
    EXPECT_EQ(model.pictureCaptions(), QStringList{"Cover (front)"});
    ASSERT_TRUE(model.picture(0).has_value());
    // picture(0) gives the decoded image, here 4 by 3.
    EXPECT_EQ(QSize(model.picture(0)->width, model.picture(0)->height), QSize(4, 3));

    const QString exported = model.exportPath(0);
    // The export path is the audio file's base name plus "_Cover", with the picture's extension,
    // in the same folder.
    EXPECT_EQ(exported, files.filePath("Lied_Cover.png"));
    writeFile(exported, "alt");
    ASSERT_TRUE(model.exportPicture(0, exported));
    // The existing file is overwritten with the picture's original bytes.
    EXPECT_EQ(readFile(exported), readFile(png));

    ASSERT_TRUE(model.leave(oa_Ok));
    TAdvancedTag tag;
    ASSERT_TRUE(tag.loadfromfile(path, true));
    ASSERT_EQ(tag.Covers().size(), 1);
    // The tag stores the PNG bytes as they were read.
    EXPECT_EQ(tag.Covers()[0].CoverStream, readFile(png));

    model.open(path, &ext);
    // removeAllPictures() and a save leave the tag with no covers.
    model.removeAllPictures();
    ASSERT_TRUE(model.leave(oa_Ok));
    ASSERT_TRUE(tag.loadfromfile(path, true));
    EXPECT_TRUE(tag.Covers().isEmpty());
}

TEST_F(TagEditorTest, ReadOnlyTagsAreNeverWritten)
{
    // An Ogg file: the advanced tag read-only, no ID3v1 page, no pictures.
    const QByteArray comments = vorbisComments({"TITLE=Lied", "ARTIST=Band"});
    const QString ogg = files.filePath("a.ogg");
    writeFile(ogg,
              oggStream({"\x01vorbis" + QByteArray(23, '\0'), "\x03vorbis" + comments + '\x01',
                         "\x05vorbis" + QByteArray(1000, 's')}));
    // An MP3 whose ID3v2 tag breaks off in a frame: read in part.
    const QString damaged = files.filePath("kaputt.mp3");
    writeFile(damaged,
              id3Tag(3, frame23("TIT2", QByteArray("\0Lied", 5)) + "TALB" + bigEndian32(5000) + noFlags + "\0Pl")
                  + fakeAudio());

    model.open(ogg, &ext);
    EXPECT_FALSE(model.page(TagSide::Simple).visible);
    EXPECT_TRUE(model.page(TagSide::Advanced).visible);
    EXPECT_FALSE(model.page(TagSide::Advanced).editable);
    EXPECT_FALSE(model.coverPageVisible());
    EXPECT_EQ(model.field(TagSide::Advanced, EditorField::Title), "Lied");

    const Stamp oggBefore = stampOf(ogg);
    model.setField(TagSide::Advanced, EditorField::Title, "Neu");
    ASSERT_TRUE(model.leave(oa_Ok));
    // Editing a read-only tag and pressing Ok leaves the file unchanged.
    EXPECT_EQ(stampOf(ogg), oggBefore);

    TAdvancedTag reader;
    reader.loadfromfile(damaged, true);
    // The reader's own reason becomes part of the expected warning and of the page's error.
    const QString reason = reader.Incomplete();
    ASSERT_FALSE(reason.isEmpty());
    const Stamp damagedBefore = stampOf(damaged);
    messages->expect(MessageKind::Warning, warningLoad + reason + ")");
    model.open(damaged, &ext);
    EXPECT_TRUE(model.page(TagSide::Advanced).visible);
    EXPECT_FALSE(model.page(TagSide::Advanced).editable);
    EXPECT_EQ(model.page(TagSide::Advanced).error, reason);
    EXPECT_EQ(model.field(TagSide::Advanced, EditorField::Title), "Lied");
    // With the ID3v2 tag read-only, pictures, rating and groups are switched off too.
    EXPECT_FALSE(model.picturesEditable() || model.ratingGroupsEnabled());
    model.setField(TagSide::Simple, EditorField::Title, "Nur v1");
    ASSERT_TRUE(model.leave(oa_Ok));
    // Only the ID3v1 tag was added; the ID3v2 tag and the audio are as they were.
    const QByteArray after = readFile(damaged);
    EXPECT_EQ(after.left(damagedBefore.bytes.size()), damagedBefore.bytes);
    // The ID3v2 tag and audio are a byte-for-byte prefix, and the 128 bytes of an ID3v1 tag are
    // appended after them.
    EXPECT_EQ(after.size(), damagedBefore.bytes.size() + 128);
}

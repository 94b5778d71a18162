/*
 * Tests building file names from tag values and the run that renames listed files by them. The
 * pure helpers come first: the name built from the chosen fields, the chaining of the field choice
 * boxes with the start's refusals, a file's extension and sibling path, and how advanced tag
 * values take precedence over v1 values. The TagRunTest fixture then writes tagged mp3 files and
 * lists them in the file table. It scripts the expected messages and answers, lets
 * startNamesFromTags run, and tree() shows the resulting names.
 */
#include "functions/tags/names_from_tags.h"

#include "exec/journal_undo.h"
#include "functions/tags/file_name_text.h"
#include "functions/tags/tag_values.h"
#include "session/run_journal.h"
#include "tags/tag_run_fixture.h"

namespace {
// Asked before every real run; expectRun scripts it, and a Reply of false answers No.
const QString question = QStringLiteral("Wollen Sie jetzt wirklich beginnen?");

RSimpleTags values(const QString& artist, const QString& title, const QString& track = {})
{
    RSimpleTags v;
    v.Artist = artist;
    v.Title = title;
    v.Track = track;
    return v;
}

// The fourth box is always None, so the chain holds at most the three fields given.
NamesFromTagsOptions fields(TagField a, TagField b = TagField::None, TagField c = TagField::None)
{
    NamesFromTagsOptions options;
    options.n_wahl = {a, b, c, TagField::None};
    return options;
}

using NamesFromTags = TagRunTest;
}  // namespace

TEST(NameFromTags, BuildsTheNameFromTheChosenFields)
{
    NamesFromTagsOptions spaced;
    spaced.cbTrennermitLeerzeichen = true;
    NamesFromTagsOptions framed;
    framed.n_starttext = "~ ";
    framed.n_stoptext = " (live) ";
    NamesFromTagsOptions underscores;
    underscores.n_separator = {"_", "_", "_"};
    struct Case {
        RSimpleTags values;
        NamesFromTagsOptions options;
        QChar replacement;
        QString name;
        bool allFields;
    };
    // By default Artist and Title are joined by -. A missing field makes allFields false, and a
    // missing artist still keeps the separator, giving -Waterloo.
    const Case cases[] = {
        {values("ABBA", "Waterloo"), {}, ' ', "ABBA-Waterloo", true},
        {values("ABBA", "Waterloo"), spaced, ' ', "ABBA - Waterloo", true},
        {values("ABBA", "Waterloo"), underscores, ' ', "ABBA_Waterloo", true},
        {values("ABBA", ""), {}, ' ', "ABBA", false},
        {values("", "Waterloo"), {}, ' ', "-Waterloo", false},
        {values("", "Waterloo"), spaced, ' ', "- Waterloo", false},
        {values("", ""), {}, ' ', "", false},
        {values("x", "Waterloo", "7"), fields(TagField::Track, TagField::Title), ' ', "07-Waterloo", true},
        {values("x", "Waterloo", "123"), fields(TagField::Track, TagField::Title), ' ', "123-Waterloo", true},
        {values("", "AC/DC: Live?"), fields(TagField::Title), ' ', "AC DC  Live", true},
        {values("", "AC/DC: Live?"), fields(TagField::Title), '_', "AC_DC_ Live_", true},
        {values("ABBA", "Waterloo"), framed, ' ', "~ ABBA-Waterloo (live)", true},
        // A chain ends at the first empty box: a field after it is not used.
        {values("ABBA", "Waterloo"), fields(TagField::Artist, TagField::None, TagField::Title), ' ', "ABBA", true},
        // Nothing but dots would name a folder.
        {values(". ..", ""), fields(TagField::Artist), ' ', "", true},
        {values("..", "."), {}, ' ', ".-", true},
    };
    for (const Case& c : cases) {
        // Track 7 is padded to 07 while 123 stays. In "AC/DC: Live?" each of /, : and ? becomes
        // the replacement character, and a trailing blank is trimmed: with ' ' the name ends in
        // Live, with '_' in Live_. The framed stop text loses its trailing blank the same way.
        const NameFromTags built = nameFromTags(c.values, c.options, c.replacement);
        EXPECT_EQ(built.name, c.name) << c.values.Artist.toStdString() << " / " << c.values.Title.toStdString();
        EXPECT_EQ(built.allFields, c.allFields) << c.name.toStdString();
    }
}

TEST(NameFromTags, ChoiceBoxesChainAndTheStartChecksTheirSeparators)
{
    struct Case {
        std::array<TagField, 4> before;
        int changed;
        std::array<TagField, 4> after;
        QString separatorBefore;
    };
    using F = TagField;
    // Every separator is seeded with x, so a separator still x afterwards was left alone.
    const Case cases[] = {
        // A field chosen without one before it is reset.
        {{F::Artist, F::None, F::Title, F::None}, 2, {F::Artist, F::None, F::None, F::None}, "x"},
        // A chosen field sets the separator before it to "-".
        {{F::Artist, F::Title, F::Album, F::None}, 2, {F::Artist, F::Title, F::Album, F::None}, "-"},
        // An emptied field empties every later one.
        {{F::Artist, F::None, F::Album, F::Year}, 1, {F::Artist, F::None, F::None, F::None}, "x"},
    };
    for (const Case& c : cases) {
        NamesFromTagsOptions options;
        options.n_wahl = c.before;
        options.n_separator = {"x", "x", "x"};
        chainFieldChoices(options, c.changed);
        EXPECT_EQ(options.n_wahl, c.after) << c.changed;
        // n_separator[changed - 1] is the separator in front of the changed box.
        EXPECT_EQ(options.n_separator[c.changed - 1], c.separatorBefore) << c.changed;
    }

    NamesFromTagsOptions options = fields(TagField::Artist, TagField::Title, TagField::Album);
    EXPECT_FALSE(namesFromTagsRefusal(options));
    // Clearing the separator between the second and third chosen field makes the start refuse.
    options.n_separator[1].clear();
    EXPECT_EQ(namesFromTagsRefusal(options)->text, "Einer der benötigten Separatoren wurde nicht angegeben !");
    options = {};
    options.cbnurdateinamensrep = true;
    for (const QString& character : {QString(), QStringLiteral("ab")}) {
        options.nur_dateinamensrep_zeichen = character;
        EXPECT_EQ(namesFromTagsRefusal(options)->text,
                  "Für die Option \"Nur Dateinamensreparatur\" müssen Sie genau ein Zeichen wählen!");
    }
}

TEST(NameFromTags, TheExtensionComesFromTheFileNameOnly)
{
    struct Case {
        QString path, extension, renamed;
    };
    // Only the last path part counts: the dot in Vol.2 gives no extension, and SiblingPath keeps
    // the folder.
    const Case cases[] = {
        {"/m/a.mp3", ".mp3", "/m/new.mp3"},
        {"/m/Vol.2/track", "", "/m/Vol.2/new"},
        {"/m/Vol.2/track.flac", ".flac", "/m/Vol.2/new.flac"},
        {"/track.mp3", ".mp3", "/new.mp3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExtensionOf(c.path), c.extension) << c.path.toStdString();
        EXPECT_EQ(SiblingPath(c.path, "new" + ExtensionOf(c.path)), c.renamed) << c.path.toStdString();
    }
}

TEST_F(NamesFromTags, TheAdvancedTagsValuesGoBeforeTheId3v1Values)
{
    RSimpleTags v1 = values("V1 Artist", "V1 Title", "3");
    v1.Album = "V1 Album";
    // A blank advanced title counts as missing, so the v1 title is used; the advanced year " 1999
    // " is trimmed to 1999.
    RAdvancedTags v2 = artistTitle("V2 Artist", "  ");
    v2.Year = " 1999 ";
    TSimpleTag simple;
    TAdvancedTag advanced;
    struct Case {
        QString path;
        RSimpleTags expected;
    };
    RSimpleTags both = v1;
    both.Artist = "V2 Artist";
    both.Year = "1999";
    RSimpleTags onlyV2;
    onlyV2.Artist = "V2 Artist";
    onlyV2.Year = "1999";
    // With only the advanced tag, the blank title and the absent album and track stay empty.
    const Case cases[] = {
        {mp3("both.mp3", v2, v1), both},
        {mp3("v1.mp3", {}, v1), v1},
        {mp3("v2.mp3", v2), onlyV2},
    };
    for (const Case& c : cases) {
        // loadErrors must be empty for all three files, so a tag kind that is missing from a file
        // is not an error.
        const TagReading reading = readTagValues(simple, advanced, c.path);
        EXPECT_EQ(reading.loadErrors, "") << c.path.toStdString();
        EXPECT_EQ(reading.values.Artist, c.expected.Artist) << c.path.toStdString();
        EXPECT_EQ(reading.values.Title, c.expected.Title) << c.path.toStdString();
        EXPECT_EQ(reading.values.Album, c.expected.Album) << c.path.toStdString();
        EXPECT_EQ(reading.values.Year, c.expected.Year) << c.path.toStdString();
        EXPECT_EQ(reading.values.Track, c.expected.Track) << c.path.toStdString();
    }
}

TEST_F(NamesFromTags, RenamesInPlaceKeepsTheExtensionAndNeverReplaces)
{
    listed("in/a.mp3", artistTitle("ABBA", "Waterloo"));
    listed("in/b.mp3", artistTitle("ABBA", "Waterloo"));
    listed("in/abba-waterloo.MP3", artistTitle("ABBA", "Waterloo"));  // only the case differs: stays
    listed("in/c.mp3", artistTitle("ABBA", ""));                      // incomplete: stays
    const QString d = listed("in/d.mp3", artistTitle("Queen", "Innuendo"));
    mp3("in/Queen-Innuendo.mp3", artistTitle("other", "file"));  // not in the list, is never replaced
    const QByteArray other = readFile(files.filePath("in/Queen-Innuendo.mp3"));

    expectRun(question);
    // Five files are listed; the unlisted Queen-Innuendo.mp3 is not counted.
    const std::optional<TagRunTally> tally = startNamesFromTags({}, {});
    ASSERT_TRUE(tally);
    EXPECT_EQ(tally->files, 5);
    EXPECT_EQ(tally->errors, 0);
    // a and b get ABBA-Waterloo and ABBA-Waterloo(1) in some order, and d takes Queen-Innuendo(1)
    // because its own name is held by another file.
    EXPECT_EQ(tree(),
              QStringList({"in/ABBA-Waterloo(1).mp3", "in/ABBA-Waterloo.mp3", "in/Queen-Innuendo(1).mp3",
                           "in/Queen-Innuendo.mp3", "in/abba-waterloo.MP3", "in/c.mp3"}));
    EXPECT_EQ(readFile(files.filePath("in/Queen-Innuendo.mp3")), other);
    EXPECT_EQ(tables().ar_Dateien.getcell(0, 4), d);  // the file list keeps the old names
    EXPECT_FALSE(IsFunctionActive());

    // Once more: every file has its name already (the numbered ones too), nothing moves.
    appendToFileList(
        tables().ar_Dateien,
        QStringList{files.filePath("in/ABBA-Waterloo(1).mp3"), files.filePath("in/Queen-Innuendo(1).mp3")});
    // With the numbered files listed too, a name X(1) counts as matching the derived name X, so
    // the second run renames nothing.
    const QStringList before = tree();
    expectRun(question);
    startNamesFromTags({}, {});
    EXPECT_EQ(tree(), before);
}

TEST_F(NamesFromTags, OptionsDecideWhichFilesAreRenamed)
{
    listed("in/a~.mp3", artistTitle("ABBA", ""));
    listed("in/b.mp3", artistTitle("Queen", ""));
    NamesFromTagsOptions options;
    // cbauchwennnichtalle lets files with missing fields be renamed. With cbnurdateinamensrep also
    // set, only a~.mp3, whose name holds ~, is renamed, and b.mp3 keeps its name although its tags
    // would give Queen.
    options.cbauchwennnichtalle = true;
    options.cbnurdateinamensrep = true;
    expectRun(question);
    startNamesFromTags(options, {});
    EXPECT_EQ(tree(), QStringList({"in/ABBA.mp3", "in/b.mp3"}));
}

TEST_F(NamesFromTags, AFormShowsTheRenamesOfTheFirstFilesBeforeItAsks)
{
    const QString a = listed("in/a.mp3", artistTitle("ABBA", "Waterloo"));
    listed("in/b.mp3", artistTitle("Queen", "Innuendo"));
    messages->expect(MessageKind::Information,
                     "Vorschau für die ersten 1 Dateien:\n\r" + a + " -> " + files.filePath("in/ABBA-Waterloo.mp3"));
    messages->expect(MessageKind::ConfirmYesNo, question, Reply{false, {}});
    // The third argument limits the preview to the first file; answering No afterwards leaves both
    // files as they were.
    startNamesFromTags({}, {}, 1);
    EXPECT_EQ(tree(), QStringList({"in/a.mp3", "in/b.mp3"}));
    EXPECT_FALSE(lastUndoableRun(journalFolder())) << "a preview leaves no journal";
    EXPECT_FALSE(IsFunctionActive());
}

TEST_F(NamesFromTags, LoadErrorsOfBothTagsAreLoggedTogetherAndTheRunGoesOn)
{
    const QString small = files.filePath("small.mp3");
    // A 100-byte file is too small for either tag, so both loads fail and their errors share one
    // log line.
    writeFile(small, QByteArray(100, 'x'));
    appendToFileList(tables().ar_Dateien, small);
    listed("a.mp3", artistTitle("ABBA", "Waterloo"));
    expectRun(question);
    const std::optional<TagRunTally> tally = startNamesFromTags({}, {});
    ASSERT_TRUE(tally);
    // Only the small file counts as an error; the run goes on and still renames a.mp3.
    EXPECT_EQ(tally->errors, 1);
    ASSERT_EQ(frame.lines.size(), 1);  // the second row's start did not clear the first row's log
    EXPECT_TRUE(frame.lines[0].startsWith(small + " | Fehler beim Laden des Tag " + small + " <= 200 Bytes!"))
        << frame.lines[0].toStdString();
    EXPECT_EQ(frame.lines[0].count("Fehler beim Laden des Tag "), 2);
    EXPECT_EQ(tree(), QStringList({"ABBA-Waterloo.mp3", "small.mp3"}));
}

TEST_F(NamesFromTags, AnAbortStopsBeforeTheNextFile)
{
    const QString gone = files.filePath("gone.mp3");
    // gone.mp3 is listed but never created, so its row logs first, and abortOnFirstLog aborts the
    // run before a.mp3 is reached.
    appendToFileList(tables().ar_Dateien, gone);
    listed("a.mp3", artistTitle("ABBA", "Waterloo"));
    frame.abortOnFirstLog = true;
    expectRun(question);
    const std::optional<TagRunTally> tally = startNamesFromTags({}, {});
    ASSERT_TRUE(tally);
    EXPECT_TRUE(tally->aborted);
    EXPECT_EQ(tree(), QStringList({"a.mp3"}));
}

TEST_F(NamesFromTags, TheStartRefusesWithoutFilesOrSeparatorsAndOnNo)
{
    // With no file listed, the start refuses before asking anything and returns no tally.
    messages->expect(MessageKind::Information, "Es muß mindestens ein zu bearbeitendes Laufwerk angegeben werden!");
    EXPECT_FALSE(startNamesFromTags({}, {}));
    const QString a = listed("a.mp3", artistTitle("ABBA", "Waterloo"));
    NamesFromTagsOptions options;
    // An empty first separator is refused with a warning before the question.
    options.n_separator[0].clear();
    messages->expect(MessageKind::Warning, "Einer der benötigten Separatoren wurde nicht angegeben !");
    EXPECT_FALSE(startNamesFromTags(options, {}));
    // Answering No also returns no tally and leaves the file in place.
    messages->expect(MessageKind::ConfirmYesNo, question, Reply{false, {}});
    EXPECT_FALSE(startNamesFromTags({}, {}));
    EXPECT_TRUE(QFile::exists(a));
    EXPECT_FALSE(IsFunctionActive());
}

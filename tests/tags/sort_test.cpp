/*
 * Tests how listed music files are sorted into folders. The key functions sortFoldersFromTags and
 * sortKeyFromName are checked against tables of cases. TSortList is checked for grouping folders
 * without regard to case and for flushing waiting moves through a MoveJournal. The startSortByTags
 * and startSortByNames runs go through the TagRunTest fixture: it lists files, answers the start
 * question that expectRun queues, and shows the resulting tree, tally and logged lines.
 */
#include "exec/move_journal.h"
#include "functions/tags/sort_by_names.h"
#include "functions/tags/sort_by_tags.h"
#include "functions/tags/sort_list.h"
#include "tags/tag_run_fixture.h"

namespace {
// Each text must match the confirmation question its run asks, or the queued answer never meets
// its question.
const QString tagsQuestion = QStringLiteral("Achtung: Diese Funktion benötigt etwas Zeit, wollen Sie jetzt beginnen ?");
const QString namesQuestion = QStringLiteral("Wollen die gewählte Funktion jetzt starten?");

// Builds advanced tags with only the artist and, if given, the album set, which is all the tag
// sort reads in these tests.
RAdvancedTags artist(const QString& name, const QString& album = {})
{
    RAdvancedTags tags;
    tags.Artist = name;
    tags.Album = album;
    return tags;
}

using SortByTags = TagRunTest;
using SortByNames = TagRunTest;
using SortList = TagRunTest;

}  // namespace

TEST(SortKeys, FoldersFromTagsAndKeysFromNames)
{
    RSimpleTags values;
    values.Artist = "ABBA";
    values.Album = "Arrival";
    values.Year = "1976";
    values.Title = "/..";
    struct TagsCase {
        SortByTagsOptions options;
        QString key, sub;
    };
    using F = TagField;
    // Every case sorts the same values. Empty options key by the whole artist. {Artist, true}
    // keeps only the first character, so "ABBA" gives "A", joined to the album by " - ". An empty
    // genre adds nothing and no joiner, so the case with Genre first gives only "A" from
    // "Arrival".
    const TagsCase tagsCases[] = {
        {{}, "ABBA", ""},
        {{.ID3_sort1 = {F::Artist, true}, .ID3_sort2 = {F::Album, false}}, "A - Arrival", ""},
        {{.ID3_sort1 = {F::Genre, false}, .ID3_sort2 = {F::Album, true}}, "A", ""},
        {{.ID3_sort_unterverz = {F::Year, false}}, "ABBA", "1976"},
        // A "/" never makes a folder level, and dots never name the folder's parent.
        {{.ID3_sort1 = {F::Title, false}}, "_", ""},
        {{.ID3_sort1 = {F::Title, true}}, "", ""},
    };
    for (const TagsCase& c : tagsCases) {
        const SortFolders folders = sortFoldersFromTags(values, c.options, ' ');
        EXPECT_EQ(folders.key, c.key);
        EXPECT_EQ(folders.sub, c.sub);
    }
    // An artist made only of dots and a space leaves no key at all.
    RSimpleTags dots;
    dots.Artist = ". ...";
    EXPECT_EQ(sortFoldersFromTags(dots, {}, ' ').key, "");
    RSimpleTags umlaut;
    // The expected key is the whole four-byte character, so the first-character option takes both
    // UTF-16 halves and never a lone surrogate.
    umlaut.Artist = QString::fromUtf8("\xF0\x9D\x84\x9E Ärzte");  // a character outside the BMP first
    EXPECT_EQ(sortFoldersFromTags(umlaut, {.ID3_sort1 = {F::Artist, true}}, ' ').key,
              QString::fromUtf8("\xF0\x9D\x84\x9E"));

    // With this option the names behave as follows: "AC-DC - Thunder" keys to "AC-DC", but
    // "AC-DC-Thunder" gives no key.
    SortByNamesOptions spaced;
    spaced.cbSeperatorennurgueltigwennLeerzeichen = true;
    SortByNamesOptions one;
    // With mindestanzzeichen "1", the two characters before "-" in "AB-CD" are enough, where the
    // default refuses them.
    one.mindestanzzeichen = "1";
    struct NamesCase {
        QString name;
        SortByNamesOptions options;
        QString key;
    };
    // The table also shows these rules: "_" counts as a separator by default, a name with no
    // separator gives "", surrounding spaces are trimmed, and the "?" in "Who?" is dropped from
    // the key.
    const NamesCase nameCases[] = {
        {"Beatles - Help.mp3", {}, "Beatles"},
        {"Beatles_Help.mp3", {}, "Beatles"},
        {"AB-CD.mp3", {}, ""},  // the "-" at position 3 does not count, no other separator
        {"AB-CD.mp3", one, "AB"},
        {"Help.mp3", {}, ""},
        {"AC-DC - Thunder.mp3", spaced, "AC-DC"},
        {"AC-DC-Thunder.mp3", spaced, ""},
        {"  Beatles - Help.mp3 ", {}, "Beatles"},
        {"Who?-x.mp3", {}, "Who"},
    };
    for (const NamesCase& c : nameCases)
        EXPECT_EQ(sortKeyFromName(c.name, c.options, ' '), c.key) << c.name.toStdString();
}

TEST_F(SortList, GroupsIgnoreCaseAndFlushMovesTheWaitingFilesOnce)
{
    TSortList list(tables().ar_sortlist);
    QTemporaryDir journalFolder;
    // Every move the flushes make is recorded in this journal under the title "Sortieren".
    MoveJournal journal(journalFolder.path(), "Sortieren");
    const QString a = mp3("a.mp3", artist("x"));
    const QString b = mp3("b.mp3", artist("y"));
    const QString group = files.filePath("ABBA/");
    EXPECT_FALSE(list.ar_sortlist_exists(group));
    // Each add takes the group folder, the source file and its full target path.
    list.ar_sortlist_add(group, a, group + "a.mp3");
    list.ar_sortlist_add(files.filePath("Queen/"), b, files.filePath("Queen/b.mp3"));
    EXPECT_EQ(tables().ar_sortlist.rowcount(), 2);  // the first add filled the empty row
    // The lookup trims spaces and ignores case, so " abba/ " finds the "ABBA/" group.
    EXPECT_TRUE(list.ar_sortlist_exists(" " + files.filePath("abba/") + " "));
    // groupFolder answers with the spelling the group was added under, not the spelling it was
    // asked with.
    EXPECT_EQ(list.groupFolder(files.filePath("Abba/")), group);
    QString fehler;
    // Flushing the "abba/" group moves only a; the Queen file b waits in its own group.
    EXPECT_TRUE(list.ar_sortlist_flush(files.filePath("abba/"), journal, fehler));
    EXPECT_EQ(fehler, "");
    EXPECT_EQ(tree(), QStringList({"ABBA/a.mp3", "b.mp3"}));
    // The flushed group's waiting entry is emptied, so a later flush of that group finds nothing
    // to move.
    EXPECT_EQ(tables().ar_sortlist.getcell(1, 0), "");
    EXPECT_TRUE(list.ar_sortlist_exists(group));  // the group stays known
    // A second flush of the same group still succeeds and moves nothing, so a is moved only once.
    EXPECT_TRUE(list.ar_sortlist_flush(group, journal, fehler));

    // A taken target: the flush stops with the source's folder named, the file stays.
    mp3("Queen/b.mp3", artist("other"));
    EXPECT_FALSE(list.ar_sortlist_flush(files.filePath("Queen/"), journal, fehler));
    // The message starts with "Verschieben:" and ends each entry with "; ".
    EXPECT_EQ(fehler, "Verschieben:" + files.path() + "; ");
    EXPECT_TRUE(QFile::exists(b));
}

TEST_F(SortByTags, GroupsOfTwoOrMoreGetAFolderSingleFilesStay)
{
    // The three ABBA spellings form one group of three. Queen and Muse are single files, and an
    // empty artist gives no key, so 5.mp3 never moves.
    listed("In/1.mp3", artist("ABBA"));
    listed("In/2.mp3", artist("Queen"));
    listed("In/3.mp3", artist("abba"));
    listed("In/4.mp3", artist("ABBA"));
    listed("In/5.mp3", artist(""));
    listed("In/6.mp3", artist("Muse"));
    QDir().mkpath(files.filePath("In/Muse"));  // an existing folder takes a single file
    expectRun(tagsQuestion);
    // The tally comes back empty only when the run is refused, as StartChecksAndTheirMessages
    // shows.
    const std::optional<TagRunTally> tally = startSortByTags({}, {});
    ASSERT_TRUE(tally);
    EXPECT_EQ(tally->errors, 0);
    EXPECT_EQ(
        tree(),
        QStringList({"In/2.mp3", "In/5.mp3", "In/ABBA/1.mp3", "In/ABBA/3.mp3", "In/ABBA/4.mp3", "In/Muse/6.mp3"}));
    // Once the run ends, no function is still marked active.
    EXPECT_FALSE(IsFunctionActive());

    // With single files allowed the lone one moves too; the sorted files are not nested again.
    appendToFileList(tables().ar_Dateien, QStringList{files.filePath("In/ABBA/1.mp3"), files.filePath("In/2.mp3")});
    SortByTagsOptions single;
    single.target.einzeldateiensortieren = true;
    expectRun(tagsQuestion);
    // Now 2.mp3 moves alone into In/Queen, while In/ABBA/1.mp3 stays put instead of going to
    // In/ABBA/ABBA.
    startSortByTags(single, {});
    EXPECT_EQ(tree(),
              QStringList(
                  {"In/5.mp3", "In/ABBA/1.mp3", "In/ABBA/3.mp3", "In/ABBA/4.mp3", "In/Muse/6.mp3", "In/Queen/2.mp3"}));
}

TEST_F(SortByTags, TwoKeysASubfolderAndAnotherBaseFolder)
{
    // The first two files both key to "A - Arrival". AC/DC keys to "A - Live" and is a single
    // file, so it stays in In.
    RAdvancedTags abba = artist("ABBA", "Arrival"), abacus = artist("Abacus", "Arrival"),
                  acdc = artist("AC/DC", "Live");
    abba.Year = abacus.Year = acdc.Year = "1976";
    listed("In/1.mp3", abba);
    listed("In/x/2.mp3", abacus);
    listed("In/3.mp3", acdc);
    QDir().mkpath(files.filePath("Out"));
    SortByTagsOptions options{.ID3_sort1 = {TagField::Artist, true},
                              .ID3_sort2 = {TagField::Album, false},
                              .ID3_sort_unterverz = {TagField::Year, false}};
    // Files from both In and In/x land under Out. The spaces around the target folder are trimmed,
    // as the tree shows.
    options.target = {.usequell = false, .zielverzeichnis = " " + files.filePath("Out") + " "};
    expectRun(tagsQuestion);
    startSortByTags(options, {});
    EXPECT_EQ(tree(), QStringList({"In/3.mp3", "Out/A - Arrival/1976/1.mp3", "Out/A - Arrival/1976/2.mp3"}));
}

TEST_F(SortByTags, StartChecksAndTheirMessages)
{
    // Each refusal message is queued before its call, and each refused call returns no tally. This
    // first one fires because nothing is listed yet.
    messages->expect(MessageKind::Information, "Es muß mindestens ein zu bearbeitendes Laufwerk angegeben werden!");
    EXPECT_FALSE(startSortByTags({}, {}));
    listed("a.mp3", artist("ABBA"));
    messages->expect(MessageKind::Warning, "Es muss mindestens ein Sortierfeld angegeben werden!");
    EXPECT_FALSE(startSortByTags({.ID3_sort1 = {}}, {}));
    SortByTagsOptions elsewhere;
    elsewhere.target = {.usequell = false, .zielverzeichnis = files.filePath("missing")};
    messages->expect(MessageKind::Warning, "Das von Ihnen angegebene Zielverzeichnis existiert nicht!");
    EXPECT_FALSE(startSortByTags(elsewhere, {}));
    // Answering no to the start question also ends the run with no tally.
    messages->expect(MessageKind::ConfirmYesNo, tagsQuestion, Reply{false, {}});
    EXPECT_FALSE(startSortByTags({}, {}));

    SortByNamesOptions names;
    // All four separators are empty, so there is no separator to split on.
    names.trennzeichen = {"", "", "", ""};
    messages->expect(MessageKind::Warning, "Es muss mindestens ein Trennzeichen eingegeben werden!");
    EXPECT_FALSE(startSortByNames(names, {}));
    // A minimum count that is blank or not a number is refused.
    for (const QString& minimum : {QStringLiteral(" "), QStringLiteral("x")}) {
        names = {};
        names.mindestanzzeichen = minimum;
        messages->expect(MessageKind::Warning,
                         "Es muss die Mindestanzahl der Zeichen vor dem Trennzeichen angegeben werden !");
        EXPECT_FALSE(startSortByNames(names, {}));
    }
}

TEST_F(SortByTags, ATakenTargetOrAFolderThatCannotBeMadeIsLoggedAndNothingIsReplaced)
{
    // a moves into In/ABBA. b's target already exists, so b stays and one error is logged.
    // Locked/Queen is a file, so the folder cannot be made and neither c nor d moves.
    const QString a = listed("In/a.mp3", artist("ABBA"));
    const QString b = listed("In/b.mp3", artist("ABBA"));
    mp3("In/ABBA/b.mp3", artist("already there"));
    const QByteArray there = readFile(files.filePath("In/ABBA/b.mp3"));
    listed("Locked/c.mp3", artist("Queen"));
    listed("Locked/d.mp3", artist("Queen"));
    writeFile(files.filePath("Locked/Queen"), "a file where the folder would go");
    expectRun(tagsQuestion);
    const std::optional<TagRunTally> tally = startSortByTags({}, {});
    ASSERT_TRUE(tally);
    // Two errors: one for b, and one for the whole Queen group, not one per file.
    EXPECT_EQ(tally->errors, 2);
    EXPECT_EQ(frame.lines,
              QStringList({b + " | Fehler beim Verschieben der Datei " + b + " nach " + files.filePath("In/ABBA/b.mp3"),
                           files.filePath("Locked/Queen/") + " | Fehler beim Anlegen des Verzeichnisses!"}));
    // The file already at the target keeps its bytes, so nothing is overwritten.
    EXPECT_EQ(readFile(files.filePath("In/ABBA/b.mp3")), there);
    EXPECT_EQ(
        tree(),
        QStringList({"In/ABBA/a.mp3", "In/ABBA/b.mp3", "In/b.mp3", "Locked/Queen", "Locked/c.mp3", "Locked/d.mp3"}));
    EXPECT_FALSE(QFile::exists(a));
}

TEST_F(SortByTags, MovesAcrossFileSystemsKeepEveryByte)
{
    // /dev/shm is a tmpfs, so moving from it into the fixture's folder crosses file systems; the
    // test is skipped where the folder cannot be made there.
    QTemporaryDir memory(QStringLiteral("/dev/shm/veltrasond-sort-XXXXXX"));
    if (!memory.isValid())
        GTEST_SKIP() << "no tmpfs at /dev/shm";
    const QString a = memory.filePath("a.mp3");
    const QString b = memory.filePath("b.mp3");
    for (const QString& path : {a, b}) {
        // Appending each file's own path makes the two files' bytes differ, so a swapped or
        // mixed-up copy would fail the byte comparison.
        writeFile(path, fakeAudio() + path.toUtf8());
        TAdvancedTag tag;
        tag.setsupportedtags(artist("ABBA"));
        ASSERT_TRUE(tag.savetofile(path, {}, true));
        appendToFileList(tables().ar_Dateien, path);
    }
    const QByteArray bytesA = readFile(a), bytesB = readFile(b);
    QDir().mkpath(files.filePath("Out"));
    SortByTagsOptions options;
    options.target = {.usequell = false, .zielverzeichnis = files.filePath("Out")};
    expectRun(tagsQuestion);
    startSortByTags(options, {});
    EXPECT_EQ(tree(), QStringList({"Out/ABBA/a.mp3", "Out/ABBA/b.mp3"}));
    EXPECT_EQ(readFile(files.filePath("Out/ABBA/a.mp3")), bytesA);
    EXPECT_EQ(readFile(files.filePath("Out/ABBA/b.mp3")), bytesB);
    EXPECT_FALSE(QFile::exists(a));
    // Hidden files are counted too, so a leftover copy or temporary file in the source folder
    // fails the test.
    EXPECT_TRUE(QDir(memory.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(SortByNames, KeysFromNamesAndAlreadySortedFiles)
{
    // The two Beatles files form a group. AB-CD has no key and Queen is a single file, so both
    // stay. The Muse files already sit in In/Muse and are not nested into In/Muse/Muse.
    listed("In/Beatles - Help.mp3", {});
    listed("In/Beatles - Yesterday.mp3", {});
    listed("In/AB-CD.mp3", {});
    listed("In/Queen - One.mp3", {});
    listed("In/Muse/Muse - Uprising.mp3", {});  // already in its folder
    listed("In/Muse/Muse - Starlight.mp3", {});
    // Listed but never created.
    const QString gone = files.filePath("In/Gone - x.mp3");
    appendToFileList(tables().ar_Dateien, gone);
    expectRun(namesQuestion);
    const std::optional<TagRunTally> tally = startSortByNames({}, {});
    ASSERT_TRUE(tally);
    EXPECT_EQ(tally->errors, 0);
    EXPECT_EQ(tally->files, 6);  // the missing file is passed over
    EXPECT_EQ(tree(),
              QStringList({"In/AB-CD.mp3", "In/Beatles/Beatles - Help.mp3", "In/Beatles/Beatles - Yesterday.mp3",
                           "In/Muse/Muse - Starlight.mp3", "In/Muse/Muse - Uprising.mp3", "In/Queen - One.mp3"}));
}

/*
 * Tests the folder and file selection step: TDirectorySelection adds chosen folders, dropped paths
 * and hand-picked files to the file list ar_Dateien through a TDirectScanRunner on the test
 * session, and records the composition in verzeichnisliste and the settings. StepTwoTest builds a
 * temporary tree, and messages queued with messages->expect are matched against what the code
 * shows, a Reply giving the answer to a yes/no question. TRecordingScanner replaces the real scan
 * to see which folder AddDirectory asks for and whether it may remove empty folders. Further tests
 * cover the saved composition round trip, the refusal of every action while a TScanActivity lives,
 * and how Speicherfreigabe treats the scanner tables.
 */
#include "collection/directory_selection.h"

#include "collection/add_directory.h"
#include "collection/file_list.h"
#include "collection/scan_runner.h"
#include "collection/scanner_tables.h"
#include "collection/storable_name.h"
#include "media/file_types.h"
#include "session/app_settings.h"
#include "session/memory_release.h"
#include "session/session.h"
#include "storage/ini_file.h"
#include "support/scripted_notifier.h"
#include "test_tree.h"

#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// The warning every action must show while a scan is running.
const QString busy = "Bitte warten Sie, bis der Verzeichnisscan abgeschlossen ist bevor Sie fortsetzen";

struct StepTwoTest : ::testing::Test {
    Session testSession;
    QTemporaryDir dir;
    QString root = QFileInfo(dir.path()).canonicalFilePath() + '/';
    TTestTree tree{QFileInfo(dir.path()).canonicalFilePath()};
    ScriptedNotifierScope messages;
    QStringList scanLog;
    // Scan log lines are gathered in scanLog; the selection keeps its composition in
    // letztezusammenstellung of the session settings.
    TDirectScanRunner runner{testSession.collection, [this](const QString& line) { scanLog << line; }};
    TDirectorySelection selection{runner, testSession.shell.settings.letztezusammenstellung};

    // Paths in column 0 of ar_Dateien in list order, duplicates kept.
    static QStringList listed()
    {
        QStringList paths;
        for (int r = 0; r < tables().ar_Dateien.rowcount(); ++r)
            paths << tables().ar_Dateien.getcell(0, r);
        return paths;
    }
    static QSet<QString> listedSet()
    {
        const QStringList paths = listed();
        return QSet<QString>(paths.begin(), paths.end());
    }
    QSet<QString> paths(std::initializer_list<const char*> relative) const
    {
        QSet<QString> set;
        for (const char* r : relative)
            set << root + QString::fromUtf8(r);
        return set;
    }
};

// A scanner that records what it was asked and "finds" two files.
class TRecordingScanner : public TDirectoryScanRunner {
public:
    TRecordingScanner() : TDirectoryScanRunner(session().collection) {}
    // Records the folder and the remove-empty flag, then fills the scanner tables as a scan that
    // found two files would, so AddDirectory goes on to copy them.
    void Leseverzeichnis(const QString& verz, const QString&, bool, bool leereverzentfernen, bool) override
    {
        asked << verz;
        removeEmpty << leereverzentfernen;
        ScannerTables& t = session().collection.scanner;
        // Cleared first so rows from an earlier call cannot remain.
        t.clear();
        t.sd_verzeichnisse.setcell(0, 0, verz);
        t.sd_dateien.setrowcount(2);
        t.sd_dateien.setcell(0, 0, verz + "1.mp3");
        t.sd_dateien.setcell(0, 1, verz + "2.mp3");
    }
    QStringList asked;
    QList<bool> removeEmpty;
};
}  // namespace

TEST_F(StepTwoTest, AddedFoldersAreCanonicalAndNotAddedTwice)
{
    for (const char* name : {"music/a.mp3", "music/cd/b.mp3", "music/cover.jpg", "music/notes.txt"})
        tree.add(name);
    tree.addSymlink("music", "musiclink");

    // Only the default kinds, audio and video, are read, so cover.jpg and notes.txt stay out; the
    // folder is stored canonical with a trailing slash, and the leading ! marks it as read with
    // subdirectories.
    selection.addChosenDirectory(root + "music");
    EXPECT_EQ(listedSet(), paths({"music/a.mp3", "music/cd/b.mp3"}));
    EXPECT_EQ(session().collection.verzeichnisliste, QStringList{"!" + root + "music/"});
    EXPECT_EQ(session().collection.lastChosenFolder, root + "music/");
    EXPECT_EQ(selection.fileCountText(), "=> 2 Datei(n)");

    messages->expect(MessageKind::Warning, "Diesen Pfad wurde schon hinzugefügt!");
    // The link resolves to the same canonical folder, so it is refused with a warning and nothing
    // is added.
    selection.addChosenDirectory(root + "musiclink/");  // the same folder under another name
    EXPECT_EQ(listed().size(), 2);

    selection.options.mitUnterverz = false;
    // There is no duplicate check against files already listed; chosenDirectories gives the
    // folders without the ! marker.
    selection.addChosenDirectory(root + "music/cd");  // inside an added folder: its files appear twice
    EXPECT_EQ(listed().count(root + "music/cd/b.mp3"), 2);
    EXPECT_EQ(session().collection.verzeichnisliste, (QStringList{"!" + root + "music/", root + "music/cd/"}));
    EXPECT_EQ(selection.chosenDirectories(), (QStringList{root + "music/", root + "music/cd/"}));
    EXPECT_EQ(session().collection.scanner.sd_dateien.rowcount(), 1);  // cleared after copying
}

TEST_F(StepTwoTest, KindFilterAndNothingFound)
{
    // Audio and video by default; allFiles means no filter, and resetting options restores the
    // default.
    EXPECT_EQ(selection.kindFilter(), ft_audio + ft_video);
    selection.options.allFiles = true;
    EXPECT_EQ(selection.kindFilter(), QString());
    selection.options = {};
    selection.options.audio = selection.options.video = false;
    selection.options.image = true;
    EXPECT_EQ(selection.kindFilter(), ft_image);

    tree.add("mp3only/a.mp3");
    // A folder holding only an mp3 yields no files under the image filter: the list stays empty
    // and the count text says none were chosen.
    messages->expect(MessageKind::Warning, "Keine Dateien gefunden, gescannte Dateiliste leer (rc=1)");
    selection.addChosenDirectory(root + "mp3only");
    EXPECT_TRUE(isFileListEmpty(tables().ar_Dateien));
    EXPECT_EQ(selection.fileCountText(), "=> keine Dateien gewählt");

    // A missing folder brings three warnings, in this order.
    messages->expect(MessageKind::Warning, "Übergebenes Startverzeichnis muss existieren!")
        .expect(MessageKind::Warning, "Keine Verzeichnisse gefunden, gescannte Verzeichnisliste leer (rc=1)")
        .expect(MessageKind::Warning, "Keine Dateien gefunden, gescannte Dateiliste leer (rc=1)");
    selection.addChosenDirectory(root + "gone");
    EXPECT_TRUE(isFileListEmpty(tables().ar_Dateien));
}

TEST_F(StepTwoTest, TheRootIsNeverClearedOfEmptyDirectories)
{
    TRecordingScanner scanner;
    messages->expect(MessageKind::Warning,
                     "Sie haben die Funktion \"Leere Verzeichnisse entfernen\" in der Systemroot gewählt,\n\r"
                     "Funktion wurde aus sicherheitsgründen deaktiviert!");
    // For / the remove-empty request is turned off with a warning before the scanner is called;
    // for the temporary root it passes through unchanged.
    AddDirectory(scanner, "/", true, true, QString());
    AddDirectory(scanner, root, true, true, QString());
    EXPECT_EQ(scanner.asked, (QStringList{"/", root}));
    EXPECT_EQ(scanner.removeEmpty, (QList<bool>{false, true}));
    // Files of both scans are appended in call order.
    EXPECT_EQ(listed(), (QStringList{"/1.mp3", "/2.mp3", root + "1.mp3", root + "2.mp3"}));
}

TEST_F(StepTwoTest, DropsAddEachFileOnceHandPicksDoNot)
{
    for (const char* name : {"d/a.mp3", "d/b.txt", "d/sub/c.mp3", "d/x\xC2\xA1.mp3", "e/readme.txt", "e/sub/y.mp3"})
        tree.add(name);
    tree.addFifo("d/fifo.mp3");
    tree.addSymlink("a.mp3", "d/l.mp3");

    // Duplicates, a symlink, a FIFO, an unstorable name, a missing path and a folder; only the
    // regular storable file is added, and only once.
    for (const char* dropped : {"d/a.mp3", "d/a.mp3", "d/l.mp3", "d/fifo.mp3", "d/x\xC2\xA1.mp3", "d/gone.mp3", "e"})
        selection.addDroppedPath(root + QString::fromUtf8(dropped));
    // Unstorable names are gathered over the whole drop and reported in one warning at its end.
    messages->expect(MessageKind::Warning, unstorableNamesMessage({root + "d/x¡.mp3"}));
    selection.endOfDrop();
    // a dropped folder is read with every kind of file
    EXPECT_EQ(listed().mid(0, 1), QStringList{root + "d/a.mp3"});
    EXPECT_EQ(listedSet(), paths({"d/a.mp3", "e/readme.txt", "e/sub/y.mp3"}));
    // A dropped folder is recorded like a recursive choice; dropped files are covered by one
    // manual-selection entry.
    EXPECT_EQ(session().collection.verzeichnisliste, (QStringList{"!" + root + "e/", "[manuelle Dateiauswahl]"}));

    const PlainFileListing listing = listPlainFiles(root + "d");
    EXPECT_EQ(listing.names, (QStringList{"a.mp3", "b.txt"}));  // no folder, FIFO or link
    EXPECT_EQ(listing.unstorable, QStringList{"x¡.mp3"});
    // Empty names are skipped and the rest appended without a duplicate check; the manual marker
    // is still recorded only once.
    selection.addPickedFiles(root + "d", {"a.mp3", "", "b.txt"});
    EXPECT_EQ(listed().count(root + "d/a.mp3"), 2);
    EXPECT_EQ(listed().last(), root + "d/b.txt");
    EXPECT_EQ(session().collection.verzeichnisliste.count("[manuelle Dateiauswahl]"), 1);
}

TEST_F(StepTwoTest, CompositionRoundTripThroughTheSettings)
{
    for (const char* name : {"x/a.mp3", "x/sub/b.mp3", "y/c.mp3", "y/sub/d.mp3", "z/e.mp3"})
        tree.add(name);
    selection.addChosenDirectory(root + "x");
    selection.options.mitUnterverz = false;
    selection.addChosenDirectory(root + "y");
    selection.addPickedFiles(root + "z", {"e.mp3"});
    // Confirming stores the composition in the settings, which are then written to an ini file and
    // read back into fresh AppSettings.
    ASSERT_TRUE(selection.confirmContinue());

    IniFile ini(dir.filePath("settings.ini"));
    ASSERT_TRUE(ini.load());
    saveSettings(ini, shell().settings);
    ASSERT_TRUE(ini.save());
    IniFile reread(dir.filePath("settings.ini"));
    ASSERT_TRUE(reread.load());
    AppSettings loaded;
    loadSettings(reread, loaded);
    EXPECT_EQ(loaded.letztezusammenstellung, (QStringList{"!" + root + "x/", root + "y/", "[manuelle Dateiauswahl]"}));

    shell().settings.letztezusammenstellung = loaded.letztezusammenstellung;
    shell().settings.letztezusammenstellung << "!" + root + "gone/";  // skipped without a word
    // restart empties the file list before the composition is replayed.
    selection.restart();
    EXPECT_TRUE(isFileListEmpty(tables().ar_Dateien));
    selection.options.mitUnterverz = true;  // the entries say how each folder is read
    // The manual-selection entry is not replayed, so e.mp3 stays out, and the missing folder
    // leaves no entry.
    selection.repeatComposition();
    EXPECT_EQ(session().collection.verzeichnisliste, (QStringList{"!" + root + "x/", root + "y/"}));
    EXPECT_EQ(listedSet(), paths({"x/a.mp3", "x/sub/b.mp3", "y/c.mp3"}));

    shell().settings.letztezusammenstellung.clear();
    messages->expect(MessageKind::Warning, "Es wurde keine gespeicherte Zusammenstellung gefunden!");
    selection.repeatComposition();
    // An empty saved composition only warns and leaves the list as it was.
    EXPECT_EQ(listed().size(), 3);
}

TEST_F(StepTwoTest, ContinueAsksWhenNoKindsOrNoFoldersAreChosen)
{
    const QString noKinds =
        "Es wurden keine Dateitypen gewählt, trotzdem schließen (die Standardeinstellung wird angewendet)?";
    const QString noFolders = "Es wurden keine Verzeichnisse gewählt, trotzdem schließen?";
    shell().settings.letztezusammenstellung = {"/old/"};
    selection.options.audio = selection.options.video = false;

    // Questions stop at the first No; an expect without a Reply answers yes here, after which the
    // folders question follows.
    messages->expect(MessageKind::ConfirmYesNo, noKinds, Reply{false, {}});
    EXPECT_FALSE(selection.confirmContinue());
    messages->expect(MessageKind::ConfirmYesNo, noKinds).expect(MessageKind::ConfirmYesNo, noFolders, Reply{false, {}});
    EXPECT_FALSE(selection.confirmContinue());
    // A refused continue leaves the saved composition untouched.
    EXPECT_EQ(shell().settings.letztezusammenstellung, QStringList{"/old/"});
    messages->expect(MessageKind::ConfirmYesNo, noKinds).expect(MessageKind::ConfirmYesNo, noFolders);
    EXPECT_TRUE(selection.confirmContinue());
    // Only when both questions are answered yes does continue succeed, storing the empty
    // composition in place of the old one.
    EXPECT_TRUE(shell().settings.letztezusammenstellung.isEmpty());
}

TEST_F(StepTwoTest, NothingTouchesTheListWhileAScanRuns)
{
    tree.add("f/a.mp3");
    appendToFileList(tables().ar_Dateien, root + "f/a.mp3");
    shell().settings.letztezusammenstellung = {"!" + root + "f/"};
    // While this object lives the collection counts as scanning, and every action must show the
    // busy warning and change neither the list nor verzeichnisliste.
    const TScanActivity scanning(session().collection);
    const std::function<void()> actions[] = {
        [&] { selection.restart(); },
        [&] { selection.repeatComposition(); },
        [&] { selection.addChosenDirectory(root + "f"); },
        [&] { selection.addPickedFiles(root + "f", {"a.mp3"}); },
        [&] {
            selection.addDroppedPath(root + "f/a.mp3");
            selection.addDroppedPath(root + "f");
            selection.endOfDrop();
        },
        [&] { EXPECT_FALSE(selection.confirmContinue()); },
    };
    for (const auto& action : actions) {
        messages->expect(MessageKind::Warning, busy);
        action();
        // Checked per action, so each one shows its own warning rather than one action showing it
        // for all.
        messages->verifyAllShown();
        EXPECT_EQ(listed(), QStringList{root + "f/a.mp3"});
        EXPECT_TRUE(session().collection.verzeichnisliste.isEmpty());
    }
}

TEST_F(StepTwoTest, FullMemoryReleaseAlsoEmptiesTheScannerTables)
{
    tree.add("m/a.mp3");
    selection.addChosenDirectory(root + "m");
    session().collection.scanner.sd_dateien.setcell(0, 0, "left over");
    // A release with false keeps both the file list and the scanner tables.
    Speicherfreigabe(false, "Funktionsende");
    EXPECT_EQ(listed(), QStringList{root + "m/a.mp3"});
    EXPECT_EQ(session().collection.scanner.sd_dateien.getcell(0, 0), "left over");
    {
        const TScanActivity scanning(session().collection);  // the tables belong to the running scan
        Speicherfreigabe(true, "neustart");
        EXPECT_EQ(session().collection.scanner.sd_dateien.getcell(0, 0), "left over");
    }
    // Once the scan has ended, a full release empties the list, the composition and the scanner
    // tables.
    Speicherfreigabe(true, "neustart");
    EXPECT_TRUE(isFileListEmpty(tables().ar_Dateien));
    EXPECT_TRUE(session().collection.verzeichnisliste.isEmpty());
    EXPECT_EQ(session().collection.scanner.sd_dateien.getcell(0, 0), "");
}

/*
 * Runs the file-name and sorting commands against a tree that a Python helper builds and tags, and
 * compares the outcome with the JSON the same helper derives. Each file is identified by its
 * sha256, so a map from digest to relative path, taken before and after a run, shows where every
 * file went. The run helper passes --yes, with the tree as the last argument. It then checks the
 * exit code, an optional logged text, the unchanged set of digests, and that nothing appeared
 * beside the tree. The undo test walks the journaled runs back one by one.
 */
#include "../app/cli_run.h"
#include "../media/media_fixtures.h"
#include "tags/cli_refusals.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The file-name and sorting commands on a tree tagged by mutagen (colliding names, names of more
// than 200 bytes with umlauts and one too long for the file system, tag values with "/", dots and
// quotes): no byte is lost, nothing lands outside the tree, and every name is what
// tagged_tree.py derives from mutagen's reading of the tags.

namespace {
// The helper's first argument picks the job: "make" builds the tree, and the other words print the
// expected places as JSON.
const QString script = QStringLiteral(VELTRASOND_SOURCE_DIR "/tests/tags/tagged_tree.py");

struct TaggedTree : ::testing::Test {
    QTemporaryDir root;
    QString tree() const { return root.filePath("work/tree"); }

    void SetUp() override
    {
        // The tree is built from encoded audio with real tags, so without these tools the fixture
        // skips rather than failing.
        if (findTool("lame").isEmpty() || findTool("sox").isEmpty() || findTool("mutagen-inspect").isEmpty())
            GTEST_SKIP() << "lame, sox and mutagen are needed (scripts/setup.sh)";
        QDir().mkpath(root.filePath("work"));
        toolOutput("/usr/bin/python3", {script, "make", tree()});
        // Points the program's data folder into the temporary root, so state left by the runs
        // stays inside this test's own root.
        qputenv("VELTRASOND_DATA", root.filePath("data").toUtf8());
    }
    QJsonObject expected(const char* what) const
    {
        // The JSON object is keyed by the sha256 hex digest, matching the keys contents()
        // produces.
        return QJsonDocument::fromJson(toolOutput("/usr/bin/python3", {script, what, tree()}).toUtf8()).object();
    }
    // sha256 of every file -> its path relative to the tree.
    QMap<QString, QString> contents() const
    {
        QMap<QString, QString> files;
        QDirIterator it(tree(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString digest =
                QString::fromLatin1(QCryptographicHash::hash(readFile(path), QCryptographicHash::Sha256).toHex());
            // Keying by digest only works while no two files share their bytes; a duplicate would
            // hide one file, and with it a lost one.
            EXPECT_FALSE(files.contains(digest)) << "the tree's files all differ";
            files.insert(digest, QDir(tree()).relativeFilePath(path));
        }
        return files;
    }
    // Runs the command; afterwards the same contents must be there, and only the tree beside the data.
    QMap<QString, QString> run(const QStringList& args, int exitCode, const QString& logged = {})
    {
        // Taken before the run: equal key sets afterwards mean no file's bytes were lost, doubled
        // or created.
        const QMap<QString, QString> before = contents();
        const CliRun result = cli(QStringList{"--yes"} + args + QStringList{tree()});
        EXPECT_EQ(result.exitCode, exitCode) << result.err.toStdString();
        if (!logged.isEmpty()) {
            EXPECT_TRUE(result.err.contains(logged)) << result.err.toStdString();
        }
        const QMap<QString, QString> after = contents();
        EXPECT_EQ(after.keys(), before.keys());
        // Only "tree" may be in work: a file moved out of the tree, or a temporary file left
        // behind, would show up here.
        EXPECT_EQ(QDir(root.filePath("work")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{"tree"});
        return after;
    }
    static void expectPlaces(const QMap<QString, QString>& after, const QJsonObject& expected)
    {
        // Each digest's new relative path must be the one the helper derived; a digest missing
        // from the JSON yields an empty string and fails.
        for (auto it = after.cbegin(); it != after.cend(); ++it)
            EXPECT_EQ(it.value(), expected[it.key()].toString()) << "from " << it.key().toStdString();
    }
};
}  // namespace

TEST_F(TaggedTree, NamesFromTagsGivesEveryFileItsDerivedNameAndNumbersCollisions)
{
    const QJsonObject expected = this->expected("names");
    // Exit code 1 with a rename error is expected, yet the other files are still renamed; their
    // names are checked below.
    const QMap<QString, QString> after = run({"names-from-tags"}, 1, "Fehler beim Umbenennen der Datei!");
    // Files that share a name get it once and then with (1), (2) ... in some order.
    QMap<QString, QStringList> actualByName, wantedByName;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        const QJsonObject file = expected[it.key()].toObject();
        // A null base means the helper expects no rename, so the file must keep the path given for
        // it.
        if (file["base"].isNull()) {
            EXPECT_EQ(it.value(), file["path"].toString());
            continue;
        }
        const QString stem = file["dir"].toString() + "/" + file["base"].toString();
        actualByName[stem] << it.value();
        // The suffix number is the count of names already wanted for the stem. Two .mp3 files of
        // in/ABBA-Waterloo expect in/ABBA-Waterloo.mp3 and in/ABBA-Waterloo(1).mp3.
        const QString suffix =
            wantedByName[stem].isEmpty() ? QString() : QStringLiteral("(%1)").arg(wantedByName[stem].size());
        wantedByName[stem] << stem + suffix + file["ext"].toString();
    }
    // Both lists are sorted because which file of a group receives which number is not fixed.
    for (auto it = actualByName.begin(); it != actualByName.end(); ++it) {
        it->sort();
        wantedByName[it.key()].sort();
        EXPECT_EQ(*it, wantedByName[it.key()]);
    }
    // Pins the tree's shape so that the comparison cannot pass on an empty or different tree: one
    // stem holds two files, and there are twelve stems in all.
    EXPECT_EQ(wantedByName.value("in/ABBA-Waterloo").size(), 2);
    EXPECT_EQ(wantedByName.size(), 12);
}

TEST_F(TaggedTree, SortByTagsMovesGroupsIntoFoldersNamedByTheirArtist)
{
    const QJsonObject expected = this->expected("sort-tags");
    expectPlaces(run({"sort-by-tags"}, 0), expected);
    EXPECT_TRUE(QFileInfo(tree() + "/in/ABBA").isDir());
    EXPECT_TRUE(QFileInfo(tree() + "/in/AC DC").isDir());
}

TEST_F(TaggedTree, SortByNamesMovesGroupsIntoFoldersNamedByTheBeginningOfTheirNames)
{
    const QJsonObject expected = this->expected("sort-names");
    expectPlaces(run({"sort-by-names", "--all"}, 0), expected);
    EXPECT_TRUE(QFileInfo(tree() + "/in/Beatles").isDir());
}

TEST_F(TaggedTree, ADryRunShowsTheMovesOfTheRealRunAndChangesNothing)
{
    const QMap<QString, QString> original = contents();
    // A dry run needs no --yes, exits 0 and must leave every file's bytes where they were.
    const CliRun preview = cli({"sort-by-tags", "--dry-run", tree()});
    EXPECT_EQ(preview.exitCode, 0) << preview.err.toStdString();
    EXPECT_EQ(contents(), original);
    EXPECT_TRUE(cli({"names-from-tags", "--dry-run", tree()}).out.contains(" -> "));
    EXPECT_EQ(contents(), original);
    EXPECT_EQ(cli({"undo", "--list"}).out, "") << "a preview leaves no journal";

    // Every line of the preview is a move the real run makes.
    const QMap<QString, QString> sorted = run({"sort-by-tags"}, 0);
    // Each expected line joins the absolute old and new path with " -> ", only for files whose
    // place changed; both lists are sorted, since the preview's order is not checked.
    QStringList shown = preview.out.split('\n', Qt::SkipEmptyParts), made;
    for (auto it = original.cbegin(); it != original.cend(); ++it)
        if (sorted[it.key()] != it.value())
            made << tree() + "/" + it.value() + " -> " + tree() + "/" + sorted[it.key()];
    shown.sort();
    made.sort();
    EXPECT_EQ(shown, made);
}

TEST_F(TaggedTree, WrongCallsAreRefusedWithTheFormsTexts)
{
    // Taken first, so the tree can be shown untouched after all refusals and the unconfirmed run.
    const QMap<QString, QString> before = contents();
    // Each wrong call must fail with the text the interactive form shows for it.
    expectRefusals(
        {
            {{"names-from-tags", "--fields", "artist,title", "--separators", ""},
             "Einer der benötigten Separatoren wurde nicht angegeben !"},
            {{"names-from-tags", "--only-with", "ab"},
             "Für die Option \"Nur Dateinamensreparatur\" müssen Sie genau ein Zeichen wählen!"},
            {{"names-from-tags", "--fields", "artist,colour"}, "Ungültiger Wert für --fields: colour"},
            {{"sort-by-tags", "--target", "/nonexistent/folder"},
             "Das von Ihnen angegebene Zielverzeichnis existiert nicht!"},
            {{"sort-by-tags", "--key", "title:last"}, "Ungültiger Wert für --key: title:last"},
            {{"sort-by-names", "--separators", ""}, "Es muss mindestens ein Trennzeichen eingegeben werden!"},
        },
        tree());
    // Without --yes the question is answered No: nothing happens, and that is no success.
    EXPECT_EQ(cli({"sort-by-tags", tree()}).exitCode, 1);
    EXPECT_EQ(contents(), before);
}

TEST_F(TaggedTree, UndoPutsBackEveryRunNewestFirstAndLeavesWhatWasMovedSince)
{
    const QMap<QString, QString> original = contents();
    const QMap<QString, QString> named = run({"names-from-tags"}, 1, "Fehler beim Umbenennen der Datei!");
    const QMap<QString, QString> sorted = run({"sort-by-tags"}, 0);
    // The sort must change places, or undoing it could not be told apart from doing nothing.
    ASSERT_NE(sorted, named);

    const CliRun list = cli({"undo", "--list"});
    EXPECT_EQ(list.exitCode, 0) << list.err.toStdString();
    // One line per journaled run, newest first: the sort comes before the renaming.
    const QStringList runs = list.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(runs.size(), 2) << list.out.toStdString();
    EXPECT_TRUE(runs[0].contains("Verzeichnisstruktur aus Tags aufbauen")) << runs[0].toStdString();
    EXPECT_TRUE(runs[1].contains("Dateinamen aus Tags aufbauen")) << runs[1].toStdString();

    EXPECT_EQ(cli({"undo"}).exitCode, 1);  // answered No: nothing happens
    EXPECT_EQ(contents(), sorted);
    const CliRun preview = cli({"undo", "--dry-run"});
    EXPECT_EQ(contents(), sorted);
    EXPECT_TRUE(preview.err.contains("Vorschau, nichts wurde geändert. Zurückbenannt würden: "))
        << preview.err.toStdString();
    EXPECT_FALSE(preview.err.contains("Zurückbenannt: ")) << preview.err.toStdString();
    // Undoing the newest run must restore exactly the renamed tree, and its output must match the
    // preview's output.
    const CliRun sortUndone = cli({"undo", "--yes"});
    EXPECT_EQ(sortUndone.exitCode, 0) << sortUndone.out.toStdString() << sortUndone.err.toStdString();
    EXPECT_EQ(contents(), named);
    EXPECT_EQ(preview.out, sortUndone.out);
    // The folders the sorting made are gone again; the one the files were sorted in stays.
    EXPECT_TRUE(sortUndone.out.contains("Leeren Ordner entfernen: " + tree() + "/in/ABBA"))
        << sortUndone.out.toStdString();
    EXPECT_FALSE(QFileInfo::exists(tree() + "/in/ABBA"));
    EXPECT_TRUE(QFileInfo(tree() + "/in").isDir());

    // One renamed file is moved on by someone else: it stays where it is, and the exit code says so.
    QString renamed;
    // Picks any file whose name the renaming changed; with the sort undone, it sits at its renamed
    // place.
    for (auto it = named.cbegin(); it != named.cend() && renamed.isEmpty(); ++it)
        if (it.value() != original.value(it.key()))
            renamed = it.key();
    ASSERT_FALSE(renamed.isEmpty());
    const QString movedOn = tree() + "/" + named[renamed];
    const QString elsewhere = tree() + "/moved on by hand.mp3";
    ASSERT_TRUE(QFile::rename(movedOn, elsewhere));
    const CliRun namesUndone = cli({"undo", "--yes"});
    // Exit 1 marks the partial undo, while the other renames are still reverted, as the expected
    // contents below show.
    EXPECT_EQ(namesUndone.exitCode, 1);
    EXPECT_TRUE(namesUndone.out.contains("Übersprungen, Datei ist nicht mehr dort: " + movedOn))
        << namesUndone.out.toStdString();
    QMap<QString, QString> expected = original;
    // The original tree, except for the one file left where it was moved by hand.
    expected[renamed] = "moved on by hand.mp3";
    EXPECT_EQ(contents(), expected);

    const CliRun nothingLeft = cli({"undo", "--yes"});
    // Both runs are undone, so a third undo finds nothing to put back and ends with 1.
    EXPECT_EQ(nothingLeft.exitCode, 1);
    EXPECT_TRUE(nothingLeft.err.contains("Es gibt keine Umbenennung oder Verschiebung"))
        << nothingLeft.err.toStdString();
}

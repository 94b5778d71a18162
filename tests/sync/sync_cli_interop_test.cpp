/*
 * Runs the command-line sync commands end to end on two generated collections and checks their
 * output against independent tools. The fixture builds the collections with a Python script and
 * points VELTRASOND_DATA at a temporary folder so saved lists land there. It also derives the
 * expected texts and the comm result on its own. The single test runs in order: inventories,
 * simple and complex compares that write lists, a flat copy into a folder with one clashing file,
 * a dry run and a real copy that keep the structure, and the level listing. Each later step reads
 * the S1 list saved by the simple compare.
 */
#include "../app/cli_run.h"
#include "../media/media_fixtures.h"
#include "storage/dyn_grid.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The synchronisation commands on two collections tagged by mutagen: the inventories hold what
// mutagen reads and what stat says, the simple missing list is what comm finds, and the copy brings
// every listed file over byte for byte without touching a file that was there.

namespace {
// The script has two jobs: "make" builds the collections, and "texts" prints each reported file's
// path and text.
const QString script = QStringLiteral(VELTRASOND_SOURCE_DIR "/tests/sync/sync_collections.py");

struct SyncCollections : ::testing::Test {
    QTemporaryDir root;

    void SetUp() override
    {
        // If any of these tools is missing, the test is skipped rather than failed, before
        // anything is created.
        if (findTool("lame").isEmpty() || findTool("sox").isEmpty() || findTool("mutagen-inspect").isEmpty()
            || findTool("comm").isEmpty())
            GTEST_SKIP() << "lame, sox, mutagen and comm are needed (scripts/setup.sh)";
        toolOutput("/usr/bin/python3", {script, "make", root.filePath("c")});
        // Lists the CLI saves, such as data/S1.Fehlbestand and the Journal folder, go below the
        // temporary root and are removed with it.
        qputenv("VELTRASOND_DATA", root.filePath("data").toUtf8());
    }
    QString collection(const char* name) const { return root.filePath(QStringLiteral("c/") + name); }

    // path -> text of every file of a collection: mutagen's artist + title, else the file name.
    QMap<QString, QString> expectedTexts(const char* name) const
    {
        // Every file first gets its base name as its text. The script's tab-separated lines then
        // overwrite the files it reports, so other files keep the fallback. Lines without exactly
        // two fields are ignored.
        QMap<QString, QString> texts;
        QDirIterator files(collection(name), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QFileInfo file(files.next());
            texts.insert(file.filePath(), file.completeBaseName());
        }
        for (const QString& line : toolOutput("/usr/bin/python3", {script, "texts", collection(name)}).split('\n'))
            if (const QStringList parts = line.split('\t'); parts.size() == 2)
                texts.insert(parts[0], parts[1]);
        return texts;
    }
    static TdynGrid* load(TdynGrid& table, int columns, const QString& file, const char* identifier)
    {
        // The column count is set before loading, and loadfromfile is given the identifier line
        // the file must carry.
        table.setcolcount(columns);
        EXPECT_TRUE(table.loadfromfile(file, identifier));
        return &table;
    }
    // The upper-cased texts of a collection, sorted and unique, in a file for comm.
    QString textFile(const char* name) const
    {
        QStringList lines;
        // Duplicate texts and their order are handled later by sort -u in commOnlyInSecond.
        for (const QString& text : expectedTexts(name))
            lines << text.toUpper();
        const QString path = root.filePath(QStringLiteral("%1.txt").arg(name));
        writeFile(path, (lines.join('\n') + '\n').toUtf8());
        return path;
    }
    QStringList commOnlyInSecond() const
    {
        QProcess sort;
        const QString first = textFile("one"), second = textFile("two");
        for (const QString& file : {first, second}) {
            // Sorting runs with LC_ALL=C so the order is plain byte order. Each file is sorted in
            // place.
            sort.setProcessEnvironment([] {
                QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
                env.insert("LC_ALL", "C");
                return env;
            }());
            sort.start("sort", {"-u", "-o", file, file});
            sort.waitForFinished();
        }
        QProcess comm;
        // comm gets the same C-locale environment as sort, because comm needs input sorted under
        // the collation it uses itself.
        comm.setProcessEnvironment(sort.processEnvironment());
        // The -13 option suppresses lines found only in the first file and lines found in both.
        // What remains are the texts that only collection two has.
        comm.start("comm", {"-13", first, second});
        comm.waitForFinished();
        return QString::fromUtf8(comm.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    }
    static QByteArray sha256(const QString& file)
    {
        return QCryptographicHash::hash(readFile(file), QCryptographicHash::Sha256).toHex();
    }
};
}  // namespace

TEST_F(SyncCollections, InventoriesMissingListsAndTheCopy)
{
    for (const char* name : {"one", "two"}) {
        const CliRun created = cli({"inventory", "create", name, collection(name)});
        ASSERT_EQ(created.exitCode, 0) << created.err.toStdString();
        TdynGrid inventory;
        // The CLI prints the path of the saved inventory. Its columns are: 0 the path, 1 the text,
        // 2 the size in bytes.
        load(inventory, 5, created.out.trimmed(), "#BESTAND");
        const QMap<QString, QString> texts = expectedTexts(name);
        ASSERT_EQ(inventory.rowcount(), texts.size());
        for (int r = 0; r < inventory.rowcount(); ++r) {
            const QString path = inventory.getcell(0, r);
            EXPECT_EQ(inventory.getcell(1, r), texts.value(path, "?")) << path.toStdString();
            // stat -c %s gives the file's byte size to compare against the size column.
            EXPECT_EQ(inventory.getcell(2, r), toolOutput("stat", {"-c", "%s", path}).trimmed()) << path.toStdString();
        }
    }

    // What collection 1 lacks of collection 2: by equal texts, and by similar texts (the typo matches).
    const CliRun simple =
        cli({"--yes", "inventory", "compare", "--simple", "--name", "S1", "one", "two", "--missing", "1"});
    ASSERT_EQ(simple.exitCode, 0) << simple.err.toStdString();
    TdynGrid simpleList;
    // The compare saves its list in the data folder under the name given with --name.
    load(simpleList, 4, root.filePath("data/S1.Fehlbestand"), "#FEHLBESTAND");
    QStringList simpleTexts, printed;
    for (int r = 0; r < simpleList.rowcount(); ++r) {
        simpleTexts << simpleList.getcell(1, r);
        printed << simpleList.getcell(0, r);
    }
    simpleTexts.sort();
    // simpleTexts is sorted so its order matches comm's sorted output.
    EXPECT_EQ(simpleTexts, commOnlyInSecond());
    // The CLI prints the listed paths one per line, in list order.
    EXPECT_EQ(simple.out.split('\n', Qt::SkipEmptyParts), printed);
    const CliRun complex = cli({"--yes", "inventory", "compare", "--name", "K1", "one", "two", "--missing", "1"});
    ASSERT_EQ(complex.exitCode, 0) << complex.err.toStdString();
    // The complex compare also matches by similar text, so one more file counts as present. Its
    // expected output is therefore the simple output without that one path.
    printed.removeIf([](const QString& path) { return path.endsWith("Queen/innuendo.mp3"); });
    EXPECT_EQ(complex.out.split('\n', Qt::SkipEmptyParts), printed);

    // The copy never replaces a file that is there; every other listed file arrives unchanged.
    const QString target = root.filePath("target");
    QDir().mkpath(target);
    // Seeds a clashing target file with known content. The copy must report it, exit with 1, and
    // leave its hash unchanged.
    writeFile(target + "/innuendo.mp3", "mine");
    const QByteArray seeded = sha256(target + "/innuendo.mp3");
    const CliRun copied = cli({"--yes", "missing", "copy", "S1", "--target", target});
    EXPECT_EQ(copied.exitCode, 1) << copied.out.toStdString();
    EXPECT_TRUE(copied.out.contains("Zieldatei existiert schon: " + target + "/innuendo.mp3"))
        << copied.out.toStdString();
    EXPECT_EQ(sha256(target + "/innuendo.mp3"), seeded);
    for (int r = 0; r < simpleList.rowcount(); ++r) {
        const QString source = simpleList.getcell(0, r);
        if (source.endsWith("innuendo.mp3"))
            continue;
        // Without --keep-structure, files land flat in the target under their own names. cmp -s
        // exits with 0 only when the bytes are identical.
        EXPECT_EQ(QProcess::execute("cmp", {"-s", source, target + "/" + QFileInfo(source).fileName()}), 0)
            << source.toStdString();
    }

    // With the structure below the chosen folder's level; first only the preview, which makes nothing.
    const QString structured = root.filePath("structured");
    QDir().mkpath(structured);
    // The journal file names are recorded before the dry run, to show afterwards that the dry run
    // wrote no journal entry.
    const QStringList journals = QDir(root.filePath("data/Journal")).entryList(QDir::Files);
    const CliRun preview = cli({"missing", "copy", "S1", "--target", structured, "--select", collection("two"),
                                "--keep-structure", "--dry-run"});
    EXPECT_EQ(preview.exitCode, 0) << preview.out.toStdString();
    for (int r = 0; r < simpleList.rowcount(); ++r) {
        const QString source = simpleList.getcell(0, r);
        // The selected folder's own name, two, heads the relative path below the target.
        const QString relative = "two/" + QDir(collection("two")).relativeFilePath(source);
        EXPECT_TRUE(preview.out.contains("Kopie: " + source + " -> " + structured + "/" + relative))
            << preview.out.toStdString();
    }
    EXPECT_TRUE(QDir(structured).isEmpty());
    EXPECT_EQ(QDir(root.filePath("data/Journal")).entryList(QDir::Files), journals);
    const CliRun kept = cli(
        {"--yes", "missing", "copy", "S1", "--target", structured, "--select", collection("two"), "--keep-structure"});
    EXPECT_EQ(kept.exitCode, 0) << kept.out.toStdString();
    for (int r = 0; r < simpleList.rowcount(); ++r) {
        const QString source = simpleList.getcell(0, r);
        const QString relative = "two/" + QDir(collection("two")).relativeFilePath(source);
        EXPECT_EQ(QProcess::execute("cmp", {"-s", source, structured + "/" + relative}), 0) << relative.toStdString();
    }

    const CliRun levels = cli({"missing", "levels", "S1", "--level", collection("two")});
    EXPECT_EQ(levels.exitCode, 0);
    // The level output is tab-separated and starts with the back row.
    EXPECT_TRUE(levels.out.startsWith("<--\t..\t")) << levels.out.toStdString();
    EXPECT_TRUE(levels.out.contains("[Musik]\t" + collection("two") + "/Musik\t")) << levels.out.toStdString();
}

/*
 * Runs the command-line program end to end against a generated tree of copies, hard links and
 * decoys. Each test then checks that applying the selection by delete or move loses no content.
 * prepare() builds the tree with a Python script, records the hashes of its content, searches for
 * exact copies, runs autoselect and parses the resulting list. jdupes serves as an independent
 * check that copies exist before and none remain after. A further test checks the exit codes for
 * wrong calls and missing data.
 */
#include "../app/cli_run.h"
#include "support/test_environment.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>

namespace {
QByteArray sha256(const QString& path) { return QCryptographicHash::hash(readFile(path), QCryptographicHash::Sha256); }

// A set of hashes collapses copies, so it stays equal exactly when every distinct content survives
// somewhere. The number of copies is not compared.
std::set<QByteArray> contentsUnder(const QStringList& roots)
{
    std::set<QByteArray> contents;
    for (const QString& root : roots)
        for (QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
            contents.insert(sha256(it.next()));
    return contents;
}

struct SelectionList {
    QStringList listed;
    QStringList kept;
};

// The byte order mark is removed and lines are split on CRLF. "# Behaltene Datei: " lines are kept
// files, and any other non-blank line that is not a comment is a listed file.
SelectionList readList(const QString& path)
{
    SelectionList list;
    const QString prefix = QStringLiteral("# Behaltene Datei: ");
    for (QString line : QString::fromUtf8(readFile(path)).remove(QChar(0xFEFF)).split("\r\n")) {
        if (line.startsWith(prefix))
            list.kept << line.mid(prefix.size());
        else if (!line.trimmed().isEmpty() && !line.startsWith('#'))
            list.listed << line;
    }
    return list;
}

// Runs jdupes recursively and quietly. An empty trimmed output means it reported no duplicate
// sets.
QString jdupes(const QString& root)
{
    QProcess run;
    run.start("jdupes", {"-r", "-q", root});
    run.waitForFinished(60000);
    return QString::fromUtf8(run.readAllStandardOutput()).trimmed();
}

// A generated tree with copies, hard links and decoys, searched for exact copies and selected.
struct SelectedTree {
    QTemporaryDir dir;
    QString tree = dir.filePath("tree");
    std::set<QByteArray> before;
    SelectionList list;

    void prepare()
    {
        QProcess make;
        make.start("/usr/bin/python3",
                   {VELTRASOND_SOURCE_DIR "/bench/make_duplicate_tree.py", tree, "300", "16", "11"});
        ASSERT_TRUE(make.waitForFinished(60000) && make.exitCode() == 0) << make.readAllStandardError().toStdString();
        before = contentsUnder({tree});
        ASSERT_FALSE(jdupes(tree).isEmpty()) << "the tree must hold copies";

        // The data folder is pointed into the temporary directory, so the search result and the
        // list land under data/.
        qputenv("VELTRASOND_DATA", dir.filePath("data").toUtf8());
        const CliRun search = cli({"duplicates", "--copies", "--all", tree});
        ASSERT_EQ(search.exitCode, 0) << search.err.toStdString();
        const CliRun select = cli({"autoselect"});
        ASSERT_EQ(select.exitCode, 0) << select.err.toStdString();
        const QString listPath = dir.filePath("data/dp_autowahl_log.txt");
        ASSERT_TRUE(select.out.startsWith(listPath + "\n")) << select.out.toStdString();
        list = readList(listPath);
        // More than 20 listed files make sure the selection covers a sizeable part of the tree.
        ASSERT_GT(list.listed.size(), 20);
    }
};
}  // namespace

TEST(AutoSelectCliInterop, DeletingTheSelectionLosesNoContent)
{
    if (findTool("jdupes").isEmpty())
        GTEST_SKIP() << "jdupes is not installed";
    SelectedTree t;
    t.prepare();
    // An ASSERT inside prepare() only returns from prepare(), so the test checks for a fatal
    // failure and stops itself.
    if (testing::Test::HasFatalFailure())
        return;

    // The preview names every listed file and touches none, nor the list.
    const CliRun preview = cli({"apply", "--delete", "--dry-run"});
    ASSERT_EQ(preview.exitCode, 0) << preview.err.toStdString();
    for (const QString& listed : t.list.listed) {
        // The dry run prints one "Papierkorb:" line per listed file, and every listed file must
        // still exist.
        EXPECT_TRUE(preview.out.contains("Papierkorb: " + listed + "\n")) << listed.toStdString();
        EXPECT_TRUE(QFile::exists(listed)) << listed.toStdString();
    }

    const CliRun apply = cli({"apply", "--delete", "--yes"});
    ASSERT_EQ(apply.exitCode, 0) << apply.err.toStdString();
    EXPECT_TRUE(apply.out.endsWith("\n*** Vorgang abgeschlossen\n")) << apply.out.toStdString();
    // Deleting must leave the same set of contents, so each deleted file still had a copy that was
    // kept.
    EXPECT_EQ(contentsUnder({t.tree}), t.before);
    for (const QString& kept : t.list.kept)
        EXPECT_TRUE(QFile::exists(kept)) << kept.toStdString();
    for (const QString& listed : t.list.listed)
        EXPECT_FALSE(QFile::exists(listed)) << listed.toStdString();
    EXPECT_EQ(jdupes(t.tree), "") << "jdupes still finds copies";
}

TEST(AutoSelectCliInterop, MovingTheSelectionLosesNoContent)
{
    if (findTool("jdupes").isEmpty())
        GTEST_SKIP() << "jdupes is not installed";
    SelectedTree t;
    t.prepare();
    if (testing::Test::HasFatalFailure())
        return;
    std::map<QString, QByteArray> moved;
    for (const QString& listed : t.list.listed)
        moved[listed] = sha256(listed);

    const QString target = t.dir.filePath("moved");
    QDir().mkpath(target);
    // Without --yes the move is refused with exit code 1. The next call shows that --yes also
    // works before the subcommand.
    EXPECT_EQ(cli({"apply", "--move", target, "--keep-structure"}).exitCode, 1) << "without --yes nothing is moved";
    const CliRun apply = cli({"--yes", "apply", "--move", target, "--keep-structure"});
    ASSERT_EQ(apply.exitCode, 0) << apply.err.toStdString();
    EXPECT_EQ(contentsUnder({t.tree, target}), t.before);
    for (const auto& [listed, hash] : moved) {
        EXPECT_FALSE(QFile::exists(listed)) << listed.toStdString();
        // With --keep-structure a file's whole absolute path is recreated under the target:
        // /tmp/x/tree/a.mp3 becomes target/tmp/x/tree/a.mp3.
        EXPECT_EQ(sha256(target + listed), hash) << listed.toStdString();
    }
    for (const QString& kept : t.list.kept)
        EXPECT_TRUE(QFile::exists(kept)) << kept.toStdString();
    EXPECT_EQ(jdupes(t.tree), "") << "jdupes still finds copies";
}

TEST(AutoSelectCliInterop, WrongCallsAreRefused)
{
    QTemporaryDir dir;
    qputenv("VELTRASOND_DATA", dir.filePath("data").toUtf8());
    // Usage errors give exit code 2: a missing never-delete folder, an option without its value,
    // apply without an action, or conflicting actions.
    EXPECT_EQ(cli({"autoselect", "--never-delete", dir.filePath("missing")}).exitCode, 2);
    EXPECT_EQ(cli({"autoselect", "--keep"}).exitCode, 2);
    EXPECT_EQ(cli({"apply"}).exitCode, 2);
    EXPECT_EQ(cli({"apply", "--delete", "--move", dir.path()}).exitCode, 2);
    EXPECT_EQ(cli({"apply", "--delete", "--keep-structure"}).exitCode, 2);
    // Without a search result, autoselect fails with exit code 1 and explains why on stderr.
    const CliRun noResult = cli({"autoselect"});
    EXPECT_EQ(noResult.exitCode, 1);
    EXPECT_TRUE(noResult.err.contains("Keine Daten für die gewählte Verarbeitung gefunden"))
        << noResult.err.toStdString();
    // Applying with nothing selected also ends with exit code 1.
    EXPECT_EQ(cli({"--yes", "apply", "--delete"}).exitCode, 1);
}

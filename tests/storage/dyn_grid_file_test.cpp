/*
 * Checks how TdynGrid writes a table to a file and reads it back. A saved file holds the
 * byte-order mark, an optional identifier line, then one CRLF-ended line per row with '¡' after
 * every cell. Each load checks the mark and the identifier, and each failure raises a warning
 * through ScriptedNotifierScope. Failed loads must leave the table as it was, and failed saves
 * must leave the old file and no temporary file behind. Every test gets a fresh temporary
 * directory and a table named "ar_test", plus helpers that fill and check a small witness table.
 */
#include "storage/dyn_grid.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <system_error>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace {
// Every saved file starts with these bytes, and a load refuses any file without them, including an
// empty one, as wrongly encoded.
const QByteArray kBom("\xEF\xBB\xBF");
// Suffix on every warning the table raises, naming the table by the name given to its constructor.
const QString kSource = QStringLiteral("\n\rQuelle:ar_test");
// Written after every cell, the last cell of a line included, so a line of n columns holds exactly
// n separators.
const QByteArray kSep("\xC2\xA1");  // '¡'

// Text of the errno value as std::generic_category words it, matching how save failures name the
// system error.
QString reason(int error) { return QString::fromStdString(std::generic_category().message(error)); }

// Each test builds its own fixture, so every test starts with an empty directory and an empty
// table.
class TdynGridFile : public ::testing::Test {
protected:
    // Paths point into the temporary directory, which is removed with its contents when the
    // fixture ends.
    QString path(const QString& name) const { return dir.filePath(name); }

    // A 2 x 2 table whose content shows whether a failed operation changed it.
    void fillWitness()
    {
        grid.setcolcount(2);
        grid.setrowcount(2);
        grid.setcell(0, 0, "keep");
        grid.setcell(1, 1, "me");
    }
    void expectWitness()
    {
        // Checks only the row count and the two written cells, which is enough to show that a
        // failed call replaced nothing.
        EXPECT_EQ(grid.rowcount(), 2);
        EXPECT_EQ(grid.getcell(0, 0), "keep");
        EXPECT_EQ(grid.getcell(1, 1), "me");
    }
    QStringList filesInDir() const
    {
        // Hidden files and directories are listed too, so any temporary file left by a save shows
        // up here.
        return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot);
    }

    QTemporaryDir dir;
    // The name "ar_test" is what kSource names in the expected warnings.
    TdynGrid grid{"ar_test"};
};
}  // namespace

TEST_F(TdynGridFile, SavedFileHasMarkIdentifierCrLfAndASeparatorAfterEveryCell)
{
    grid.setcolcount(3);
    grid.setrowcount(3);
    grid.setcell(0, 0, QString::fromUtf8("a¡b\n"));
    grid.setcell(1, 0, "x\r\ny");
    grid.setcell(2, 0, QString::fromUtf8("á"));
    grid.setcell(2, 2, QString(300, 'z'));
    ASSERT_TRUE(grid.savetofile(path("t.txt"), "  #doppelt "));
    // Trace: the identifier "  #doppelt " is trimmed and upper-cased. In "a¡b\n" both the
    // separator and the newline become spaces. "x\r\ny" becomes "x  y", one space for each of CR
    // and LF. Row 1 holds no text, so it is three bare separators. The 300 characters are written
    // whole.
    EXPECT_EQ(readFile(path("t.txt")),
              kBom + "#DOPPELT\r\n" + "a b " + kSep + "x  y" + kSep + "\xC3\xA1" + kSep + "\r\n" + kSep + kSep + kSep
                  + "\r\n" + kSep + kSep + QByteArray(300, 'z') + kSep + "\r\n");
}

TEST_F(TdynGridFile, NewTableSavesOneLineOfSeparatorsAndNoIdentifierLine)
{
    grid.setcolcount(3);
    // Leaves one empty row, so the file still gets a line of three separators.
    grid.clearlikestringgrid();
    // An identifier of blanks trims to nothing, so no identifier line is written.
    ASSERT_TRUE(grid.savetofile(path("t.txt"), "   "));
    EXPECT_EQ(readFile(path("t.txt")), kBom + kSep + kSep + kSep + "\r\n");
}

TEST_F(TdynGridFile, SavedTableLoadsBackCellForCell)
{
    grid.setcolcount(4);
    grid.setrowcount(25000);  // more than one block
    for (int r = 0; r < grid.rowcount(); r += 7) {
        grid.setcell(0, r, QString::fromUtf8("/musik/Ärzte/%1 - Täglich.mp3").arg(r));
        grid.setcell(2, r, QString::number(r));
    }
    ASSERT_TRUE(grid.savetofile(path("t.txt"), " #bestand"));

    TdynGrid loaded("ar_test");
    loaded.setcolcount(4);
    // The identifier matches although case and blanks differ from the saved " #bestand".
    ASSERT_TRUE(loaded.loadfromfile(path("t.txt"), "#Bestand "));
    ASSERT_EQ(loaded.rowcount(), 25000);
    // The capacity follows the 25000 rows, rounded up to 30000, and not the 30000 the writer's
    // rows needed before.
    EXPECT_EQ(loaded.getmrc(), 30000);
    for (int r = 0; r < grid.rowcount(); ++r)
        for (int c = 0; c < 4; ++c)
            ASSERT_EQ(loaded.getcell(c, r), grid.getcell(c, r)) << c << "," << r;
}

// Loaded cells are packed differently from written ones; both must be replaceable and droppable.
TEST_F(TdynGridFile, LoadedCellsCanBeOverwrittenAndDropped)
{
    // Longer than the 7 bytes a slot holds itself, unlike "x" and "short".
    const QString longText = QString::fromUtf8("/musik/Ärzte/ein langer Pfad.mp3");
    // Row 0 holds two cells, and row 1 holds one, so its second cell loads empty.
    writeFile(path("in.txt"),
              kBom + longText.toUtf8() + kSep + "short" + kSep + "\r\n" + longText.toUtf8() + kSep + "\r\n");
    grid.setcolcount(2);
    ASSERT_TRUE(grid.loadfromfile(path("in.txt")));
    // One loaded long cell is replaced by a short text and one loaded short cell by a long text.
    grid.setcell(0, 0, "x");
    grid.setcell(1, 0, longText + "!");
    EXPECT_EQ(grid.getcell(0, 0), "x");
    EXPECT_EQ(grid.getcell(1, 0), longText + "!");
    EXPECT_EQ(grid.getcell(0, 1), longText);
    // Dropping row 1 and adding it again must discard its loaded cell.
    grid.setrowcount(1);
    grid.setrowcount(2);
    EXPECT_EQ(grid.getcell(0, 1), "");
    // A second load replaces the changed content entirely.
    ASSERT_TRUE(grid.loadfromfile(path("in.txt")));
    EXPECT_EQ(grid.getcell(1, 0), "short");
    grid.clearlikestringgrid();
    EXPECT_EQ(grid.getcell(0, 0), "");
}

TEST_F(TdynGridFile, DroppingAllRowsReleasesTheLoadedCells)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    // heapBytesInUse measures the allocator, which the sanitizers swap out, so the numbers would
    // not mean anything.
    GTEST_SKIP() << "the sanitizers replace malloc";
#endif
    QByteArray content = kBom;
    for (int r = 0; r < 50000; ++r)
        content += QByteArray("/musik/ein Pfad mit Text/") + QByteArray::number(r) + kSep + "\r\n";
    writeFile(path("in.txt"), content);
    grid.setcolcount(1);
    // Baseline with one column and no loaded data.
    const std::size_t empty = heapBytesInUse();
    ASSERT_TRUE(grid.loadfromfile(path("in.txt")));
    // 50000 lines of about 30 bytes each (25 path characters plus up to 5 digits) come to about
    // 1.5 MB of cell text.
    EXPECT_GT(heapBytesInUse(), empty + 1500000);
    grid.setrowcount(0);
    // Setting the row count to zero must give back nearly all of it, leaving less than 100 kB
    // above the baseline.
    EXPECT_LT(heapBytesInUse(), empty + 100000);
}

TEST_F(TdynGridFile, LoadingFillsRowsFromLinesOfAnyShape)
{
    struct Case {
        int colcount;
        QByteArray content;  // after the byte-order mark
        std::vector<std::vector<QString>> rows;
    };
    // Each case sets the column count, the file content and the rows expected. A short line is
    // padded with empty cells, and cells beyond colcount are dropped. A lone LF also ends a line,
    // and empty lines are skipped. A lone CR stays inside the cell, the last line needs no line
    // end, and a file without data lines yields one empty row.
    const std::vector<Case> cases = {
        {3, "x" + kSep + "y\r\n", {{"x", "y", ""}}},
        {2, "x" + kSep + "y" + kSep + "z" + kSep + "w" + kSep + "\r\n", {{"x", "y"}}},
        {2, "\r\na" + kSep + "\n\n" + kSep + "b" + kSep, {{"a", ""}, {"", "b"}}},  // empty lines skipped
        {2,
         kSep + kSep + "\r\n" + "\xC3\xA1" + kSep + "\xC3\xA1\xA1" + kSep,
         {{"", ""}, {QString::fromUtf8("á"), "\xC3\xA1\xA1"}}},
        {1, "a\rb" + kSep + "\r\n", {{"a\rb"}}},
        {2, "", {{"", ""}}},  // no data lines: one empty row
        {2, "\r\n\r\n", {{"", ""}}},
    };
    for (const Case& c : cases) {
        writeFile(path("in.txt"), kBom + c.content);
        TdynGrid loaded("ar_test");
        loaded.setcolcount(c.colcount);
        // The 50 rows and the "old" cell must not survive the load.
        loaded.setrowcount(50);
        loaded.setcell(0, 40, "old");
        ASSERT_TRUE(loaded.loadfromfile(path("in.txt")));
        ASSERT_EQ(loaded.rowcount(), static_cast<int>(c.rows.size())) << c.content.toStdString();
        // The capacity is one block of 10000, whatever the table held before.
        EXPECT_EQ(loaded.getmrc(), 10000);
        for (int r = 0; r < loaded.rowcount(); ++r)
            for (int col = 0; col < c.colcount; ++col)
                EXPECT_EQ(loaded.getcell(col, r), c.rows[r][col]) << c.content.toStdString() << " @" << col << "," << r;
    }
}

TEST_F(TdynGridFile, IdentifierLineIsComparedTrimmedAndUpperCased)
{
    // The blanks around the stored identifier are ignored when comparing.
    writeFile(path("ok.Bestand"), kBom + "  BESTAND \r\nx" + kSep + "\r\n");
    // Starts with the wanted identifier but is longer, so it must not match.
    writeFile(path("other.Bestand"), kBom + "BESTAND2\r\nx" + kSep + "\r\n");
    fillWitness();
    {
        // The scope expects exactly the listed warning for the call made inside it.
        ScriptedNotifierScope messages;
        messages->expect(MessageKind::Warning, "Datei ist keine " + path("other.Bestand") + " Datei!");
        EXPECT_FALSE(grid.loadfromfile(path("other.Bestand"), "bestand"));
    }
    // The refused load left the witness table untouched.
    expectWitness();
    ASSERT_TRUE(grid.loadfromfile(path("ok.Bestand"), "bestand"));
    EXPECT_EQ(grid.rowcount(), 1);
    EXPECT_EQ(grid.getcell(0, 0), "x");
}

TEST_F(TdynGridFile, UnreadableFilesAreRejectedAndLeaveTheTable)
{
    writeFile(path("nobom.txt"), "x" + kSep + "\r\n");
    writeFile(path("empty.txt"), "");
    QDir(dir.path()).mkdir("folder");
    const auto wrongEncoding = [&](const QString& file) {
        return "TdynGrid: loadfromfile(): Datei " + file
            + " hat eine falsche Zeichenkodierung und kann daher nicht geladen werden!" + kSource;
    };
    // Files without the mark, empty files, missing paths and directories are all refused, each
    // with its own warning.
    const std::vector<std::pair<QString, QString>> cases = {
        {path("nobom.txt"), wrongEncoding(path("nobom.txt"))},
        {path("empty.txt"), wrongEncoding(path("empty.txt"))},
        {path("missing.txt"), "Datei " + path("missing.txt") + " existiert nicht!"},
        {path("folder"), "Datei " + path("folder") + " existiert nicht!"},
    };
    fillWitness();
    // Each case gets its own scope, so each load must raise exactly its warning.
    for (const auto& [file, warning] : cases) {
        ScriptedNotifierScope messages;
        messages->expect(MessageKind::Warning, warning);
        EXPECT_FALSE(grid.loadfromfile(file));
    }
    expectWitness();
}

TEST_F(TdynGridFile, CheckfileidentifierReadsOnlyTheFirstLine)
{
    // Whatever follows the first line is never looked at.
    writeFile(path("dp_work.tmp"), kBom + " #doppelt\r\nanything");
    writeFile(path("nobom.tmp"), "#DOPPELT\r\n");
    EXPECT_TRUE(grid.checkfileidentifier(path("dp_work.tmp"), "#DOPPELT"));
    // A blank identifier is refused before the file is opened, with an internal-error warning. A
    // missing file, a different identifier and a missing mark each give the same warnings
    // loadfromfile gives.
    const std::vector<std::tuple<QString, QString, QString>> cases = {
        {path("dp_work.tmp"), "  ", "int Fehler: checkfileidentifier: identifier muss übergeben werden!"},
        {path("missing.tmp"), "#DOPPELT", "Datei " + path("missing.tmp") + " existiert nicht!"},
        {path("dp_work.tmp"), "#BESTAND", "Datei ist keine " + path("dp_work.tmp") + " Datei!"},
        {path("nobom.tmp"), "#DOPPELT",
         "TdynGrid: checkfileidentifier(): Datei " + path("nobom.tmp")
             + " hat eine falsche Zeichenkodierung und kann daher nicht geladen werden!" + kSource},
    };
    for (const auto& [file, identifier, warning] : cases) {
        ScriptedNotifierScope messages;
        messages->expect(MessageKind::Warning, warning);
        EXPECT_FALSE(grid.checkfileidentifier(file, identifier));
    }
}

TEST_F(TdynGridFile, FailedSaveKeepsTheOldFileAndLeavesNoTemporaryFile)
{
    fillWitness();
    QDir(dir.path()).mkdir("folder");
    // The file inside keeps the directory non-empty and shows that the save did not touch its
    // contents.
    writeFile(path("folder/inside"), "x");
    // Replacing a directory fails with EISDIR. A target in a missing directory already fails when
    // the temporary file is created, with ENOENT.
    const std::vector<std::pair<QString, QString>> cases = {
        {path("folder"), "Datei " + path("folder") + " kann nicht ersetzt werden: " + reason(EISDIR)},
        {path("nofolder/t.txt"),
         QString::fromUtf8("Temporäre Datei für ") + path("nofolder/t.txt")
             + " kann nicht angelegt werden: " + reason(ENOENT)},
    };
    for (const auto& [file, failure] : cases) {
        ScriptedNotifierScope messages;
        messages->expect(MessageKind::Warning, "TdynGrid: savetofile(): " + failure + kSource);
        EXPECT_FALSE(grid.savetofile(file));
    }
    EXPECT_EQ(readFile(path("folder/inside")), "x");
    // Only the folder is left, so neither failure left a temporary file behind.
    EXPECT_EQ(filesInDir(), QStringList{"folder"});
}

TEST_F(TdynGridFile, SaveFailingInTheMiddleKeepsTheOldFile)
{
    const QString target = path("inventory.Bestand");
    writeFile(target, "previous inventory");
    grid.setcolcount(1);
    // About 28 bytes per row over 100000 rows come to well over the 1 MiB limit set below.
    grid.setrowcount(100000);
    for (int r = 0; r < grid.rowcount(); ++r)
        grid.setcell(0, r, QString("row %1 with some text").arg(r));

    // A file size limit makes a write fail after the first megabyte.
    struct rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // Exceeding the limit would otherwise raise SIGXFSZ and end the process. With the signal
    // ignored, the write fails with EFBIG instead.
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limited = old;
    limited.rlim_cur = 1 << 20;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    bool saved;
    {
        ScriptedNotifierScope messages;
        messages->expect(
            MessageKind::Warning,
            "TdynGrid: savetofile(): Fehler beim Schreiben der Datei " + target + ": " + reason(EFBIG) + kSource);
        saved = grid.savetofile(target);
    }
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldSignal);

    EXPECT_FALSE(saved);
    // The write failed partway through the temporary file, and the target was never replaced.
    EXPECT_EQ(readFile(target), "previous inventory");
    EXPECT_EQ(filesInDir(), QStringList{"inventory.Bestand"});
}

TEST_F(TdynGridFile, SaveReplacesThroughALinkAndKeepsTheMode)
{
    const QString target = path("real.txt");
    writeFile(target, "old");
    // An unusual mode, so the check below can tell a kept mode from a default one.
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0604), 0);
    ASSERT_TRUE(QFile::link(target, path("link.txt")));
    fillWitness();
    ASSERT_TRUE(grid.savetofile(path("link.txt")));
    // The link itself stays a link, and the file it points to is the one replaced.
    EXPECT_TRUE(QFileInfo(path("link.txt")).isSymLink());
    // The witness table is written as "keep", an empty cell, then an empty cell and "me", each
    // cell followed by a separator.
    EXPECT_EQ(readFile(target), kBom + "keep" + kSep + kSep + "\r\n" + kSep + "me" + kSep + "\r\n");
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &info), 0);
    // The replacing file takes over the permission bits of the old one.
    EXPECT_EQ(info.st_mode & 07777, 0604u);
}

/*
 * Checks the on-disk format of the text file writer and reader. The writer puts the mark before
 * the first line and ends every line with CR LF. In append mode it adds the mark only to a file
 * that has no content yet. In replace mode it touches the file only on Close and keeps its
 * permission bits. The reader splits lines at CR LF or LF, keeps long lines whole and throws a
 * runtime_error for files without the mark. Two helpers wrap the reader so that each test compares
 * a vector of lines or a message string.
 */
#include "storage/text_file_reader.h"
#include "storage/text_file_writer.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {
// The three bytes the writer puts first and the reader requires at the start of every file.
const QByteArray kBom("\xEF\xBB\xBF");

// Reads with ReadLineRaw until EndOfFile, so each line comes without its line end and an empty
// body gives an empty vector.
std::vector<std::string> readAllLines(const QString& path)
{
    TTextFileReader reader(path);
    std::vector<std::string> lines;
    while (!reader.EndOfFile())
        lines.emplace_back(reader.ReadLineRaw());
    return lines;
}

// Returns the text of the runtime_error thrown by the reader's constructor, or "no failure" when
// construction succeeds.
std::string readerFailure(const QString& path)
{
    try {
        TTextFileReader reader(path);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "no failure";
}
}  // namespace

TEST(TextFileWriter, RewriteStartsWithByteOrderMarkAndEndsLinesWithCrLf)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("out.txt");
    // Old content proves that a non-append writer replaces the file instead of adding to it.
    writeFile(path, "old content that must go");
    {
        TTextFileWriter writer(path, false);
        writer.WriteLine("a");
        writer.WriteLine(QString::fromUtf8("ä¡"));
        writer.WriteLine("");
        writer.Close();
    }
    // Mark, then "a" with CR LF, then two bytes for each of the two characters with CR LF, then
    // the empty line's CR LF alone.
    EXPECT_EQ(readFile(path), kBom + "a\r\n\xC3\xA4\xC2\xA1\r\n\r\n");
}

TEST(TextFileWriter, AppendAddsNoMarkToAFileWithContentButGivesANewFileOne)
{
    QTemporaryDir dir;
    const QString existing = dir.filePath("log.txt");
    writeFile(existing, kBom + "1\r\n");
    const QString fresh = dir.filePath("new.txt");
    // The same call on a file that already has the mark and a line, and on a path that does not
    // exist yet.
    for (const QString& path : {existing, fresh}) {
        TTextFileWriter writer(path, true);
        writer.WriteLine("2");
    }  // the destructor flushes
    EXPECT_EQ(readFile(existing), kBom + "1\r\n2\r\n");
    EXPECT_EQ(readFile(fresh), kBom + "2\r\n");
}

TEST(TextFileWriter, ReplacementTakesEffectOnlyOnCloseAndKeepsTheMode)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("table.txt");
    writeFile(path, "old");
    // A mode other than the default one, so the stat check below shows that the replacement kept
    // it.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    {
        // This writer is destroyed without Close, so its line must never reach the file.
        TTextFileWriter dropped(path, TTextFileWriter::Mode::Replace);
        dropped.WriteLine("never closed");
    }
    EXPECT_EQ(readFile(path), "old");
    {
        TTextFileWriter writer(path, TTextFileWriter::Mode::Replace);
        writer.WriteLine("new");
        // Written but not closed yet, so the old content is still visible.
        EXPECT_EQ(readFile(path), "old");
        writer.Close();
    }
    EXPECT_EQ(readFile(path), kBom + "new\r\n");
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    // The mask 07777 keeps the permission, setuid, setgid and sticky bits and drops the file type
    // bits.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    // Hidden files are listed too, so no temporary file from the replacement may remain beside the
    // target.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"table.txt"});
}

TEST(TextFileReader, SplitsLinesAtCrLfOrLf)
{
    struct Case {
        QByteArray content;
        std::vector<std::string> lines;
    };
    // A trailing line end adds no empty line, but "\r\n\n" gives two empty lines and an empty body
    // gives none.
    const std::vector<Case> cases = {
        {"a\r\nb\nc", {"a", "b", "c"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"\r\n\n", {"", ""}},
        {"a\rb\n", {"a\rb"}},  // a lone CR is no line end
        {"", {}},
        {"\xC3\xA1\xC2\xA1\n", {"\xC3\xA1\xC2\xA1"}},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        // writeFile truncates, so reusing one path leaves each case with only its own content.
        const QString path = dir.filePath("in.txt");
        writeFile(path, kBom + c.content);
        EXPECT_EQ(readAllLines(path), c.lines) << c.content.toStdString();
    }
}

TEST(TextFileReader, LinesLongerThanItsBlockAndAcrossBlockEdgesStayWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("long.txt");
    // 3 * 1024 * 1024 + 7 = 3145735 bytes, written as the last line after all the short ones.
    const std::string longLine(3 * 1024 * 1024 + 7, 'x');
    std::vector<std::string> expected;
    QByteArray content = kBom;
    for (int i = 0; i < 100000; ++i) {  // about 1.6 MB of short lines: several block edges
        expected.push_back("line " + std::to_string(i));
        content += QByteArray::fromStdString(expected.back()) + "\r\n";
    }
    expected.push_back(longLine);
    content += QByteArray::fromStdString(longLine) + "\r\n";
    writeFile(path, content);

    EXPECT_EQ(readAllLines(path), expected);
    // A second reader starts again at the top, and ReadLine also returns the line without its CR
    // LF.
    TTextFileReader reader(path);
    EXPECT_EQ(reader.ReadLine(), "line 0");
}

TEST(TextFileReader, RejectsFilesWithoutByteOrderMark)
{
    QTemporaryDir dir;
    // An empty file, the first two mark bytes alone, and text without the mark all give the same
    // message.
    for (const QByteArray& content : {QByteArray(), QByteArray("\xEF\xBB"), QByteArray("abc\r\n")}) {
        const QString path = dir.filePath("bad.txt");
        writeFile(path, content);
        EXPECT_EQ(readerFailure(path),
                  ("Datei " + path + " hat eine falsche Zeichenkodierung und kann daher nicht geladen werden!")
                      .toStdString());
    }
    // Only the presence of a failure is checked for a missing file, not its text.
    EXPECT_NE(readerFailure(dir.filePath("missing.txt")), "no failure");
}

/*
 * Checks copyPairs against a literal reference search. The reference compares every row with every
 * later row and skips rows whose inode and device repeat an earlier row. It adds the equal pairs
 * to the duplicate table. The pairs from copyPairs are added to the same table, and both tables'
 * path and group columns must match. Random files with few sizes and contents are mixed with empty
 * files, a hard link, a path listed twice and a missing path, in size-only, full-content and range
 * modes. A second test pins the exact pairs for hard links and empty files.
 */
#include "functions/duplicates/copy_search.h"

#include "functions/duplicates/duplicate_table.h"
#include "session/session.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {
QStringList tableRows()
{
    // Column 0 holds the path and column 3 the group number.
    const TdynGrid& t = tables().ar_doppelt;
    QStringList rows;
    for (int r = 0; r < t.rowcount(); ++r)
        rows << t.getcell(0, r) + "|" + t.getcell(3, r);
    return rows;
}

CopyCandidate candidate(const QString& path)
{
    CopyCandidate c;
    c.path = path;
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) == 0) {
        // The range to compare starts as the whole file; a path that stat cannot read keeps the
        // CopyCandidate defaults.
        c.size = c.length = info.st_size;
        c.device = info.st_dev;
        c.inode = info.st_ino;
    }
    return c;
}

bool sameBytes(const CopyCandidate& a, const CopyCandidate& b)
{
    // Compares length bytes starting at start in each file, so files with different heads can
    // still match.
    return readFile(a.path).mid(a.start, a.length) == readFile(b.path).mid(b.start, b.length);
}

// A row naming a file that an earlier row names already (a hard link, the same path twice).
bool secondName(const std::vector<CopyCandidate>& rows, size_t r)
{
    for (size_t e = 0; e < r; ++e)
        if (rows[e].size >= 0 && rows[e].inode == rows[r].inode && rows[e].device == rows[r].device)
            return true;
    return false;
}

// The search as it reads when spelled out: every row against every later row, added at once; a
// second name of a file takes no part.
QStringList literalGroups(const std::vector<CopyCandidate>& rows, CopySearchMode mode)
{
    ar_doppelt_clear();
    for (size_t a = 0; a < rows.size(); ++a)
        for (size_t b = a + 1; b < rows.size(); ++b) {
            const CopyCandidate &x = rows[a], &y = rows[b];
            if (secondName(rows, a) || secondName(rows, b))
                continue;
            // Size-only needs equal non-negative sizes; the content modes also need a positive
            // length, equal lengths and equal bytes in the ranges.
            const bool equal = mode == CopySearchMode::SizeOnly
                ? x.size >= 0 && x.size == y.size
                : x.size >= 0 && y.size >= 0 && x.length > 0 && x.length == y.length && sameBytes(x, y);
            if (equal)
                ar_doppelt_add(x.path, "", "", y.path, "", "");
        }
    return tableRows();
}

QStringList fastGroups(const std::vector<CopyCandidate>& rows, CopySearchMode mode)
{
    ar_doppelt_clear();
    // copyPairs returns index pairs into rows, which are added in the order returned.
    for (const auto& [a, b] : copyPairs(rows, mode))
        ar_doppelt_add(rows[static_cast<size_t>(a)].path, "", "", rows[static_cast<size_t>(b)].path, "", "");
    return tableRows();
}
}  // namespace

TEST(CopySearch, PairsGiveTheGroupsOfThePlainComparison)
{
    Session testSession;
    QTemporaryDir dir;
    QRandomGenerator random(5);
    QStringList paths;
    std::vector<QByteArray> contents;
    for (int i = 0; i < 12; ++i) {  // few sizes, few contents: many copies and many same-size decoys
        // Sizes are 100000, 170000 or 240000 bytes, since bounded(3) yields 0, 1 or 2.
        QByteArray bytes(100000 + 70000 * random.bounded(3), Qt::Uninitialized);
        const int seed = random.bounded(4);
        for (qsizetype k = 0; k < bytes.size(); ++k)
            bytes[k] = static_cast<char>((k * 7 + seed) & 0xFF);
        if (random.bounded(4) == 0)
            bytes[bytes.size() - 1] = 'x';  // differs only at the very end
        contents.push_back(bytes);
    }
    for (int i = 0; i < 60; ++i) {
        const QString path = dir.filePath(QStringLiteral("f%1").arg(i));
        writeFile(path, contents[static_cast<size_t>(random.bounded(12))]);
        paths << path;
    }
    writeFile(dir.filePath("empty1"), "");
    writeFile(dir.filePath("empty2"), "");
    ASSERT_EQ(::link(QFile::encodeName(paths[0]).constData(), QFile::encodeName(dir.filePath("link0")).constData()), 0);
    // paths[3] is listed a second time, and "gone" is never written, so stat fails for it.
    paths << dir.filePath("empty1") << dir.filePath("link0") << dir.filePath("empty2") << paths[3]
          << dir.filePath("gone");

    std::vector<CopyCandidate> rows;
    for (const QString& p : paths)
        rows.push_back(candidate(p));
    for (CopySearchMode mode : {CopySearchMode::SizeOnly, CopySearchMode::CompleteContents}) {
        const QStringList expected = literalGroups(rows, mode);
        // More than ten rows guarantees the comparison covers many groups.
        EXPECT_GT(expected.size(), 10);
        EXPECT_EQ(fastGroups(rows, mode), expected) << static_cast<int>(mode);
    }
    // Comparing a range: the same bytes behind different heads are copies.
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].size > 1000) {
            // i % 3 gives starts of 1000, 990 or 980 with 10 bytes cut from the end; for a
            // 100000-byte file with i % 3 == 1, start is 990 and length 99000.
            rows[i].start = 1000 - static_cast<qint64>(i % 3) * 10;
            rows[i].length = rows[i].size - rows[i].start - 10;
        }
    EXPECT_EQ(fastGroups(rows, CopySearchMode::ContentsWithoutTags),
              literalGroups(rows, CopySearchMode::ContentsWithoutTags));
}

TEST(CopySearch, SecondNamesOfOneFileAndEmptyFiles)
{
    Session testSession;
    QTemporaryDir dir;
    writeFile(dir.filePath("a"), "same");
    writeFile(dir.filePath("b"), "same");
    writeFile(dir.filePath("z1"), "");
    writeFile(dir.filePath("z2"), "");
    ASSERT_EQ(
        ::link(QFile::encodeName(dir.filePath("a")).constData(), QFile::encodeName(dir.filePath("a2")).constData()), 0);
    std::vector<CopyCandidate> rows;
    for (const char* name : {"a", "a2", "a", "z1", "z2"})
        rows.push_back(candidate(dir.filePath(name)));
    // a, its hard link and a listed twice are one file: no copies of each other.
    EXPECT_TRUE(copyPairs(rows, CopySearchMode::CompleteContents).empty());
    // Rows 3 and 4 are z1 and z2; a, a2 and the repeated a are one file, so no pair is formed
    // among them.
    EXPECT_EQ(copyPairs(rows, CopySearchMode::SizeOnly), (std::vector<RowPair>{{3, 4}}));  // the empty files
    rows.push_back(candidate(dir.filePath("b")));
    // b at index 5 pairs only with row 0, the first name of a.
    EXPECT_EQ(copyPairs(rows, CopySearchMode::CompleteContents), (std::vector<RowPair>{{0, 5}}));
}

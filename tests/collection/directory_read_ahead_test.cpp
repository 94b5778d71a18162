/*
 * Tests TDirectoryReadAhead, which reads directory listings with a given number of workers and
 * hands them out through hasNext and next. The fixture builds 200 folders, each with between 0 and
 * 120 files and one subfolder, and then adds a path that does not exist. Every listing that is
 * handed out is compared with readDirListing on the same folder. The second test cancels part way
 * through and counts the listings that still arrive.
 */
#include "collection/directory_read_ahead.h"

#include "test_tree.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
std::vector<std::string> entriesOf(const TDirListing& listing)
{
    std::vector<std::string> entries;
    for (std::size_t i = 0; i < listing.size(); ++i)
        entries.push_back(std::string(listing.name(i)) + (listing.kinds[i] == TDirStream::Kind::Directory ? "/" : ""));
    return entries;
}

struct ReadAheadTest : ::testing::Test {
    QTemporaryDir dir;
    // All folder paths are built from the canonical form of the temporary folder.
    TTestTree tree{QFileInfo(dir.path()).canonicalFilePath()};
    std::vector<std::string> folders;

    void SetUp() override
    {
        for (int d = 0; d < 200; ++d) {
            const QByteArray folder = "d" + QByteArray::number(d) + "/";
            tree.add(folder);
            // d % 7 * 20 gives 0, 20 and so on up to 120 files. For example, d9 gets 9 % 7 = 2, so
            // 40 files.
            for (int f = 0; f < d % 7 * 20; ++f)
                tree.add(folder + "f" + QByteArray::number(f));
            tree.add(folder + "sub/");
            folders.push_back(tree.bytes(folder).toStdString());
        }
        // "gone/" is never added to the tree, so the last path does not exist. Its listing must
        // carry the same error as a single read, which is ENOENT, as the final check shows.
        folders.push_back(tree.bytes("gone/").toStdString());
    }
};
}  // namespace

// However many workers read, and whoever reads which, the listings come in the order the
// directories were added, each as a single read gives it.
TEST_F(ReadAheadTest, ListingsComeInTheOrderAddedWithWhatASingleReadGives)
{
    const std::atomic<bool> never{false};
    // Zero workers is included, and it must give the same order and contents.
    for (const int workers : {0, 1, 4}) {
        TDirectoryReadAhead readAhead(workers, never);
        // The folders are added in two batches to check that order holds across add calls.
        readAhead.add(std::vector<std::string>(folders.begin(), folders.begin() + 50));
        readAhead.add(std::vector<std::string>(folders.begin() + 50, folders.end()));
        for (const std::string& folder : folders) {
            ASSERT_TRUE(readAhead.hasNext());
            const TDirListing listing = readAhead.next();
            ASSERT_EQ(listing.path, folder) << workers;
            const TDirListing single = readDirListing(folder, never);
            EXPECT_EQ(entriesOf(listing), entriesOf(single)) << folder;
            EXPECT_EQ(listing.opened, single.opened) << folder;
            EXPECT_EQ(listing.error, single.error) << folder;
        }
        EXPECT_FALSE(readAhead.hasNext());
    }
    EXPECT_EQ(readDirListing(folders.back(), never).error, ENOENT);
}

// After a cancel every listing is still handed out (short), so a consumer never waits for ever.
TEST_F(ReadAheadTest, ACancelEndsTheReadsAndNothingWaits)
{
    std::atomic<bool> cancel{false};
    TDirectoryReadAhead readAhead(3, cancel);
    readAhead.add(std::vector<std::string>(folders));
    // One listing is taken before the cancel, so the count starts at 1.
    readAhead.next();
    cancel = true;
    std::size_t handedOut = 1;
    for (; readAhead.hasNext(); ++handedOut)
        readAhead.next();
    // Every folder still yields a listing after the cancel, so none is lost and no next call
    // blocks.
    EXPECT_EQ(handedOut, folders.size());
}

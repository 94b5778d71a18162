/*
 * Tests TAFPmemory, the on-disk store of fingerprints kept in a folder, and the text codec used
 * for its series. Init creates or opens rada_memory.db in the given folder and can replay every
 * stored entry through a callback. Add appends rows, Find and Get look entries up by exact path or
 * by row, and Count reports how many rows there are. Each fixture test gets a fresh temporary
 * folder and a scripted notifier, so any message Init shows must be expected beforehand.
 */
#include "fingerprint/afp_memory.h"

#include "fingerprint/afp_series_codec.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <thread>

namespace {
// Builds a loaded audio fingerprint of type 'A' with the given series, so that stored and
// read-back values can be compared as a whole.
RAFP audio(std::initializer_list<std::uint8_t> p1, std::initializer_list<std::uint8_t> p2)
{
    RAFP afp;
    afp.p1 = p1;
    afp.p2 = p2;
    afp.typ = QChar('A');
    afp.loaded = true;
    return afp;
}

class AfpMemoryTest : public ::testing::Test {
protected:
    QString memoryFile() const { return dir.filePath("rada_memory.db"); }

    QTemporaryDir dir;
    ScriptedNotifierScope notifier;
};

TEST(AfpSeriesCodec, ValuesAreCharactersFromFortyEight)
{
    // Each value becomes the character 48 + value, so 0 gives '0' and 127 gives 175. Values above
    // 200 are written as 200, so 210 becomes 248 and reads back as 200.
    EXPECT_EQ(encodeAfpSeries({0, 1, 127, 210}), QString("01") + QChar(175) + QChar(248));
    EXPECT_EQ(decodeAfpSeries(encodeAfpSeries({0, 1, 127, 210})), (RAFPValArray{0, 1, 127, 200}));
    EXPECT_EQ(decodeAfpSeries(QString()), RAFPValArray{});
}

TEST_F(AfpMemoryTest, FirstInitCreatesAnEmptyMemory)
{
    TAFPmemory memory;
    ASSERT_TRUE(memory.Init(dir.path()));
    // A new memory file is 1024 bytes long, with a marker at byte 100 and the revision line at
    // byte 161.
    EXPECT_EQ(QFileInfo(memoryFile()).size(), 1024);
    EXPECT_EQ(readFile(memoryFile()).mid(100, 8), QByteArray("#AFPINF\0", 8));
    EXPECT_EQ(readFile(memoryFile()).mid(161, 10), "AFPREV=6\r\n");
    EXPECT_EQ(memory.Find("/x"), -1);
}

TEST_F(AfpMemoryTest, PathsCompareExactlyAndTheFirstEntryWins)
{
    const QString song = dir.filePath("Song.mp3");
    writeFile(song, "abc");
    {
        TAFPmemory memory;
        ASSERT_TRUE(memory.Init(dir.path()));
        // Add returns the new row. Adding the same path again appends a second row instead of
        // replacing the first.
        EXPECT_EQ(memory.Add(song, audio({1, 2}, {3, 4})), 0);
        EXPECT_EQ(memory.Add(song, audio({9}, {9})), 1);
        // An empty path, or one containing a control character, is refused with -1 and not stored,
        // which is why Count below is 2.
        EXPECT_EQ(memory.Add("", audio({9}, {9})), -1);
        EXPECT_EQ(memory.Add("/a\x01.mp3", audio({9}, {9})), -1);
    }
    TAFPmemory memory;
    ASSERT_TRUE(memory.Init(dir.path()));
    EXPECT_EQ(memory.Count(), 2);
    EXPECT_EQ(memory.Find(song), 0);
    // Path lookup is case-sensitive.
    EXPECT_EQ(memory.Find(dir.filePath("song.mp3")), -1);
    RAFP afp;
    ASSERT_TRUE(memory.Get(song, afp));
    EXPECT_EQ(afp, audio({1, 2}, {3, 4}));
    QString name;
    ASSERT_TRUE(memory.Get(1, name, afp));
    EXPECT_EQ(name, song);
    EXPECT_EQ(afp.p1, RAFPValArray{9});
    // Row 2 lies past the two stored rows.
    EXPECT_FALSE(memory.Get(2, name, afp));
    EXPECT_FALSE(memory.Get(dir.filePath("song.mp3"), afp));
}

TEST_F(AfpMemoryTest, ChangedFileIsAMiss)
{
    const QString song = dir.filePath("a.mp3");
    writeFile(song, "first");
    TAFPmemory memory;
    ASSERT_TRUE(memory.Init(dir.path()));
    memory.Add(song, audio({1}, {1}));
    // Once the file's content changes, Get by path misses. After a second Add, Get returns the
    // newer fingerprint.
    writeFile(song, "second version");
    RAFP afp;
    EXPECT_FALSE(memory.Get(song, afp));
    memory.Add(song, audio({2}, {2}));
    ASSERT_TRUE(memory.Get(song, afp));
    EXPECT_EQ(afp.p1, RAFPValArray{2});
}

TEST_F(AfpMemoryTest, CallbackReceivesEveryStoredFingerprint)
{
    {
        TAFPmemory memory;
        ASSERT_TRUE(memory.Init(dir.path()));
        memory.Add("/m/1.mp3", audio({5}, {6}));
        memory.Add("/m/2.mp3", audio({7}, {8}));
    }
    std::vector<QString> seen;
    TAFPmemory memory;
    // The callback receives the total count, a 1-based index, the path and the fingerprint, once
    // per stored row in row order.
    ASSERT_TRUE(memory.Init(dir.path(), [&](qint64 count, qint64 index, const QString& file, const RAFP& afp) {
        seen.push_back(QStringLiteral("%1 %2 %3 %4").arg(count).arg(index).arg(file).arg(afp.p2.at(0)));
    }));
    EXPECT_EQ(seen, (std::vector<QString>{"2 1 /m/1.mp3 6", "2 2 /m/2.mp3 8"}));
    EXPECT_EQ(memory.Find("/m/2.mp3"), 1);
}

TEST_F(AfpMemoryTest, OlderRevisionsAreMovedToTheBackupFolder)
{
    const QString discarded =
        "Bereits gespeicherte Informationen müssen leider verworfen und alle Dateien neun eingelesen werden. Dies "
        "ist leider nötig da etwas gändert/verbessert wurde.";
    struct Case {
        QByteArray parameter;
        bool kept;
    };
    const Case cases[] = {
        {"AFPREV=5\r\n", true}, {"AFPREV=4\r\n", false}, {"AFPREV=10\r\n", false}, {"X=9\r\n", false}};
    for (const Case& c : cases) {
        QDir(dir.filePath("Backup")).removeRecursively();
        QFile::remove(memoryFile());
        {
            TAFPmemory memory;
            ASSERT_TRUE(memory.Init(dir.path()));
            memory.Add("/m/1.mp3", audio({5}, {6}));
        }
        QByteArray bytes = readFile(memoryFile());
        // The 10-byte revision field is zeroed first, so a shorter parameter leaves none of the
        // old bytes behind.
        bytes.replace(161, 10, QByteArray(10, '\0'));
        bytes.replace(161, c.parameter.size(), c.parameter);
        writeFile(memoryFile(), bytes);
        // The message must be expected before Init runs; verifyAllShown then checks that it
        // appeared.
        if (!c.kept)
            notifier->expect(MessageKind::Information, discarded);
        TAFPmemory memory;
        ASSERT_TRUE(memory.Init(dir.path()));
        EXPECT_EQ(memory.Find("/m/1.mp3") == 0, c.kept) << c.parameter.constData();
        EXPECT_EQ(QDir(dir.filePath("Backup")).entryList(QDir::Files).size(), c.kept ? 0 : 1);
        notifier->verifyAllShown();
    }
}

TEST_F(AfpMemoryTest, WorkersFindAndAddAtOnce)
{
    TAFPmemory memory;
    ASSERT_TRUE(memory.Init(dir.path()));
    constexpr int kWorkers = 4;
    constexpr int kFiles = 150;
    std::vector<std::thread> workers;
    for (int w = 0; w < kWorkers; ++w)
        workers.emplace_back([&memory, w] {
            for (int i = 0; i < kFiles; ++i) {
                const QString name = QStringLiteral("/w%1/%2.mp3").arg(w).arg(i);
                RAFP afp;
                EXPECT_FALSE(memory.Get(name, afp));
                EXPECT_GE(memory.Add(name, audio({std::uint8_t(i % 100)}, {std::uint8_t(w)})), 0);
                const qint64 row = memory.Find(QStringLiteral("/w%1/%2.mp3").arg((w + 1) % kWorkers).arg(i / 2));
                if (row >= 0) {
                    QString stored;
                    EXPECT_TRUE(memory.Get(row, stored, afp));
                    EXPECT_EQ(afp.p2.at(0), (w + 1) % kWorkers);
                }
            }
        });
    for (std::thread& worker : workers)
        worker.join();
    // 4 * 150 gives 600 distinct paths. /w2/149 holds p1 = 149 % 100 = 49.
    EXPECT_EQ(memory.Count(), kWorkers * kFiles);
    RAFP afp;
    ASSERT_TRUE(memory.Get("/w2/149.mp3", afp));
    EXPECT_EQ(afp.p1, RAFPValArray{49});
}
}  // namespace

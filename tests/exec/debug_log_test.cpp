/*
 * Tests the debug log. DebugStart opens debug.tmp in a folder and writes a header. DebugLog
 * records entries in a ring of five slots and rewrites the file from its start. DebugDump renders
 * the header, the latest action and the ring, and DebugStop ends the log, deleting the file when
 * asked. TearDown stops with deletion so that no test leaves the log open.
 */
#include "exec/debug_log.h"

#include "support/test_environment.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace {
struct DebugLogTest : ::testing::Test {
    QTemporaryDir folder;
    void TearDown() override { DebugStop(true); }
    QByteArray fileBytes() const { return readFile(folder.filePath("debug.tmp")); }
};
}  // namespace

TEST_F(DebugLogTest, RingHoldsTheLastFiveEntriesAndTheFileShowsThemInSlotOrder)
{
    ASSERT_TRUE(DebugStart("Kopf", folder.path()));
    for (int i = 1; i <= 7; ++i)
        DebugLog(QStringLiteral("Aktion %1").arg(i));

    QString dump;
    DebugDump(dump);
    const QStringList lines = dump.split("\r\n");
    ASSERT_EQ(lines.size(), 10) << dump.toStdString();
    EXPECT_EQ(lines[0], "Kopf");
    EXPECT_EQ(lines[1], "letzte aktion: Aktion 7");
    EXPECT_EQ(lines[2], "->letzte Aktionen");
    // Slots 0..4 after seven entries hold entries 6, 7, 3, 4, 5.
    const int expected[] = {6, 7, 3, 4, 5};
    for (int slot = 0; slot < 5; ++slot)
        EXPECT_TRUE(lines[3 + slot].endsWith(QStringLiteral(" (%1)> Aktion %1").arg(expected[slot])))
            << lines[3 + slot].toStdString();
    // Each ring line starts with the entry's date and time, day first.
    EXPECT_TRUE(QRegularExpression("^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d ").match(lines[3]).hasMatch());
    EXPECT_EQ(lines[8], "<-letzte Aktionen");
    EXPECT_EQ(lines[9], "(EOF)");

    // On disk the entry ends with "(EOF)" and two NUL bytes.
    const QByteArray bytes = fileBytes();
    EXPECT_TRUE(bytes.startsWith("Kopf\r\nletzte aktion: Aktion 7\r\n"));
    // 26 bytes: 24 for the closing marker, its line end and "(EOF)", then the two NUL bytes.
    EXPECT_TRUE(bytes.endsWith(QByteArray("<-letzte Aktionen\r\n(EOF)\0\0", 26)));
}

TEST_F(DebugLogTest, EntriesRewriteTheStartWithoutTruncatingAndStayWithinTheLimit)
{
    ASSERT_TRUE(DebugStart("H", folder.path()));
    DebugLog(QString(20000, 'x'));
    // The file is kept at exactly 10240 bytes, even for an entry twice that long.
    EXPECT_EQ(fileBytes().size(), 10240);
    DebugLog("kurz");
    const QByteArray bytes = fileBytes();
    EXPECT_EQ(bytes.size(), 10240);  // older bytes may follow the end marker
    EXPECT_TRUE(bytes.startsWith("H\r\nletzte aktion: kurz\r\n"));
}

TEST_F(DebugLogTest, DumpAndLogWithoutAnActiveLog)
{
    DebugStop(false);
    DebugLog("ignored");
    QString dump;
    DebugDump(dump);
    // The state of an earlier test may leave the log enabled but closed.
    EXPECT_TRUE(dump == "debugdump fehler: debug nicht aktiv!" || dump == "debugdump fehler: debugdatei nicht offen!")
        << dump.toStdString();
    // An empty folder is refused.
    EXPECT_FALSE(DebugStart("H", ""));
}

TEST_F(DebugLogTest, StopWithDeleteRemovesTheFile)
{
    ASSERT_TRUE(DebugStart("H", folder.path()));
    DebugLog("a");
    ASSERT_TRUE(QFile::exists(folder.filePath("debug.tmp")));
    EXPECT_TRUE(DebugStop(true));
    EXPECT_FALSE(QFile::exists(folder.filePath("debug.tmp")));
    EXPECT_FALSE(DebugActive());
}

TEST_F(DebugLogTest, UnwritableFolderWarns)
{
    ScriptedNotifierScope messages;
    // The text ends in the system's message for ENOENT, because the folder does not exist.
    messages->expect(MessageKind::Warning, "Debug_Init Fehler!\r" + QString::fromLocal8Bit(std::strerror(ENOENT)));
    EXPECT_FALSE(DebugStart("H", folder.filePath("missing/sub")));
}

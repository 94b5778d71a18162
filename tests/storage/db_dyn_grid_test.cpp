/*
 * Drives the on-disk grid database through its public calls and checks both the loaded rows and
 * the exact bytes in the file. The fixture creates a file in a temporary directory and loads it
 * with memoryIndexSettings. Its scripted notifier must receive every warning the grid raises, in
 * order. The tests pin the header layout (record counter at offset 17, data from offset 1024) and
 * the placement of updated records. They also cover repair of crash leftovers, refusal of broken
 * headers, conversion of an older revision with a backup, and calls made before a file is loaded.
 */
#include "storage/db_dyn_grid.h"

#include "support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
const QString kName = QStringLiteral("t");

class DbDynGridTest : public ::testing::Test {
protected:
    // All tests use the same file name, so the table name in rowinf and in the messages is "t".
    QString file() const { return dir.filePath(kName + ".db"); }

    // A fresh file with columns "name" (buffered) and "data" (on disk only), loaded in mode 5.
    void create(TDbDynGrid& table, const Rindexeinstellungen& settings = {1, 0})
    {
        // The fourth argument is the content type, which the loaded table reports upper-cased and
        // trimmed as "#AFPINF". The last argument is the column count, taken from the number of
        // index settings.
        ASSERT_TRUE(table.db_createfile(file(), settings, {"AFPREV=6"}, " #afpinf ", settings.size()));
        // db_init must follow db_createfile before any row call; the last test shows row calls on
        // an unloaded table being refused.
        ASSERT_TRUE(table.db_init(dir.path(), {kName}, TDbDynGrid::memoryIndexSettings));
    }
    QStringList rowOf(TDbDynGrid& table, qint64 r)
    {
        dbrowdata row;
        // Fails the test through EXPECT, not ASSERT, so a missing row yields an empty list and the
        // test continues.
        EXPECT_TRUE(table.db_getrow(r, row));
        return row;
    }
    QByteArray bytes() const { return readFile(file()); }

    QTemporaryDir dir;
    ScriptedNotifierScope notifier;
};

TEST_F(DbDynGridTest, WorkedExampleBytesAndRowInformation)
{
    TDbDynGrid table("test");
    // With {1, 1} both columns are buffered.
    create(table, {1, 1});
    EXPECT_EQ(table.rowcount(), 1);
    EXPECT_EQ(table.ContentType(), "#AFPINF");
    EXPECT_EQ(table.ContentParameter(), QStringList{"AFPREV=6"});
    // A new file with no records is exactly its 1024-byte header.
    EXPECT_EQ(bytes().size(), 1024);
    EXPECT_EQ(table.db_addrow({"a", "ä"}), 0);
    const QByteArray file = bytes();
    // The ten-digit counter at offset 17 reads 1 after the first add.
    EXPECT_EQ(file.mid(17, 10), "0000000001");
    // Each record begins with a one-byte marker at its offset, so the first record's data starts
    // at 1025.
    EXPECT_EQ(file.at(1024), '\x02');
    EXPECT_EQ(file.mid(1025),
              QByteArray("0000000001\t0\x05\xEF\xBB\xBF"
                         "a\x05\xEF\xBB\xBF\xC3\xA4\x05"));
    // The rowinf fields are a flag ("N" here), the table name, the record number, 0, the offset
    // and the length. The length 24 is 16 bytes for the record number, tab, "0" and separators,
    // plus 8 bytes for the two cells and their separators.
    EXPECT_EQ(table.rowinf(0), "N\tt\t0000000001\t0\t1025\t24\t");
}

TEST_F(DbDynGridTest, UnbufferedColumnsAreReadBackAfterReload)
{
    {
        TDbDynGrid table("test");
        create(table);
        EXPECT_EQ(table.db_addrow({"/m/a.mp3", "A123"}), 0);
        // The second value holds a tab and two control bytes, written to the disk-only column.
        EXPECT_EQ(table.db_addrow({"/m/B.mp3", "tab\there \x01 esc\x1b."}), 1);
    }
    TDbDynGrid table("test");
    ASSERT_TRUE(table.db_init(dir.path(), {kName}, TDbDynGrid::memoryIndexSettings));
    EXPECT_EQ(table.rowcount(), 2);
    EXPECT_EQ(table.getcellRaw(1, 0), "A123");
    // After reload the tab survives, but the two control bytes read back as spaces.
    EXPECT_EQ(table.getcell(1, 1), "tab\there   esc .");
    EXPECT_EQ(rowOf(table, 0), (QStringList{"/m/a.mp3", "A123"}));
    EXPECT_EQ(table.indexof("/m/B.mp3", 0, 0), 1);
    // indexof compares case-sensitively; indexofCIS finds the same row ignoring case.
    EXPECT_EQ(table.indexof("/m/b.mp3", 0, 0), -1);
    EXPECT_EQ(table.indexofCIS("/m/b.mp3", 0, 0), 1);
    EXPECT_EQ(table.indexof("A123", 1, 0), -1);  // on disk only
    EXPECT_EQ(table.indexof("/m/a.mp3", 0, 1), -1);

    TDbDynGrid all("all");
    // The first table still holds the file, so this second instance opens it read-only and warns
    // once.
    notifier->expect(MessageKind::Warning,
                     "Achtung: ein anderer Prozess blockiert den Schreibzugriff auf " + file()
                         + "! Die Datei wurde im Lesemodus geöffnet (Rückschreiben von Daten ist nicht möglich)!");
    // memoryAll also keeps the disk-only column in memory, so the value that indexof could not
    // find above is found here.
    ASSERT_TRUE(all.db_init(dir.path(), {kName}, TDbDynGrid::memoryAll));
    EXPECT_EQ(all.indexof("A123", 1, 0), 0);
    // Read-only: the change stays in memory, the row stays "C", the file is untouched.
    const QByteArray before = bytes();
    EXPECT_EQ(all.db_addrow({"/m/c.mp3", "x"}), 2);
    // A row added in read-only mode gets flag "C" and "x" in place of its file position data.
    EXPECT_EQ(all.rowinf(2), "C\tx\tx\tx\tx\tx\t");
    EXPECT_EQ(bytes(), before);
}

TEST_F(DbDynGridTest, UpdatesUseHolesOneByteLongerOrAppend)
{
    TDbDynGrid table("test");
    create(table);
    // The records sit back to back with one marker byte each: 1025 + 35 + 1 = 1061, then 1061 + 28
    // + 1 = 1090.
    table.db_addrow({"row0", "0123456789"});  // at 1025, 35 bytes
    table.db_addrow({"row1", "abc"});         // at 1061, 28 bytes
    table.db_addrow({"row2", "def"});         // at 1090, 28 bytes
    EXPECT_EQ(table.rowinf(1), "N\tt\t0000000002\t0\t1061\t28\t");
    ASSERT_TRUE(table.db_delrow(0));
    // A deleted row has no row information left.
    EXPECT_EQ(table.rowinf(0), "");
    // Six bytes shorter than the hole: written into it, padded with zero bytes.
    ASSERT_TRUE(table.db_updaterow(1, {"row1", "abcd"}));
    // The 29-byte record now fills the 35-byte hole at 1025, and its reported length is that of
    // the hole.
    EXPECT_EQ(table.rowinf(1), "N\tt\t0000000002\t0\t1025\t35\t");
    // The padding starts right after the 29 written bytes.
    EXPECT_EQ(bytes().mid(1025 + 29, 6), QByteArray(6, '\0'));
    // The same length as the old place (now a hole), no other hole: appended at the end.
    ASSERT_TRUE(table.db_updaterow(2, {"row2", "ghi"}));
    // Position 1119 is 1090 + 28 + 1, the end of the file. The 28-byte hole left at 1061 is not
    // used for a 28-byte record. The row's record number changes from 2 to 3.
    EXPECT_EQ(table.rowinf(2), "N\tt\t0000000003\t0\t1119\t28\t");
    // The header counter now reads 4.
    EXPECT_EQ(bytes().mid(17, 10), "0000000004");

    TDbDynGrid reloaded("again");
    // The first instance is closed before the reload, so the second can open the file for writing
    // without the read-only warning.
    table.db_done();
    ASSERT_TRUE(reloaded.db_init(dir.path(), {kName}, TDbDynGrid::memoryIndexSettings));
    ASSERT_EQ(reloaded.rowcount(), 2);
    EXPECT_EQ(rowOf(reloaded, 0), (QStringList{"row1", "abcd"}));
    EXPECT_EQ(rowOf(reloaded, 1), (QStringList{"row2", "ghi"}));
    // New records continue the numbering past the deleted ones.
    EXPECT_EQ(reloaded.db_addrow({"row3", ""}), 2);
    EXPECT_EQ(reloaded.rowinf(2).section('\t', 2, 2), "0000000004");
}

TEST_F(DbDynGridTest, ExportEventSeesDeletedRecordsEmpty)
{
    {
        TDbDynGrid table("test");
        create(table);
        table.db_addrow({"a", "1"});
        table.db_addrow({"b", "2"});
        table.db_delrow(0);
    }
    TDbDynGrid table("test");
    std::vector<QString> seen;
    // The callback receives the file index, the record count, a 1-based record index and the row's
    // cells, once for each record on disk.
    ASSERT_TRUE(table.db_initexport(dir.path(), {kName}, [&](int db, qint64 count, qint64 index, const dbrowdata& rd) {
        seen.push_back(QStringLiteral("%1 %2 %3 %4").arg(db).arg(count).arg(index).arg(rd.join('|')));
    }));
    // The deleted first record still reaches the callback, with two empty cells, while the table
    // itself keeps only the live row.
    EXPECT_EQ(seen, (std::vector<QString>{"0 2 1 |", "0 2 2 b|2"}));
    EXPECT_EQ(table.rowcount(), 1);
    EXPECT_EQ(table.getcell(1, 0), "2");  // memory mode 0: everything read back
}

TEST_F(DbDynGridTest, CrashLeftoversLoadWithRepair)
{
    {
        TDbDynGrid table("test");
        create(table);
        table.db_addrow({"a", "1"});
        table.db_addrow({"b", "2"});
    }
    // An append cut short after its record was written partly, and the count never raised; then
    // a stale count from a crash between a complete append and the count's update.
    QByteArray file = bytes();
    // Appends a partial third record, cut off inside its second cell.
    file += QByteArray(
        "\x02"
        "0000000003\t0\x05\xEF\xBB\xBF"
        "c\x05\xEF\xBB");
    // Sets the header counter to 1 while two complete records are on disk.
    file.replace(17, 10, "0000000001");
    writeFile(this->file(), file);
    TDbDynGrid table("test");
    // The skipped partial record is reported first, then the wrong count, given as found 2 and
    // stored 1.
    notifier->expect(MessageKind::Warning,
                     "Warnung beim Laden von " + this->file() + ": 1 unvollständige Datensätze wurden übersprungen!");
    notifier->expect(MessageKind::Warning,
                     "Warnung beim Laden von " + this->file()
                         + ": Datenanzahl stimmt nicht! (ist/sol) 2 1\n\rFehler wurde korrigiert!");
    ASSERT_TRUE(table.db_init(dir.path(), {kName}, TDbDynGrid::memoryIndexSettings));
    EXPECT_EQ(table.rowcount(), 2);
    // The repair writes the corrected count back to the header.
    EXPECT_EQ(bytes().mid(17, 10), "0000000002");
    // The next append goes behind the leftover, and the file loads as before.
    EXPECT_EQ(table.db_addrow({"d", "4"}), 2);
    table.db_done();
    // The leftover bytes stay in the file, so every later load reports them again.
    notifier->expect(MessageKind::Warning,
                     "Warnung beim Laden von " + this->file() + ": 1 unvollständige Datensätze wurden übersprungen!");
    ASSERT_TRUE(table.db_init(dir.path(), {kName}, TDbDynGrid::memoryIndexSettings));
    EXPECT_EQ(table.rowcount(), 3);
    EXPECT_EQ(table.getcell(1, 2), "4");
}

TEST_F(DbDynGridTest, BadHeadersAreRefusedWithTheirReason)
{
    struct Case {
        qsizetype offset;
        QByteArray bytes;  // empty: the file is cut at offset
        QStringList messages;
    };
    // Each case overwrites the good file at an offset, or cuts it there, and expects the listed
    // warnings in order with db_init returning false.
    const QString load = "TDbDynGrid: db_addloadfromfile: %1\n\rQuelle:test";
    const QString loadFailed = "db_init() Exception: Init Fehler (laden): t!";
    const QString revision = "db_init() Init Fehler (checkheaderrevision): \rt!";
    // Cases with offsets 0 and 15 fail the header check. Offsets 17 and 28 hit the record counter
    // and the index-settings field. Cutting at 1000 leaves a file shorter than the 1024-byte
    // header.
    const Case cases[] = {
        {0, "#DX", {"checkheader(): Headerprüfung fehlgeschlagen", revision}},
        {15, QByteArray(1, '\0'), {"checkheader(): Headerprüfung fehlgeschlagen", revision}},
        {15, "D", {load.arg("Ungültige Dateirev: D"), loadFailed}},
        {17, "00000000x1", {load.arg("Dies ist keine für diesen Betriebsmodus gültige Datei! (DC)"), loadFailed}},
        {28, "000000000 ", {load.arg("Dies ist keine gültige Datei! (HEADER CC/Einst)"), loadFailed}},
        {28, "0000000003", {load.arg("Interner Fehler, Indexeinstellungsfehler"), loadFailed}},
        {1000, QByteArray(), {load.arg("Header Ungültig (Size)"), loadFailed}},
    };
    {
        TDbDynGrid table("test");
        create(table);
    }
    const QByteArray good = bytes();
    for (const Case& c : cases) {
        QByteArray broken = good;
        if (c.bytes.isEmpty())
            broken.truncate(c.offset);
        else
            broken.replace(c.offset, c.bytes.size(), c.bytes);
        writeFile(file(), broken);
        TDbDynGrid table("test");
        for (const QString& message : c.messages)
            notifier->expect(MessageKind::Warning, message);
        EXPECT_FALSE(table.db_init(dir.path(), {kName}, TDbDynGrid::memoryIndexSettings))
            << c.messages.first().toStdString();
        // Checked after each case, so a missing warning is blamed on the case that should have
        // raised it.
        notifier->verifyAllShown();
    }
}

TEST_F(DbDynGridTest, OlderRevisionIsConvertedWithABackup)
{
    // Raw bytes of an older file revision, used unchanged as input and then compared against the
    // backup.
    const QByteArray old(
        "#DB\xa1"
        "0000000003\xa1"
        "B\xa1"
        "2\xa1"
        "11\xa1\r\xbf"
        "0000000001\xbf"
        "0\xa1"
        "a\xbf"
        "b\xa1\xe4\xa1\r\xbf"
        "0000000002\xbf"
        "1\xa1gone\xa1x\xa1\r");
    writeFile(file(), old);
    // Conversion is announced once with an information message before loading continues.
    notifier->expect(MessageKind::Information,
                     "\"t.db\"\n\rEs muss eine Datenkonvertierung durchgeführt werden. Dieser Vorgang passiert voll "
                     "automatisch, benötigt aber einige Zeit!\n\r\n\rNach Abschluss der Konvertierung können Sie wie "
                     "gewohnt weiter arbeiten.");
    TDbDynGrid table("test");
    ASSERT_TRUE(table.db_init(dir.path(), {kName}, TDbDynGrid::memoryIndexSettings));
    // Only one row is expected to survive the conversion.
    EXPECT_EQ(table.rowcount(), 1);
    EXPECT_EQ(rowOf(table, 0), (QStringList{"a\tb", "ä"}));
    const QStringList backups = QDir(dir.path()).entryList({"t.db.oldrevision*"});
    // The original is kept exactly once, in a file whose name starts with "t.db.oldrevision".
    ASSERT_EQ(backups.size(), 1);
    EXPECT_EQ(readFile(dir.filePath(backups.first())), old);
}

TEST_F(DbDynGridTest, RowOperationsBeforeInitAreRefused)
{
    TDbDynGrid table("test");
    notifier->expect(MessageKind::Warning, "TDbDynGrid: addrow: Nicht möglich in Modus 0");
    // Adding a row before any load returns -1 instead of a row index.
    EXPECT_EQ(table.db_addrow({"a"}), -1);
    notifier->expect(MessageKind::Warning, "Aufruffehler: falsche Indexeinstellung!");
    // 61 index settings are refused with a message before any file is written.
    EXPECT_FALSE(table.db_createfile(file(), Rindexeinstellungen(61, 0), {}, {}, 61));
    notifier->expect(MessageKind::Warning, "Aufruffehler: falsche Dateierweiterung!");
    // db_createfile also refuses a file name whose extension is not .db.
    EXPECT_FALSE(table.db_createfile(dir.filePath("t.txt"), {1}, {}, {}, 1));
}
}  // namespace

/*
 * Checks TdynGrid as an in-memory table: row and column counts, row capacity, cell text at each
 * storage size, warnings for out-of-range access, whole-column reads and writes, case-insensitive
 * search, memory use per row, and moving a filled column from one table to another. Each test
 * builds its own table named "ar_test" or similar. Expected warnings are declared on a
 * ScriptedNotifierScope before the call that must raise them.
 */
#include "storage/dyn_grid.h"

#include "support/test_environment.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {
// Suffix that every warning of a table named "ar_test" ends with.
const QString kSource = QStringLiteral("\n\rQuelle:ar_test");

// Builds a range warning from its start, which holds the function, the index letter and the bad
// value.
QString outOfRange(const QString& prefix) { return prefix + ") Außerhalb Bereich" + kSource; }
}  // namespace

TEST(TdynGrid, NewTableLikeAStringGridHasOneEmptyRow)
{
    TdynGrid grid("ar_test");
    grid.setcolcount(3);
    grid.clearlikestringgrid();
    EXPECT_EQ(grid.colcount(), 3);
    EXPECT_EQ(grid.rowcount(), 1);
    // One row already takes a whole block of 10000 slots.
    EXPECT_EQ(grid.getmrc(), 10000);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(grid.getcell(c, 0), "");
    // -1 means no row is highlighted.
    EXPECT_EQ(grid.highlightrow(), -1);
    EXPECT_EQ(grid.drawgrid_columnsubseparator(), ",");
}

TEST(TdynGrid, CellsKeepTheirTextAtEveryStorageSize)
{
    TdynGrid grid("ar_test");
    grid.setcolcount(1);
    // The texts are chosen around the border between 7 and 8 UTF-8 bytes: "äöü" is 6 bytes and
    // "äöüß" is 8. An embedded NUL, 10000 multi-byte characters and a separator character must all
    // come back unchanged.
    const std::vector<QString> texts = {
        "",
        "a",
        "1234567",
        "12345678",
        QString::fromUtf8("äöü"),
        QString::fromUtf8("äöüß"),
        QString::fromUtf8("a\0b", 3),
        QString(10000, QChar(u'ẞ')),
        QString::fromUtf8("á¡x"),
    };
    grid.setrowcount(static_cast<int>(texts.size()));
    for (int r = 0; r < grid.rowcount(); ++r)
        grid.setcell(0, r, texts[r]);
    for (int r = 0; r < grid.rowcount(); ++r) {
        EXPECT_EQ(grid.getcell(0, r), texts[r]) << r;
        // getcellRaw returns the stored UTF-8 bytes themselves.
        EXPECT_EQ(grid.getcellRaw(0, r), texts[r].toUtf8()) << r;
    }
    grid.setcell(0, 1, QString(100, 'x'));  // inline -> heap -> inline
    grid.setcell(0, 1, "b");
    EXPECT_EQ(grid.getcell(0, 1), "b");
}

TEST(TdynGrid, CapacityGrowsInBlocksThatOnlyClearallShrinks)
{
    struct Step {
        int rowcount;
        int capacity;
    };
    // Each step gives a row count to set and the capacity getmrc must then report. Shrinking keeps
    // a large capacity, and after the steps only clearall brings growth back to a single block.
    const std::vector<Step> steps = {
        {1, 10000},   {10000, 10000},    {10001, 20000},     {50001, 100000}, {100001, 200000}, {600000, 1000000},
        {10, 500000}, {500001, 1000000}, {1000001, 2000000}, {3, 1000000},    {0, 0},           {1, 1000000},
    };
    TdynGrid grid("ar_test");
    grid.setcolcount(2);
    for (const Step& step : steps) {
        grid.setrowcount(step.rowcount);
        EXPECT_EQ(grid.rowcount(), step.rowcount);
        EXPECT_EQ(grid.getmrc(), step.capacity) << "rowcount " << step.rowcount;
    }
    grid.clearall();
    // clearall resets the columns as well as the capacity.
    EXPECT_EQ(grid.colcount(), 0);
    EXPECT_EQ(grid.getmrc(), 0);
    grid.setcolcount(1);
    grid.setrowcount(10);
    EXPECT_EQ(grid.getmrc(), 10000);
}

TEST(TdynGrid, ShrinkingEmptiesTheDroppedRows)
{
    TdynGrid grid("ar_test");
    grid.setcolcount(2);
    grid.setrowcount(3);
    grid.setcell(1, 2, "stale");
    grid.setcell(0, 0, "kept");
    // Shrinking empties the dropped rows, so growing again brings them back empty.
    grid.setrowcount(1);
    grid.setrowcount(3);
    EXPECT_EQ(grid.getcell(1, 2), "");
    EXPECT_EQ(grid.getcell(0, 0), "kept");
}

TEST(TdynGrid, ColumnsKeepTheirCellsAndNewOnesAreEmpty)
{
    TdynGrid grid("ar_test");
    grid.setcolcount(1);
    grid.setrowcount(2);
    grid.setcell(0, 1, "x");
    grid.setcolcount(3);
    EXPECT_EQ(grid.getcell(0, 1), "x");
    EXPECT_EQ(grid.getcell(2, 1), "");
    // Without columns the table reports no rows.
    grid.setcolcount(0);
    EXPECT_EQ(grid.rowcount(), 0);
    grid.setcolcount(1);
    // The row count was kept and comes back with the column.
    EXPECT_EQ(grid.rowcount(), 2);
    EXPECT_EQ(grid.getcell(0, 1), "");  // the dropped column took its cells along
}

TEST(TdynGrid, OutOfRangeAccessWarnsColumnFirstAndChangesNothing)
{
    TdynGrid grid("ar_test");
    grid.setcolcount(5);
    grid.setrowcount(2);
    struct Case {
        std::function<QString(TdynGrid&)> access;
        QString warning;
    };
    // The column index is checked before the row index, so (-1, -1) names c. getcellRaw and
    // forEachCellRaw warn with the getcell prefix. The setcellsRaw case returns row 1, which must
    // still be empty, so a batch running past the end writes none of its cells.
    const std::vector<Case> cases = {
        {[](TdynGrid& g) { return g.getcell(5, 0); }, outOfRange("TdynGrid: getcell: c (5")},
        {[](TdynGrid& g) { return g.getcell(-1, -1); }, outOfRange("TdynGrid: getcell: c (-1")},
        {[](TdynGrid& g) { return g.getcell(0, 2); }, outOfRange("TdynGrid: getcell: r (2")},
        {[](TdynGrid& g) { return QString::fromUtf8(g.getcellRaw(7, 9)); }, outOfRange("TdynGrid: getcell: c (7")},
        {[](TdynGrid& g) { return QString::fromUtf8(g.getcellRaw(0, -3)); }, outOfRange("TdynGrid: getcell: r (-3")},
        {[](TdynGrid& g) {
             g.setcell(5, 5, "x");
             return QString();
         },
         outOfRange("TdynGrid: setcell: c (5")},
        {[](TdynGrid& g) {
             g.setcell(0, 2, "x");
             return QString();
         },
         outOfRange("TdynGrid: setcell: r (2")},
        {[](TdynGrid& g) {
             g.setcellsRaw(0, 1, {"a", "b"});  // the second row would be the third of two
             return g.getcell(0, 1);
         },
         outOfRange("TdynGrid: setcell: r (1")},
        {[](TdynGrid& g) {
             g.forEachCellRaw(5, [](int, std::string_view) { ADD_FAILURE(); });
             return QString();
         },
         outOfRange("TdynGrid: getcell: c (5")},
    };
    for (const Case& c : cases) {
        ScriptedNotifierScope messages;
        messages->expect(MessageKind::Warning, c.warning);
        // Every refused access reads as an empty string.
        EXPECT_EQ(c.access(grid), "");
    }
    EXPECT_EQ(grid.rowcount(), 2);
    EXPECT_EQ(grid.colcount(), 5);
}

TEST(TdynGrid, WholeColumnsAreReadAndWrittenInRowOrder)
{
    TdynGrid grid("ar_test");
    grid.setcolcount(2);
    grid.setrowcount(4);
    grid.setcell(0, 1, "alt und länger als ein kurzer Wert");
    grid.setcellsRaw(0, 1, {"b", "", "d"});  // over a filled, an empty and a new cell
    // An empty batch writes nothing and raises no warning.
    grid.setcellsRaw(1, 0, {});
    QStringList visited;
    grid.forEachCellRaw(0, [&](int r, std::string_view cell) {
        visited << QString("%1:%2").arg(r).arg(QString::fromUtf8(cell.data(), cell.size()));
    });
    // Every row up to rowcount is visited in order, empty cells included.
    EXPECT_EQ(visited, (QStringList{"0:", "1:b", "2:", "3:d"}));
    grid.setcell(0, 3, "e");  // a cell written in one go can be changed one by one
    EXPECT_EQ(grid.getcell(0, 3), "e");
}

TEST(TdynGrid, NegativeSizesWarnAndChangeNothing)
{
    TdynGrid grid("ar_test");
    grid.setcolcount(2);
    grid.setrowcount(4);
    ScriptedNotifierScope messages;
    // The warnings must come in this order, one for each call below.
    messages->expect(MessageKind::Warning, "TdynGrid: setrowcount(): Wert unterschreitet 0!" + kSource)
        .expect(MessageKind::Warning, "TdynGrid: setcolcount(): Wert unterschreitet 0!" + kSource);
    grid.setrowcount(-1);
    grid.setcolcount(-1);
    EXPECT_EQ(grid.rowcount(), 4);
    EXPECT_EQ(grid.colcount(), 2);
}

TEST(TdynGrid, RowsWithoutColumnsWarnAndTakeEffectWithTheColumns)
{
    TdynGrid grid("ar_test");
    {
        ScriptedNotifierScope messages;
        // Only the first call needs a new block, and only it warns.
        messages->expect(MessageKind::Warning,
                         "TdynGrid: setrowcount(): Keine Rows vorhanden da Colcount 0!" + kSource);
        grid.setrowcount(5);
        grid.setrowcount(6);  // same capacity: nothing to allocate, no warning
    }
    EXPECT_EQ(grid.rowcount(), 0);
    // The block was reserved although no row is visible yet.
    EXPECT_EQ(grid.getmrc(), 10000);
    grid.setcolcount(2);
    // The row count set earlier takes effect once there are columns.
    EXPECT_EQ(grid.rowcount(), 6);
    EXPECT_EQ(grid.getcell(1, 5), "");
}

TEST(TdynGrid, IndexofCISFindsTheFirstRowEqualIgnoringCase)
{
    TdynGrid grid("ar_test");
    grid.setcolcount(2);
    const QStringList cells = {"abcd", "xabc", "abc", QString::fromUtf8("ÄBC"), "ABC"};
    grid.setrowcount(static_cast<int>(cells.size()));
    for (int r = 0; r < cells.size(); ++r)
        grid.setcell(1, r, cells[r]);
    // Only a match of the whole cell counts, so "abcd" and "xabc" are passed over and row 2 is the
    // first hit.
    EXPECT_EQ(grid.indexofCIS("ABC", 1), 2);
    // Letters outside ASCII compare without case as well.
    EXPECT_EQ(grid.indexofCIS(QString::fromUtf8("äbc"), 1), 3);
    EXPECT_EQ(grid.indexofCIS("ab", 1), -1);
    EXPECT_EQ(grid.indexofCIS("abc", 0), -1);
    grid.clearall();
    grid.setcolcount(1);
    // With no rows, even the empty key finds nothing.
    EXPECT_EQ(grid.indexofCIS("", 0), -1);  // empty table
}

// The byte comparison for ASCII must agree with QString's case-insensitive comparison, also for
// characters outside ASCII that fold onto ASCII letters.
TEST(TdynGrid, IndexofCISAgreesWithQStringComparison)
{
    const QStringList keys = {"k",
                              "K",
                              "KELVIN",
                              "s",
                              "ss",
                              QString::fromUtf8("ß"),
                              "i",
                              QString::fromUtf8("İ"),
                              QString::fromUtf8("Straße"),
                              "",
                              "a\xC2\xA1",
                              QString::fromUtf8("😀a")};
    const QStringList cells = {QString::fromUtf8("\u212A"),
                               QString::fromUtf8("\u212Aelvin"),
                               QString::fromUtf8("ſ"),
                               QString::fromUtf8("ß"),
                               "SS",
                               "I",
                               QString::fromUtf8("ı"),
                               QString::fromUtf8("STRASSE"),
                               QString::fromUtf8("straße"),
                               QString::fromUtf8("😀A"),
                               "k",
                               "x"};
    TdynGrid grid("ar_test");
    grid.setcolcount(1);
    grid.setrowcount(1);
    for (const QString& cell : cells) {
        grid.setcell(0, 0, cell);
        for (const QString& key : keys) {
            // The expected result is not listed but computed: equal UTF-16 length and a QString
            // case-insensitive match.
            const bool equal = cell.size() == key.size() && QString::compare(cell, key, Qt::CaseInsensitive) == 0;
            EXPECT_EQ(grid.indexofCIS(key, 0), equal ? 0 : -1) << key.toStdString() << " / " << cell.toStdString();
        }
    }
}

TEST(TdynGrid, AMillionRowsCostEightBytesEachAndNothingUntilWritten)
{
    const std::vector<std::string_view> cells(1000000, "7 bytes");  // held inside the slots
    TdynGrid grid("ar_test");
    grid.setcolcount(1);
    const std::size_t before = residentBytes();
    // Rows that hold nothing cost almost no resident memory.
    grid.setrowcount(1000000);
    EXPECT_EQ(grid.getmrc(), 1000000);
    EXPECT_LT(residentBytes() - before, 200000u);
    grid.setcellsRaw(0, 0, cells);
    const std::size_t growth = residentBytes() - before;
    // A million 8-byte slots come to 8,000,000 bytes, and the upper bound allows 5 percent more.
    EXPECT_GE(growth, 8000000u);
    EXPECT_LE(growth, 8400000u);
}

TEST(TdynGrid, AFilledColumnMovesIntoAnEmptyTableOnly)
{
    const auto filled = [](TdynGrid& table, int rows) {
        table.setcolcount(1);
        table.setrowcount(rows);
        std::vector<std::string> texts;
        for (int r = 0; r < rows; ++r)
            texts.push_back("/musik/titel " + std::to_string(r) + ".mp3");
        table.setcellsRaw(0, 0, std::vector<std::string_view>(texts.begin(), texts.end()));
    };
    TdynGrid source("sd_dateien"), list("ar_Dateien");
    filled(source, 25000);
    list.setcolcount(5);
    list.clearlikestringgrid();
    // Takes over column 0 of the source as column 0 of a table that has just been cleared.
    ASSERT_TRUE(list.takeFilledColumn(0, source));
    EXPECT_EQ(list.rowcount(), 25000);
    // The capacity is rounded up for the 25000 rows taken over.
    EXPECT_EQ(list.getmrc(), 30000);
    EXPECT_EQ(list.getcell(0, 0), "/musik/titel 0.mp3");
    EXPECT_EQ(list.getcell(0, 24999), "/musik/titel 24999.mp3");
    EXPECT_EQ(list.getcell(4, 24999), "");
    // The source keeps its row count, but its cells were moved out.
    EXPECT_EQ(source.rowcount(), 25000);
    EXPECT_EQ(source.getcell(0, 24999), "");
    source.setcell(0, 3, "new");  // the source stays usable
    EXPECT_EQ(source.getcell(0, 3), "new");
    list.setcell(1, 7, "Größe");  // and so does the new column with the moved cells
    list.setrowcount(10);
    // Moved cells survive a shrink of the new table.
    EXPECT_EQ(list.getcell(0, 9), "/musik/titel 9.mp3");

    struct Case {
        const char* what;
        std::function<void(TdynGrid& target, TdynGrid& from)> prepare;
    };
    // Each case breaks one condition of the move: a target that is empty with one row, and a
    // source of one column with no empty cell. Every refusal must leave both tables as they were.
    const Case refusals[] = {
        {"a target holding a cell", [](TdynGrid& target, TdynGrid&) { target.setcell(2, 0, "x"); }},
        {"a target of two rows", [](TdynGrid& target, TdynGrid&) { target.setrowcount(2); }},
        {"an empty cell in the source", [](TdynGrid&, TdynGrid& from) { from.setcell(0, 50, ""); }},
        {"a source of two columns", [](TdynGrid&, TdynGrid& from) { from.setcolcount(2); }},
    };
    for (const Case& c : refusals) {
        TdynGrid target("ar_Dateien"), from("sd_dateien");
        target.setcolcount(5);
        target.clearlikestringgrid();
        filled(from, 100);
        c.prepare(target, from);
        const int rows = target.rowcount();
        EXPECT_FALSE(target.takeFilledColumn(0, from)) << c.what;
        EXPECT_EQ(target.rowcount(), rows) << c.what;
        EXPECT_EQ(target.getcell(0, 0), "") << c.what;
        EXPECT_EQ(from.getcell(0, 99), "/musik/titel 99.mp3") << c.what;
    }
}

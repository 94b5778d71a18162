#include "functions/duplicates/duplicate_table.h"

#include "session/session.h"

#include <QRandomGenerator>
#include <QSet>
#include <gtest/gtest.h>

#include <thread>

namespace {
TdynGrid& table() { return tables().ar_doppelt; }

// The table as text rows, for comparing whole tables.
QStringList rowsOf(const TdynGrid& t)
{
    QStringList rows;
    for (int r = 0; r < t.rowcount(); ++r) {
        QStringList cells;
        for (int c = 0; c < t.colcount(); ++c)
            cells << t.getcell(c, r);
        rows << cells.join('|');
    }
    return rows;
}

// The add as it reads when spelled out: a scan over every row for both files and the largest group.
void referenceAdd(TdynGrid& t, const QString& d1, const QString& d2)
{
    int g1 = 0, g2 = 0, maxGroup = 0;
    for (int r = 0; r < t.rowcount(); ++r) {
        bool ok = false;
        const int g = t.getcell(3, r).trimmed().toInt(&ok);
        if (!d1.isEmpty() && g1 == 0 && t.getcell(0, r) == d1 && ok)
            g1 = g;
        if (!d2.isEmpty() && g2 == 0 && t.getcell(0, r) == d2 && ok)
            g2 = g;
        if (ok && !t.getcell(3, r).trimmed().isEmpty())
            maxGroup = std::max(maxGroup, g);
    }
    const auto append = [&](const QString& path, int group) {
        const int last = t.rowcount() - 1;
        const QString cells[] = {path, "i" + path, "1", QString::number(group), "9999", ""};
        for (int c = 0; c < 6; ++c)
            t.setcell(c, last, cells[c]);
        t.setrowcount(last + 2);
    };
    if (g1 == 0 && g2 == 0) {
        if (!d1.trimmed().isEmpty())
            append(d1, maxGroup + 1);
        if (!d2.trimmed().isEmpty() && d2 != d1)
            append(d2, maxGroup + 1);
    } else if (g1 > 0 && g2 == 0 && !d2.isEmpty()) {
        append(d2, g1);
    } else if (g2 > 0 && g1 == 0 && !d1.isEmpty()) {
        append(d1, g2);
    }
}
}  // namespace

TEST(DuplicateTable, NewGroupJoinNoMergeNoSelfPair)
{
    Session testSession;
    ar_doppelt_init();
    ar_doppelt_add("/a", "A", "10", "/b", "B", "11");
    ar_doppelt_add("/c", "C", "12", "", "", "");       // a file alone opens a group
    ar_doppelt_add("/b", "B", "11", "/d", "D", "13");  // d joins b's group
    ar_doppelt_add("/e", "E", "14", "/c", "C", "12");  // e joins c's group
    ar_doppelt_add("/a", "A", "10", "/c", "C", "12");  // both known: groups are not merged
    ar_doppelt_add("/f", "F", "15", "/f", "F", "15");  // never paired with itself
    ar_doppelt_add("/a", "A", "10", "", "", "");       // known file alone: nothing
    EXPECT_EQ(rowsOf(table()),
              (QStringList{"/a|A|10|1|9999|", "/b|B|11|1|9999|", "/c|C|12|2|9999|", "/d|D|13|1|9999|",
                           "/e|E|14|2|9999|", "|||||"}));

    // A table that got rows elsewhere (a loaded result) is read again before the next add.
    table().setcell(0, 5, "/loaded");
    table().setcell(3, 5, "7");
    table().setrowcount(7);
    ar_doppelt_add("/x", "X", "1", "/loaded", "L", "2");
    EXPECT_EQ(table().getcell(3, 6), "7");
    ar_doppelt_add("/y", "Y", "1", "", "", "");
    EXPECT_EQ(table().getcell(3, 7), "8");
    ar_doppelt_clear();
    EXPECT_EQ(table().rowcount(), 1);
    ar_doppelt_add("/x", "X", "1", "", "", "");
    EXPECT_EQ(table().getcell(3, 0), "1");
}

TEST(DuplicateTable, IndexedAddGivesTheSameTableAsTheFullScan)
{
    Session testSession;
    TdynGrid reference("reference");
    reference.setcolcount(6);
    reference.clearlikestringgrid();
    ar_doppelt_clear();
    QRandomGenerator random(11);
    for (int i = 0; i < 3000; ++i) {
        const QString a = QStringLiteral("/f%1").arg(random.bounded(800));
        const QString b = random.bounded(5) == 0 ? QString() : QStringLiteral("/f%1").arg(random.bounded(800));
        referenceAdd(reference, a, b);
        ar_doppelt_add(a, "i" + a, "1", b, "i" + b, "1");
    }
    EXPECT_EQ(rowsOf(table()), rowsOf(reference));
}

TEST(DuplicateTable, ConcurrentAddsKeepGroupsUniqueAndFilesOnce)
{
    Session testSession;
    ar_doppelt_clear();
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t)
        workers.emplace_back([t] {
            for (int i = 0; i < 500; ++i)
                ar_doppelt_add(QStringLiteral("/p%1").arg(i), "x", "1", QStringLiteral("/q%1_%2").arg(i).arg(t), "y",
                               "1");
        });
    for (std::thread& w : workers)
        w.join();
    EXPECT_EQ(table().rowcount(), 500 * 5 + 1);  // each /p once, each /q once, one empty row
    QSet<QString> paths;
    for (int r = 0; r + 1 < table().rowcount(); ++r)
        paths.insert(table().getcell(0, r));
    EXPECT_EQ(paths.size(), 2500);
}

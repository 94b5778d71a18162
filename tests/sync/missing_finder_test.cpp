#include "functions/sync/missing_finder.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {
InventoryRow row(const QString& path, const QString& text, qint64 size = 100000) { return {path, text, size}; }

MissingComparisonOptions mode(bool complex, bool useTags = true)
{
    MissingComparisonOptions options;
    options.complex = complex;
    options.useTags = useTags;
    return options;
}
}  // namespace

TEST(MissingFinder, TheEdgesOfBothModes)
{
    const std::vector<InventoryRow> others = {
        row("/a/Madonna - Holiday.mp3", "MADONNA HOLIDAY"),
        row("/a/song1.mp3", "ARTIST SONG PART 1"),
        row("/a/tiny.mp3", "NENA 99 LUFTBALLONS", 2048),  // too small to count as the other's copy
        row("/a/untagged.mp3", ""),
    };
    struct Case {
        InventoryRow candidate;
        bool complexMissing;
        bool simpleMissing;
    };
    const Case cases[] = {
        {row("/b/x.mp3", "MADONNA HOLIDAY"), false, false},
        {row("/b/x.mp3", "MADONA HOLIDAY"), false, true},            // similar, not equal
        {row("/b/song2.mp3", "ARTIST SONG PART 2"), true, true},     // differs in a number
        {row("/b/x.mp3", "NENA 99 LUFTBALLONS"), true, false},       // the simple mode looks at texts only
        {row("/b/small.mp3", "SOMETHING NEW", 2048), false, false},  // at the limit: never missing
        {row("/b/small.mp3", "SOMETHING NEW", 3073), true, true},
        // Equal file names reach the percentage, but the pair check needs comparison texts.
        {row("/b/untagged.mp3", ""), true, false},
    };
    const MissingFinder complex(others, mode(true));
    const MissingFinder simple(others, mode(false));
    for (const Case& c : cases) {
        EXPECT_EQ(complex.isMissing(c.candidate), c.complexMissing) << c.candidate.text.toStdString();
        EXPECT_EQ(literalIsMissing(c.candidate, others, mode(true)), c.complexMissing)
            << c.candidate.text.toStdString();
        EXPECT_EQ(simple.isMissing(c.candidate), c.simpleMissing) << c.candidate.text.toStdString();
        EXPECT_EQ(literalIsMissing(c.candidate, others, mode(false)), c.simpleMissing)
            << c.candidate.text.toStdString();
    }
    // The first row of the other inventory counts as well as the last.
    EXPECT_FALSE(MissingFinder({row("/a/only.mp3", "ONLY")}, mode(false)).isMissing(row("/b/only.mp3", "ONLY")));
    // Against an empty inventory ("Leer": one empty row) everything above the limit is missing.
    const std::vector<InventoryRow> empty = {row("", "", 0)};
    EXPECT_TRUE(MissingFinder(empty, mode(true)).isMissing(row("/b/x.mp3", "MADONNA HOLIDAY")));
    EXPECT_TRUE(MissingFinder(empty, mode(false)).isMissing(row("/b/x.mp3", "MADONNA HOLIDAY")));
}

TEST(MissingFinder, FastAndLiteralComparisonAgreeOnGeneratedInventories)
{
    // Texts from a small vocabulary with typos, numbers and case changes, so that many pairs sit near
    // the threshold.
    QRandomGenerator random(17);
    const QStringList words = {"MADONNA", "HOLIDAY", "PART", "SONG", "LOVE", "NIGHT", "QUEEN", "ÄRZTE", "II",
                               "III",     "1",       "2",    "LIVE", "MIX",  "DJ",    "THE",   "BLUE",  "RADIO"};
    const auto text = [&] {
        QString t;
        for (int n = 1 + random.bounded(4); n > 0; --n)
            t += words[random.bounded(static_cast<int>(words.size()))] + " ";
        if (random.bounded(3) == 0)
            t[random.bounded(static_cast<int>(t.size()))] = QChar('A' + random.bounded(26));
        return t.trimmed();
    };
    const auto inventory = [&](int rows) {
        std::vector<InventoryRow> list;
        for (int i = 0; i < rows; ++i)
            list.push_back(row(QStringLiteral("/m/%1 %2.mp3").arg(text()).arg(i), random.bounded(5) ? text() : "",
                               random.bounded(10) ? 10000 + random.bounded(100000) : random.bounded(4000)));
        return list;
    };
    const std::vector<InventoryRow> candidates = inventory(600), others = inventory(600);
    for (const int percent : {75, 90, 100})
        for (const bool complex : {true, false})
            for (const bool useTags : {true, false}) {
                MissingComparisonOptions options = mode(complex, useTags);
                options.percent = percent;
                const MissingFinder finder(others, options);
                int missing = 0;
                for (const InventoryRow& candidate : candidates) {
                    const bool expected = literalIsMissing(candidate, others, options);
                    ASSERT_EQ(finder.isMissing(candidate), expected)
                        << candidate.text.toStdString() << " percent " << percent << " complex " << complex;
                    missing += expected;
                }
                EXPECT_GT(missing, 0);
                EXPECT_LT(missing, static_cast<int>(candidates.size()));
            }
}

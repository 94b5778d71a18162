/*
 * Pins the text comparisons used by the similar search. vgl_zeichenprozent is checked against
 * worked values, and vgl_paarpruefung, vgl_nummernpruefung and vgl_enthaeltwort against yes/no
 * cases. Two faster paths must agree exactly with the slow ones: the character histogram on random
 * text, and SimilarPairFinder on generated rows.
 */
#include "collection/similarity.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <cmath>

TEST(Similarity, WorkedExamples)
{
    // Spaces are not counted. 14 characters against 11, all 11 shared, give 11 / 14 of 100, about
    // 78.57, in either order.
    EXPECT_NEAR(vgl_zeichenprozent("THE BEATLES HELP", "BEATLES HELP", false), 1100.0 / 14, 1e-9);
    EXPECT_NEAR(vgl_zeichenprozent("BEATLES HELP", "THE BEATLES HELP", false), 1100.0 / 14, 1e-9);
    EXPECT_EQ(vgl_zeichenprozent("!! --", "?? ..", false), 0.0);
    EXPECT_EQ(vgl_zeichenprozent("", "ABC", false), 0.0);
    // One missing N: 13 of 14 characters shared.
    EXPECT_NEAR(vgl_zeichenprozent("MADONNA HOLIDAY", "MADONA HOLIDAY", false), 1300.0 / 14, 1e-9);  // 92.86
    // Digits count as characters: 11 each and 10 shared, since 1 and 2 differ.
    EXPECT_NEAR(vgl_zeichenprozent("TRACK 01 SONG", "TRACK 02 SONG", false), 1000.0 / 11, 1e-9);     // 90.91
    EXPECT_NEAR(vgl_zeichenprozent("ABC", "CBA", true), 100.0 / 3, 1e-9);  // ordered: C then nothing after it
    EXPECT_EQ(vgl_zeichenprozent("abc", "ABC", false), 0.0);               // case counts
    // Umlauts and ß count as single characters. Only Ä, Ö, Ü and ß are shared, 4 of the longer
    // text's 7.
    EXPECT_NEAR(vgl_zeichenprozent("ÄÖÜß", "äöüßÄÖÜ", false), 400.0 / 7, 1e-9);

    struct Bool {
        const char* a;
        const char* b;
        bool expected;
    };
    // Identical one-letter texts give false, while the swapped letters of TITEL still give true.
    for (const Bool& c : {Bool{"ABC", "ABD", false}, Bool{"ARTIST TITLE", "ARTIST TITEL", true},
                          Bool{"MADONNA HOLIDAY", "MADONA HOLIDAY", true}, Bool{"A", "A", false}})
        EXPECT_EQ(vgl_paarpruefung(c.a, c.b), c.expected) << c.a << " / " << c.b;

    for (const Bool& c :
         {Bool{"ARTIST SONG PART 1", "ARTIST SONG PART 2", false}, Bool{"ARTIST SONG II", "ARTIST SONG III", false},
          Bool{"MADONNA HOLIDAY", "MADONA HOLIDAY", true}, Bool{"SONG", "SONG 2", true},
          Bool{"SAME TEXT", "SAME TEXT", true}, Bool{"TRACK 01 SONG", "TRACK 02 SONG", false}, Bool{"", "", true}})
        EXPECT_EQ(vgl_nummernpruefung(c.a, c.b), c.expected) << c.a << " / " << c.b;

    const IgnoreWords defaults = {"VARIOUS",  "TRACK",     "ARTIST",  "AUDIOTRACK", "TITLE", "TITEL",
                                  "UNTITLED", "UNBEKANNT", "UNKNOWN", "",           "",      ""};
    // Finds a listed word inside the text. Lower case matches only with the last argument true,
    // and an empty text gives false.
    EXPECT_TRUE(vgl_enthaeltwort("UNKNOWN ARTIST 3", defaults, false));
    EXPECT_FALSE(vgl_enthaeltwort("unknown", defaults, false));
    EXPECT_TRUE(vgl_enthaeltwort("unknown", defaults, true));
    EXPECT_FALSE(vgl_enthaeltwort("", defaults, true));
    EXPECT_FALSE(vgl_enthaeltwort("MADONNA", IgnoreWords{}, false));
}

TEST(Similarity, HistogramGivesTheUnorderedPercentage)
{
    // The fast comparison must give exactly what the character walk gives.
    QRandomGenerator random(7);
    const QString alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ÄÖÜß-abc.";
    // 2000 random pairs of up to 39 characters each, drawn from letters, digits, umlauts, a blank
    // and punctuation. The results must be exactly equal, not just close.
    for (int i = 0; i < 2000; ++i) {
        QString a, b;
        for (int n = random.bounded(40); n > 0; --n)
            a += alphabet[random.bounded(static_cast<int>(alphabet.size()))];
        for (int n = random.bounded(40); n > 0; --n)
            b += alphabet[random.bounded(static_cast<int>(alphabet.size()))];
        ASSERT_EQ(percentOfCommonCharacters(significantHistogram(a), significantHistogram(b)),
                  vgl_zeichenprozent(a, b, false))
            << a.toStdString() << " / " << b.toStdString();
    }
    const QString longText(300, 'A');
    // Both stop at 255 characters, so 300 A against 255 A counts as fully equal.
    EXPECT_EQ(significantHistogram(longText).total, 255);  // cut to 255 characters like the walk
    EXPECT_EQ(vgl_zeichenprozent(longText, QString(255, 'A'), false), 100.0);
}

#include "functions/duplicates/similar_pairs.h"

namespace {
// Texts in the shape of "ARTIST TITLE", with near-duplicates, numbered parts and ignore words planted.
std::vector<SimilarityRow> generatedRows(int count, quint32 seed)
{
    const QStringList artists = {"MADONNA", "THE BEATLES", "KRAFTWERK", "NENA", "DIE ÄRZTE", "UNKNOWN", "AC DC"};
    const QStringList titles = {"HOLIDAY",           "HELP",        "AUTOBAHN",       "99 LUFTBALLONS",
                                "SCHREI NACH LIEBE", "SONG PART 1", "SONG PART 2",    "SONG II",
                                "SONG III",          "TRACK 01",    "HIGHWAY TO HELL"};
    QRandomGenerator random(seed);
    std::vector<SimilarityRow> rows;
    for (int i = 0; i < count; ++i) {
        QString text = artists[random.bounded(static_cast<int>(artists.size()))] + " "
            + titles[random.bounded(static_cast<int>(titles.size()))];
        if (random.bounded(3) == 0)
            text.remove(random.bounded(static_cast<int>(text.size())), 1);  // a typo
        // Each row holds the text, a second value and a flag. The second value is 2 for about a
        // quarter of rows; otherwise it is 0 for about one in ten and 1 for the rest. The flag is
        // true for about 19 rows in 20.
        rows.push_back({text, random.bounded(4) == 0 ? 2 : random.bounded(10) == 0 ? 0 : 1, random.bounded(20) != 0});
    }
    return rows;
}
}  // namespace

TEST(SimilarPairs, FinderGivesTheLiteralPairsForEveryThreshold)
{
    const IgnoreWords words = {"VARIOUS",  "TRACK",     "ARTIST",  "AUDIOTRACK", "TITLE", "TITEL",
                               "UNTITLED", "UNBEKANNT", "UNKNOWN", "",           "",      ""};
    const std::vector<SimilarityRow> rows = generatedRows(400, 3);
    for (double percent : {75.0, 90.0, 100.0}) {
        const SimilarPairFinder finder(rows, percent, words);
        size_t pairs = 0;
        for (int a = 0; a < static_cast<int>(rows.size()); ++a) {
            const std::vector<int> expected = literalSimilarPartners(rows, a, percent, words);
            // For each row and threshold, the finder must return exactly the list that
            // literalSimilarPartners computes, order included.
            ASSERT_EQ(finder.partnersOf(a), expected) << "row " << a << " at " << percent << "%";
            pairs += expected.size();
        }
        // Guards against data that yield no pairs at some threshold, which would leave the
        // comparison empty.
        EXPECT_GT(pairs, 0u) << percent;
    }
}

/*
 * Checks TAFPComp's verdicts on pairs of fingerprints: the match flag, the percent, the offset and
 * the two info texts. Each comparison loads two slots and calls afpcomp with thresholds 85 and 95,
 * and the table varies overlap, sliding, spoiled values, type and range. Further tests cover the
 * quick series behind the pre-test, slot loading and row locks, and that AfpPairSearch finds the
 * same pairs and texts as comparing every slot with every later one.
 */
#include "fingerprint/afp_comp.h"

#include "fingerprint/afp_pair_search.h"
#include "support/generated_fingerprints.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>

namespace {
// Builds a loaded fingerprint, audio unless another type is given.
RAFP audio(RAFPValArray p1, RAFPValArray p2, char16_t typ = afpTypeAudio)
{
    RAFP afp;
    afp.p1 = std::move(p1);
    afp.p2 = std::move(p2);
    afp.typ = QChar(typ);
    afp.loaded = true;
    return afp;
}

// Copies count values starting at position from into a new series.
RAFPValArray slice(const RAFPValArray& series, size_t from, size_t count)
{
    return RAFPValArray(series.begin() + static_cast<long>(from), series.begin() + static_cast<long>(from + count));
}

// The first `count` values moved by 60, far outside every tolerance.
RAFPValArray spoiled(RAFPValArray series, size_t count, int by = 60)
{
    for (size_t i = 0; i < count; ++i)
        series[i] = static_cast<std::uint8_t>(series[i] < 64 ? series[i] + by : series[i] - by);
    return series;
}

// Independent values: only the right offset agrees everywhere.
RAFPValArray roughSeries(std::mt19937& random, size_t length)
{
    RAFPValArray series(length);
    for (std::uint8_t& v : series)
        v = static_cast<std::uint8_t>(std::uniform_int_distribution<int>(0, 127)(random));
    return series;
}

struct Outcome {
    bool match;
    int percent;
    int offset;
    QString info1;
    QString info2;
};

// A fresh comparer per call, so no slot state carries over between cases. 85 and 95 are the audio
// and picture thresholds: the table has 85 % passing for audio and 94 % failing for pictures.
Outcome compare(const RAFP& a, const RAFP& b, bool vortest = false, bool durchschieben = true)
{
    TAFPComp comp;
    comp.afploadsetup(2);
    comp.afpload(0, a);
    comp.afpload(1, b);
    Outcome o{};
    o.match = comp.afpcomp(0, 1, vortest, durchschieben, 85, 95, o.info1, o.info2, o.offset, o.percent);
    return o;
}

// The two texts differ by which file holds the match; each is preceded by the percent and followed
// by the position as a percentage.
const QString larger = QStringLiteral("Übereinstimmung in größeren Datei bei Position");
const QString smaller = QStringLiteral("Übereinstimmung durch kleineren Datei bei Position");
}  // namespace

TEST(AfpComp, ComparisonRules)
{
    std::mt19937 random(7);
    // The fixed seed keeps the series the same on every run.
    const RAFPValArray x = roughSeries(random, 200);
    const RAFPValArray y = roughSeries(random, 200);
    const RAFPValArray flat(200, 60);
    const RAFP whole = audio(x, y);
    // 160 of 200 values starting at 30; 30 of 200 is the 15 % in the info texts.
    const RAFP piece = audio(slice(x, 30, 160), slice(y, 30, 160));
    // Loudness agrees at offset 0, the change series only 12 windows later.
    const RAFP split = audio(slice(x, 0, 160), slice(y, 12, 160));
    struct Case {
        const char* what;
        RAFP a;
        RAFP b;
        bool durchschieben;
        bool match;
        int percent;
        int offset;
        QString info1;
        QString info2;
    };
    // Worked scores: spoiling 30 of 200 values leaves 170, 85 %, and 32 leaves 168, 84 %. Spoiling
    // 60 of y alone gives 100 % and 70 %, mean 85. For pictures, 22 values moved by 15 give 89 %
    // and 100 %, mean 94.5, reported as 94, while audio still counts all 200 values moved by 15 as
    // agreeing.
    const Case cases[] = {
        {"identical: the first counts as the longer", whole, whole, true, true, 100, 0, "100% " + smaller + " 0%",
         "100% " + larger + " 0%"},
        {"an 80 % piece found at its offset", whole, piece, true, true, 100, 30, "100% " + smaller + " 15%",
         "100% " + larger + " 15%"},
        {"the piece first: negative offset", piece, whole, true, true, 100, -30, "100% " + larger + " 15%",
         "100% " + smaller + " 15%"},
        {"the piece without sliding: below 0.9", whole, piece, false, false, 0, 0, "", ""},
        {"audio and picture", whole, audio(x, y, afpTypeImage), true, false, 0, 0, "", ""},
        {"offsets of the series too far apart", whole, split, true, false, 100, 0, "100% " + smaller + " 0%",
         "100% " + larger + " 0%"},
        {"too little range in the loudness", audio(flat, y), audio(flat, y), true, false, 100, 0,
         "100% " + smaller + " 0%", "100% " + larger + " 0%"},
        {"85 % reaches the audio threshold", whole, audio(spoiled(x, 30), spoiled(y, 30)), true, true, 85, 0,
         "85% " + smaller + " 0%", "85% " + larger + " 0%"},
        {"84 % does not", whole, audio(spoiled(x, 32), spoiled(y, 32)), true, false, 84, 0, "84% " + smaller + " 0%",
         "84% " + larger + " 0%"},
        {"the score is the mean of both series", whole, audio(x, spoiled(y, 60)), true, true, 85, 0,
         "85% " + smaller + " 0%", "85% " + larger + " 0%"},
        {"pictures: a difference of 15 is no match", audio(x, y, afpTypeImage),
         audio(spoiled(x, 22, 15), y, afpTypeImage), true, false, 94, 0, "94% " + smaller + " 0%",
         "94% " + larger + " 0%"},
        {"audio: a difference of 15 is a match", whole, audio(spoiled(x, 200, 15), y), true, true, 100, 0,
         "100% " + smaller + " 0%", "100% " + larger + " 0%"},
        {"sliding ratio 70/100 passes", audio(slice(x, 0, 101), slice(y, 0, 101)),
         audio(slice(x, 0, 71), slice(y, 0, 71)), true, true, 100, 0, "100% " + smaller + " 0%",
         "100% " + larger + " 0%"},
        {"sliding ratio 69/100 fails", audio(slice(x, 0, 101), slice(y, 0, 101)),
         audio(slice(x, 0, 70), slice(y, 0, 70)), true, false, 0, 0, "", ""},
        {"an empty change series", whole, audio(x, {}), true, false, 0, 0, "", ""},
    };
    // The sliding cases name one value fewer than each length: 71 against 101 is 70/100 and
    // passes, 70 against 101 is 69/100 and fails. Cases that report 100 % without matching show
    // that the score alone does not decide.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome o = compare(c.a, c.b, false, c.durchschieben);
        EXPECT_EQ(o.match, c.match);
        EXPECT_EQ(o.percent, c.percent);
        EXPECT_EQ(o.offset, c.offset);
        EXPECT_EQ(o.info1, c.info1);
        EXPECT_EQ(o.info2, c.info2);
    }
}

TEST(AfpComp, QuickSeriesAndPreTest)
{
    RAFPValArray ramp(100);
    std::iota(ramp.begin(), ramp.end(), 0);
    const RAFP quick = afpQuickSeries(audio(ramp, ramp));
    EXPECT_EQ(quick.p1, (RAFPValArray{10, 32, 54}));  // means of 0-20, 22-42, 44-64
    EXPECT_EQ(quick.p2, quick.p1);
    // 40 values give no quick series, and neither does an empty series.
    EXPECT_TRUE(afpQuickSeries(audio(RAFPValArray(40, 9), RAFPValArray(40, 9))).p1.empty());
    EXPECT_TRUE(afpQuickSeries(audio({}, {})).p1.empty());

    std::mt19937 random(3);
    const RAFP a = audio(wanderingSeries(random, 40), wanderingSeries(random, 40));
    EXPECT_TRUE(compare(a, a).match);
    EXPECT_FALSE(compare(a, a, true).match) << "a quick series of 0 values never passes";
    const RAFP b = audio(wanderingSeries(random, 600), wanderingSeries(random, 600));
    // 600 values give a quick series long enough for the pre-test to pass.
    const Outcome pre = compare(b, b, true);
    EXPECT_TRUE(pre.match);
    EXPECT_EQ(pre.percent, 100);
}

TEST(AfpComp, SlotsStoreOnceAndLocksCount)
{
    std::mt19937 random(5);
    const RAFP a = audio(wanderingSeries(random, 100), wanderingSeries(random, 100));
    const RAFP b = audio(wanderingSeries(random, 100), wanderingSeries(random, 100));
    TAFPComp comp;
    // Zero slots is refused.
    EXPECT_FALSE(comp.afploadsetup(0));
    ASSERT_TRUE(comp.afploadsetup(2));
    EXPECT_FALSE(comp.afpcheck(0));
    comp.afpload(0, a);
    comp.afpload(0, b);  // a filled slot is not overwritten
    RAFP stored;
    EXPECT_TRUE(comp.getafp(0, stored));
    EXPECT_EQ(stored.p1, a.p1);
    EXPECT_FALSE(comp.getafp(5, stored));
    // -1 appends a slot and returns its index.
    EXPECT_EQ(comp.afpload(-1, b), 2);
    EXPECT_EQ(comp.datacount(), 3);
    EXPECT_TRUE(comp.afpcheck(2));
    comp.afpLockRow(2);
    comp.afpLockRow(2);
    comp.afpUnlockRow(2);
    // Locks are counted: two locks and one unlock leave 1.
    EXPECT_EQ(comp.afpLocked(2), 1);
    QString ref;
    // None of the loads above supplies a reference.
    EXPECT_FALSE(comp.getReference(0, ref));
}

// The pair search must give exactly the pairs (and texts) of comparing every slot with every later
// one, quick test first, as the plain loop does.
TEST(AfpPairSearch, SameMatchesAsEveryPair)
{
    // 400 generated fingerprints, with a few slots replaced by edge cases that both searches must
    // treat alike.
    std::vector<RAFP> afps = generatedFingerprints(400, 11);
    std::mt19937 random(2);
    afps[5] = audio(RAFPValArray(600, 50), RAFPValArray(600, 50));  // no range: never matches
    afps[6] = afps[5];
    afps[7] = RAFP{};  // not fingerprinted: the slot stays empty
    afps[8] = audio(wanderingSeries(random, 30), wanderingSeries(random, 30));
    afps[9] = afps[8];
    TAFPComp comp;
    comp.afploadsetup(static_cast<int>(afps.size()));
    for (size_t r = 0; r < afps.size(); ++r)
        if (afps[r].loaded)
            comp.afpload(static_cast<int>(r), afps[r]);

    std::vector<std::tuple<int, int, QString, QString>> reference;
    // Reference order: the quick test first, then the full comparison, for each loaded pair in
    // index order.
    for (int i = 0; i < comp.datacount(); ++i) {
        if (!comp.afpcheck(i))
            continue;
        for (int j = i + 1; j < comp.datacount(); ++j) {
            QString info1;
            QString info2;
            int offset = 0;
            int percent = 0;
            if (comp.afpcheck(j) && comp.afpcomp(i, j, true, true, 85, 95, info1, info2, offset, percent)
                && comp.afpcomp(i, j, false, true, 85, 95, info1, info2, offset, percent))
                reference.emplace_back(i, j, info1, info2);
        }
    }
    const AfpPairSearch search(comp, 85, 95);
    std::vector<std::tuple<int, int, QString, QString>> found;
    for (int i = 0; i < comp.datacount(); ++i)
        for (const AfpPairSearch::Match& m : search.matchesLedBy(i))
            found.emplace_back(i, m.other, m.vglinfo1, m.vglinfo2);
    EXPECT_GT(reference.size(), 5U);
    EXPECT_EQ(found, reference);
    // 400 slots make 79,800 pairs; the search must run fewer quick tests than that.
    EXPECT_LT(search.quickTests(), 400U * 399 / 2) << "the length rule spares pairs";
}

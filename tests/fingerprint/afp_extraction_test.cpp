/*
 * Drives TAfpExtraction with constant sample levels and checks both the per-window values and the
 * fingerprint series built from them. The fingerprint helper runs the whole sequence the class
 * expects: ResetDecoderData, then ProcessSample for each sample, then FinishDecoderData, then
 * BuildAfp. Each Feed is turned into a run of windows of rate / 4 samples. The remaining tests
 * stop after ProcessSample and read windows() directly, to check rounding and the quarter-second
 * window size.
 */
#include "fingerprint/afp_extraction.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// At 400 Hz a window is 100 samples.
constexpr int kRate = 400;
constexpr int kWindow = kRate / 4;

// One constant sample level, held for a number of whole windows.
struct Feed {
    qint16 sample;
    int windows;
};

// Returns the RAFP even when BuildAfp fails, so callers can check that its series stay empty.
// built, when given, receives BuildAfp's result.
RAFP fingerprint(const std::vector<Feed>& feeds, bool* built = nullptr, int rate = kRate)
{
    TAfpExtraction extraction;
    extraction.ResetDecoderData(true);
    for (const Feed& feed : feeds)
        for (int i = 0; i < feed.windows * (rate / 4); ++i)
            extraction.ProcessSample(feed.sample, rate);
    extraction.FinishDecoderData();
    RAFP afp;
    const bool ok = extraction.BuildAfp(afp);
    if (built)
        *built = ok;
    return afp;
}

TEST(AfpExtraction, SeriesLengthsAndEdges)
{
    struct Case {
        const char* what;
        std::vector<Feed> feeds;
        bool built;
        size_t values;
    };
    // Each expected count is the kept windows less 16. 75 windows give 59 and the cut at 4,800
    // gives 4,784. 120 windows with a quiet lead-in give 104, and 100 loud windows give 84 once
    // the 20 quiet ones at the end are dropped.
    const Case cases[] = {
        {"signal below the start level never starts", {{24, 200}, {-30000, 200}}, false, 0},
        {"74 windows: 75 entries are too few", {{1000, 74}}, false, 0},
        {"75 windows: 76 entries give 59 values", {{1000, 75}}, true, 59},
        {"fewer than 60 windows are dropped", {{1000, 59}}, false, 0},
        {"30 minutes: cut at 4,800 windows", {{1000, 7200}}, true, 4784},
        {"quiet windows at the end are removed", {{1000, 100}, {0, 20}}, true, 84},
        {"quiet windows at the start are kept", {{1000, 1}, {0, 19}, {1000, 100}}, true, 104},
    };
    for (const Case& c : cases) {
        bool built = false;
        const RAFP afp = fingerprint(c.feeds, &built);
        EXPECT_EQ(built, c.built) << c.what;
        EXPECT_EQ(afp.p1.size(), c.values) << c.what;
        EXPECT_EQ(afp.p2.size(), c.values) << c.what;
        EXPECT_EQ(afp.loaded, c.built) << c.what;
    }
}

TEST(AfpExtraction, ValuesAreScaledAgainstTwiceTheMean)
{
    bool built = false;
    // A level of 1000 gives mp = 1000 * 100 / 100 / 2 = 500 per loud window. With 101 such windows
    // among 120, the mean is 420.83, which rounds to 421, and 500 / 842 * 127 = 75.4 gives 75.
    const RAFP afp = fingerprint({{1000, 1}, {0, 19}, {1000, 100}}, &built);
    ASSERT_TRUE(built);
    EXPECT_EQ(afp.typ, QChar('A'));
    // Windows 8..19 are silent (0); the loud ones (500) sit at 500 / (2 * round(101 * 500 / 120)) * 127.
    const std::vector<std::uint8_t> start(afp.p1.begin(), afp.p1.begin() + 13);
    EXPECT_EQ(start, (std::vector<std::uint8_t>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 75}));
    // A constant signal has no change: its p2 series stays 0.
    EXPECT_EQ(afp.p2[20], 0);
}

TEST(AfpExtraction, WindowValuesRoundHalfToEven)
{
    TAfpExtraction extraction;
    extraction.ResetDecoderData(true);
    // Two samples per window at 8 Hz. Window 1: mp = 150/2/2 = 37.5 -> 38; the change sum is
    // negative (50 - 75): 127. Window 2: mp = (73 + 73)/2/2 = 36.5 -> 36.
    for (const qint16 s : {100, 50, 73, 73})
        extraction.ProcessSample(s, 8);
    // The smoothing rounds halves to even, for negative values too: 73, then (73 - 70) / 2 = 1.5 -> 2,
    // then (2 - 9) / 2 = -3.5 -> -4; the change sum 0 + (70 - 2) + (9 - 4) = 73 gives zc 73 / 3 / 2 -> 12.
    TAfpExtraction negative;
    negative.ResetDecoderData(true);
    for (const qint16 s : {73, -70, -9})
        negative.ProcessSample(s, 12);
    // Three samples at 12 Hz fill exactly one window of 12 / 4 = 3 samples.
    ASSERT_EQ(negative.windowCount(), 1);
    EXPECT_EQ(negative.windows()[0].zc, 12);
    ASSERT_EQ(extraction.windowCount(), 2);
    EXPECT_EQ(extraction.windows()[0].mp, 38);
    EXPECT_EQ(extraction.windows()[0].zc, 127);
    EXPECT_EQ(extraction.windows()[1].mp, 36);
}

TEST(AfpExtraction, WindowIsAQuarterSecondOfTheRate)
{
    // 22050 / 4 = 5512.5 truncates to 5512, so the window closes on sample 5512 and not 5513.
    for (const auto& [rate, samples] : {std::pair{44100, 11025}, std::pair{22050, 5512}}) {
        TAfpExtraction extraction;
        extraction.ResetDecoderData(true);
        for (int i = 0; i < samples - 1; ++i)
            extraction.ProcessSample(1000, rate);
        EXPECT_EQ(extraction.windowCount(), 0) << rate;
        extraction.ProcessSample(1000, rate);
        EXPECT_EQ(extraction.windowCount(), 1) << rate;
    }
}

TEST(AfpExtraction, StopsTakingSamplesAfterTheLastWindowItKeeps)
{
    // A rate below 4 makes every sample a window: memory must still stay bounded.
    TAfpExtraction extraction;
    extraction.ResetDecoderData(true);
    for (int i = 0; i < 100000; ++i)
        extraction.ProcessSample(1000, 1);
    EXPECT_TRUE(extraction.WindowsComplete());
    // One window beyond maxWindows is kept and no more are taken, so 100000 samples leave the
    // count at maxWindows + 1.
    EXPECT_EQ(extraction.windowCount(), TAfpExtraction::maxWindows + 1);
}
}  // namespace

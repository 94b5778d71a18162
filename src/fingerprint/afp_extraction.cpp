/*
 * Sums each sample into the open window and closes a window every quarter second into the window
 * list. Finishing scales, trims and pads that list, and BuildAfp cuts the fingerprint from it. The
 * order per file is ResetDecoderData(true), ProcessSample for every sample, FinishDecoderData,
 * then BuildAfp, which reads only the finished list.
 */
#include "fingerprint/afp_extraction.h"

#include <cmath>
#include <cstdlib>

namespace {
// Marks that no smoothed value exists yet. A full reset restores it, so the first sample of a file
// starts the smoothing.
constexpr int noSmoothedValue = 2147483647;

// Round(0.5 * a + 0.5 * b), halves to even, in integers: this runs once per sample.
int halfOfSumRoundedEven(int a, int b)
{
    const int sum = a + b;
    const int half = sum >> 1;  // rounds down, also for negative sums
    return (sum & 1) != 0 && (half & 1) != 0 ? half + 1 : half;
}

}  // namespace

void TAfpExtraction::ResetDecoderData(bool full)
{
    if (full) {
        fsamplestate = 0;
        ftpval = noSmoothedValue;
        fafpdaten.clear();
        fafpdatenindex = 0;
    }
    fsamples = 0;
    fspnorm = 0;
    fspfilter = 0;
}

void TAfpExtraction::ProcessSample(qint16 sample, int samplespersec)
{
    // Finishing keeps 4,800 windows and the one after them; later samples cannot change the result.
    if (WindowsComplete())
        return;
    if (fsamplestate == 0) {
        // The signed sample is compared, so a negative sample never ends the leading silence,
        // whatever its size.
        if (sample < startLevel)
            return;
        fsamplestate = 1;
    }
    ++fsamples;
    ftpval = ftpval == noSmoothedValue ? sample : halfOfSumRoundedEven(ftpval, sample);
    fspnorm += std::abs(sample);
    // This sum can go negative, which makes zc negative; it is then set to 127 below.
    fspfilter += std::abs(sample) - std::abs(ftpval);
    // At 44,100 Hz a window is 11,025 samples. Below 4 samples per second the limit is 0, so every
    // sample closes a window.
    if (fsamples < samplespersec / 4)
        return;
    Window window{afpRound(static_cast<double>(fspnorm) / fsamples / 2),
                  afpRound(static_cast<double>(fspfilter) / fsamples / 2)};
    if (window.mp < 0)
        window.mp = outputRange;
    if (window.zc < 0)
        window.zc = outputRange;
    fafpdaten.push_back(window);
    ++fafpdatenindex;
    // The partial reset keeps fsamplestate and ftpval, so the smoothing runs on across window
    // borders.
    ResetDecoderData(false);
}

void TAfpExtraction::FinishDecoderData()
{
    int n = fafpdatenindex;
    if (n < minWindows) {
        fafpdaten.clear();
        fafpdatenindex = 0;
        return;
    }
    n = std::min(n, maxWindows);
    // Entry n is the next unwritten one (zero) unless more windows were written.
    fafpdaten.resize(n + 1);
    qint64 sumMp = 0;
    qint64 sumZc = 0;
    for (const Window& window : fafpdaten) {
        sumMp += window.mp;
        sumZc += window.zc;
    }
    auto normalise = [n](int value, qint64 sum) {
        // Example: sum 10,000 over n = 100 gives lim 200, and 150 becomes round(95.25) = 95. A
        // value above lim becomes lim and is then capped at 127. When lim is 0 the value is only
        // capped.
        const int lim = 2 * afpRound(static_cast<double>(sum) / n);
        if (lim > 0)
            value = value > lim ? lim : afpRound(static_cast<double>(value) / lim * outputRange);
        return std::min(value, outputRange);
    };
    for (Window& window : fafpdaten) {
        window.mp = normalise(window.mp, sumMp);
        window.zc = normalise(window.zc, sumZc);
    }
    int end = n;
    // Walks back over the trailing run where both values are at most 6. It stops at entry 1, so
    // entry 0 always stays. The list keeps entries 0 to end, which is the first quiet entry of the
    // run, or n.
    for (int i = n; i >= 1 && fafpdaten[i].mp < quietLevel && fafpdaten[i].zc < quietLevel; --i)
        end = i;
    fafpdaten.resize(end + 1);
    fafpdatenindex = end;
}

bool TAfpExtraction::BuildAfp(RAFP& afp) const
{
    resetAfp(afp);
    const int entries = static_cast<int>(fafpdaten.size());
    if (entries < minEntries)
        return false;
    const int n = entries - 1;
    // Takes entries 8 to n-9. With 76 entries that gives entries 8 to 66, 59 values.
    for (int i = 0; i <= n - 2 * droppedWindows - 1; ++i) {
        afp.p1.push_back(static_cast<std::uint8_t>(fafpdaten[i + droppedWindows].mp));
        afp.p2.push_back(static_cast<std::uint8_t>(fafpdaten[i + droppedWindows].zc));
    }
    afp.typ = QChar(afpTypeAudio);
    afp.loaded = true;
    return true;
}

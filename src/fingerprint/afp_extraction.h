#pragma once

#include "fingerprint/afp.h"

#include <QtGlobal>

#include <vector>

// The audio fingerprint's computation: the decoders feed every sample of the first channel, in file
// order, to ProcessSample; once the file is through, FinishDecoderData and BuildAfp give the series.
//
// Samples before the first one of at least 25 are skipped (leading silence); the rest is cut into
// windows of a quarter second. Per window mp = mean|s|/2 and zc = mean(|s| - |y|)/2 with the running
// smoothing y := round((y + s) / 2). Finishing scales each series against twice its own mean onto
// 0..127, drops quiet windows at the end, and the fingerprint leaves out two seconds at each end.
// Rounding is always half to even. One instance per worker thread.
class TAfpExtraction {
public:
    static constexpr int startLevel = 25;
    static constexpr int outputRange = 127;
    static constexpr int minWindows = 60;
    static constexpr int maxWindows = 4800;
    static constexpr double quietLevel = 6.35;
    static constexpr int droppedWindows = 8;
    static constexpr int minEntries = 76;

    struct Window {
        int mp = 0;  // loudness
        int zc = 0;  // change
    };

    // full: before each file (everything); otherwise after each window (only the window's sums).
    void ResetDecoderData(bool full);
    void ProcessSample(qint16 sample, int samplespersec);
    // True once more windows are written than finishing keeps: a decoder may stop reading, the
    // result no longer changes.
    bool WindowsComplete() const { return fafpdatenindex > maxWindows; }
    void FinishDecoderData();
    // The audio fingerprint of the finished data; false when fewer than 76 entries are left
    // ("decode result fehler (length)").
    bool BuildAfp(RAFP& afp) const;

    const std::vector<Window>& windows() const { return fafpdaten; }
    int windowCount() const { return fafpdatenindex; }

private:
    // Window sums.
    int fsamples = 0;
    int fsamplestate = 0;
    qint64 fspnorm = 0;
    qint64 fspfilter = 0;
    int ftpval = 2147483647;
    // Windows written.
    std::vector<Window> fafpdaten;
    int fafpdatenindex = 0;
};

/*
 * Builds reproducible synthetic fingerprint lists from one seeded mt19937, so a given count and
 * seed always give the same list. Each entry is either a noisy copy of an earlier entry or a fresh
 * audio or image entry. A fresh entry gets two series from wanderingSeries.
 */
#pragma once

#include "fingerprint/afp.h"

#include <algorithm>
#include <random>
#include <vector>

// Synthetic fingerprints for the comparison's tests and benchmark: recordings of 2 to 6 minutes whose
// loudness and change series wander like music does, some pictures, and planted near-duplicates
// (slightly changed values, a few windows missing at the start, or an excerpt) of earlier entries.
inline RAFPValArray wanderingSeries(std::mt19937& random, size_t length)
{
    RAFPValArray series(length);
    // The series starts between 20 and 107 and moves by -9..9 per window. Clamping to 0..127 keeps
    // it in range, so 125 plus 9 becomes 127.
    int value = std::uniform_int_distribution<int>(20, 107)(random);
    std::uniform_int_distribution<int> step(-9, 9);
    for (std::uint8_t& v : series) {
        value = std::clamp(value + step(random), 0, 127);
        v = static_cast<std::uint8_t>(value);
    }
    return series;
}

inline RAFP nearDuplicateOf(std::mt19937& random, const RAFP& original)
{
    RAFP copy = original;
    // Variant 0 keeps every window, 1 drops 1 to 8 windows at the start, and 2 keeps the middle
    // excerpt. For n = 600 that excerpt is windows 60 up to 540.
    const int variant = std::uniform_int_distribution<int>(0, 2)(random);
    const size_t n = original.p1.size();
    const size_t start = variant == 1 ? std::uniform_int_distribution<size_t>(1, 8)(random) : variant == 2 ? n / 10 : 0;
    const size_t end = variant == 2 ? n - n / 10 : n;
    copy.p1.assign(original.p1.begin() + static_cast<long>(start), original.p1.begin() + static_cast<long>(end));
    copy.p2.assign(original.p2.begin() + static_cast<long>(start), original.p2.begin() + static_cast<long>(end));
    // Each value then moves by -6..6 and is clamped to 0..127 again.
    std::uniform_int_distribution<int> noise(-6, 6);
    for (RAFPValArray* series : {&copy.p1, &copy.p2})
        for (std::uint8_t& v : *series)
            v = static_cast<std::uint8_t>(std::clamp(v + noise(random), 0, 127));
    return copy;
}

inline std::vector<RAFP> generatedFingerprints(size_t count, unsigned seed)
{
    std::mt19937 random(seed);
    std::vector<RAFP> afps;
    afps.reserve(count);
    std::uniform_real_distribution<double> chance(0, 1);
    while (afps.size() < count) {
        RAFP afp;
        // Copies start only once more than ten entries exist, with chance 0.03, and keep the typ
        // and loaded flag of their source.
        if (afps.size() > 10 && chance(random) < 0.03) {
            afp = nearDuplicateOf(random, afps[std::uniform_int_distribution<size_t>(0, afps.size() - 1)(random)]);
        } else {
            const bool image = chance(random) < 0.02;
            // Images get 225 windows; audio gets 480 to 1440.
            const size_t length = image ? 225 : std::uniform_int_distribution<size_t>(480, 1440)(random);
            afp.typ = QChar(image ? afpTypeImage : afpTypeAudio);
            afp.p1 = wanderingSeries(random, length);
            afp.p2 = wanderingSeries(random, length);
            afp.loaded = true;
        }
        afps.push_back(std::move(afp));
    }
    return afps;
}

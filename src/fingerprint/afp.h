#pragma once

#include <QChar>

#include <cmath>
#include <cstdint>
#include <vector>

// A fingerprint: two series of small numbers (0..127). For audio one value pair per quarter second
// (p1 follows the loudness, p2 the share of fast changes); for a picture one pair per pixel of a
// grey image with 15 pixels along one side (p1 grey, p2 horizontal contrast). Audio and picture
// fingerprints are only ever compared with their own kind.

using RAFPValArray = std::vector<std::uint8_t>;

inline constexpr char16_t afpTypeAudio = u'A';
inline constexpr char16_t afpTypeImage = u'I';
inline constexpr char16_t afpTypeNone = u' ';

struct RAFP {
    RAFPValArray p1;
    RAFPValArray p2;
    QChar typ = QChar(afpTypeNone);
    bool loaded = false;       // the series hold a usable fingerprint
    int internalRefCount = 0;  // use counter of the comparison store; 0 elsewhere

    bool operator==(const RAFP&) const = default;
};

// The empty fingerprint every producer starts from.
inline void resetAfp(RAFP& afp) { afp = RAFP{}; }

// Rounding to the nearest integer, halves to the even neighbour, as every fingerprint computation
// rounds.
inline int afpRound(double value) { return static_cast<int>(std::nearbyint(value)); }

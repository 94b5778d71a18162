#pragma once

#include <QChar>

#include <cstddef>
#include <cstdint>

// The sliding comparison of two fingerprints, on plain series so that the comparer and the pair
// search of a duplicate search (which keeps its series packed in one buffer) share one rule.

struct AfpSeriesView {
    const std::uint8_t* p1 = nullptr;
    std::size_t n1 = 0;
    const std::uint8_t* p2 = nullptr;
    std::size_t n2 = 0;
};

// Whether a shorter and a longer loudness series may be compared at all: sliding needs the shorter one
// to cover 70 % of the longer one, a comparison in place 90 %.
bool afpLengthsComparable(std::size_t shorterLength, std::size_t longerLength, bool durchschieben);

// The tolerance of one value of a kind ('A' audio 20, 'I' picture 10); -1 for any other kind, which
// counts no matches.
int afpTolerance(QChar typ);

// The number of positions i < n with |a[i] - b[i]| <= tolerance.
std::size_t afpMatchCount(const std::uint8_t* a, const std::uint8_t* b, std::size_t n, int tolerance);
// The same for series in a buffer that stays readable for afpReadPadding bytes after both ends: the
// last, partial block is read whole and masked, which short series (the quick ones) gain most from.
inline constexpr std::size_t afpReadPadding = 16;
std::size_t afpMatchCountPadded(const std::uint8_t* a, const std::uint8_t* b, std::size_t n, int tolerance);

// The best agreement of each series in percent of the shorter loudness series, with the offset
// where it was first reached.
struct AfpSlideResult {
    int e1 = 0;
    int e2 = 0;
    int o1 = 0;
    int o2 = 0;

    int percent() const { return (e1 + e2) / 2; }
    // The match rule: enough agreement, and both series agree at nearly the same offset.
    bool accepted(int threshold) const;
};

// Slides the shorter fingerprint s along the longer one l (offsets 0 .. len(l.p1) - len(s.p1)), or
// compares them in place only. Both loudness series must not be empty.
AfpSlideResult afpSlide(const AfpSeriesView& s, const AfpSeriesView& l, int tolerance, bool durchschieben,
                        bool padded = false);
// Whether s and l match at threshold as afpSlide decides, for series in a padded buffer; skips the
// change series when the loudness alone cannot reach the threshold any more.
bool afpSlideAccepts(const AfpSeriesView& s, const AfpSeriesView& l, int tolerance, int threshold);

/*
 * Decides whether two fingerprints match by sliding the shorter pair of series along the longer
 * one. Each position scores when it agrees within a tolerance. afpMatchCount counts agreeing
 * positions, and afpMatchCountPadded does the same with SSE2. afpSlide keeps the best percentage
 * per series, and afpSlideAccepts tries a cheaper loudness-only bound before running the full
 * slide.
 */
#include "fingerprint/afp_slide.h"

#include <algorithm>
#include <cstdlib>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

bool afpLengthsComparable(std::size_t shorterLength, std::size_t longerLength, bool durchschieben)
{
    const double ratio = durchschieben ? 0.7 : 0.9;
    // Both lengths lose one before the ratio test. For example, shorter 71 and longer 101 may be
    // compared by sliding, since 70 >= 100 * 0.7, but not in place, where 90 would be needed.
    return static_cast<double>(shorterLength) - 1 >= (static_cast<double>(longerLength) - 1) * ratio;
}

int afpTolerance(QChar typ)
{
    if (typ == QLatin1Char('A'))
        return 20;
    if (typ == QLatin1Char('I'))
        return 10;
    return -1;
}

std::size_t afpMatchCount(const std::uint8_t* a, const std::uint8_t* b, std::size_t n, int tolerance)
{
    if (tolerance < 0)
        return 0;
    // Byte-wide and branch-free so that the compiler turns it into vector code: this is the hot loop
    // of every duplicate search by content.
    const std::uint8_t t = static_cast<std::uint8_t>(tolerance);
    std::uint32_t count = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // Taking max minus min keeps the difference inside one unsigned byte, so no widening is
        // needed.
        const std::uint8_t hi = a[i] > b[i] ? a[i] : b[i];
        const std::uint8_t lo = a[i] > b[i] ? b[i] : a[i];
        count += static_cast<std::uint8_t>(hi - lo) <= t ? 1U : 0U;
    }
    return count;
}

namespace {
#ifdef __SSE2__
// The matches of one 16-byte block as bits: |a - b| <= t per byte.
inline unsigned blockMatches(const std::uint8_t* a, const std::uint8_t* b, __m128i t)
{
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a));
    const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b));
    // Saturating subtraction in both directions leaves |x - y| in one result and zero in the
    // other, so OR yields the absolute difference. d - t then saturates to zero exactly when d <=
    // t.
    const __m128i d = _mm_or_si128(_mm_subs_epu8(x, y), _mm_subs_epu8(y, x));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_subs_epu8(d, t), _mm_setzero_si128())));
}
#endif
}  // namespace

std::size_t afpMatchCountPadded(const std::uint8_t* a, const std::uint8_t* b, std::size_t n, int tolerance)
{
#ifdef __SSE2__
    if (tolerance < 0)
        return 0;
    const __m128i t = _mm_set1_epi8(static_cast<char>(tolerance));
    std::size_t count = 0;
    std::size_t i = 0;
    for (; i + 16 <= n; i += 16)
        count += static_cast<std::size_t>(__builtin_popcount(blockMatches(a + i, b + i, t)));
    if (i < n)
        count += static_cast<std::size_t>(__builtin_popcount(blockMatches(a + i, b + i, t) & ((1U << (n - i)) - 1)));
    return count;
#else
    return afpMatchCount(a, b, n, tolerance);
#endif
}

// The two best offsets must differ by less than 10. For example, o1 3 and o2 14 fail however high
// the percent is.
bool AfpSlideResult::accepted(int threshold) const { return percent() >= threshold && std::abs(o1 - o2) < 10; }

AfpSlideResult afpSlide(const AfpSeriesView& s, const AfpSeriesView& l, int tolerance, bool durchschieben, bool padded)
{
    const auto matches = padded ? afpMatchCountPadded : afpMatchCount;
    AfpSlideResult best;
    const std::size_t lastOffset = durchschieben && l.n1 > s.n1 ? l.n1 - s.n1 : 0;
    // Both series' counts are divided by the loudness length s.n1, so s.n1 must not be zero.
    const auto percentOf = [&](std::size_t count) { return static_cast<int>(count * 100 / s.n1); };
    for (std::size_t o = 0; o <= lastOffset; ++o) {
        // A window that would run past the end of l scores 0 at that offset instead of being read.
        const int e1 = l.n1 >= s.n1 + o ? percentOf(matches(s.p1, l.p1 + o, s.n1, tolerance)) : 0;
        const int e2 = l.n2 >= s.n2 + o ? percentOf(matches(s.p2, l.p2 + o, s.n2, tolerance)) : 0;
        if (e1 > best.e1) {
            best.e1 = e1;
            best.o1 = static_cast<int>(o);
        }
        if (e2 > best.e2) {
            best.e2 = e2;
            best.o2 = static_cast<int>(o);
        }
    }
    return best;
}

bool afpSlideAccepts(const AfpSeriesView& s, const AfpSeriesView& l, int tolerance, int threshold)
{
    // The score is the mean of both series' best agreements, each at most 100.
    const std::size_t lastOffset = l.n1 > s.n1 ? l.n1 - s.n1 : 0;
    int bestE1 = 0;
    for (std::size_t o = 0; o <= lastOffset && l.n1 >= s.n1 + o; ++o)
        bestE1 = std::max(bestE1, static_cast<int>(afpMatchCountPadded(s.p1, l.p1 + o, s.n1, tolerance) * 100 / s.n1));
    // percent() is (e1 + e2) / 2 and e2 is at most 100. So, for example, bestE1 60 at threshold 85
    // gives 160 < 170, and the pair can no longer pass.
    if (bestE1 + 100 < 2 * threshold)
        return false;
    return afpSlide(s, l, tolerance, true, true).accepted(threshold);
}

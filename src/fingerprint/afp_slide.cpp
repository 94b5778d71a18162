#include "fingerprint/afp_slide.h"

#include <cstdlib>

bool afpLengthsComparable(std::size_t shorterLength, std::size_t longerLength, bool durchschieben)
{
    const double ratio = durchschieben ? 0.7 : 0.9;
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
        const std::uint8_t hi = a[i] > b[i] ? a[i] : b[i];
        const std::uint8_t lo = a[i] > b[i] ? b[i] : a[i];
        count += static_cast<std::uint8_t>(hi - lo) <= t ? 1U : 0U;
    }
    return count;
}

bool AfpSlideResult::accepted(int threshold) const { return percent() >= threshold && std::abs(o1 - o2) < 10; }

AfpSlideResult afpSlide(const AfpSeriesView& s, const AfpSeriesView& l, int tolerance, bool durchschieben)
{
    AfpSlideResult best;
    const std::size_t lastOffset = durchschieben && l.n1 > s.n1 ? l.n1 - s.n1 : 0;
    const auto percentOf = [&](std::size_t matches) { return static_cast<int>(matches * 100 / s.n1); };
    for (std::size_t o = 0; o <= lastOffset; ++o) {
        const int e1 = l.n1 >= s.n1 + o ? percentOf(afpMatchCount(s.p1, l.p1 + o, s.n1, tolerance)) : 0;
        const int e2 = l.n2 >= s.n2 + o ? percentOf(afpMatchCount(s.p2, l.p2 + o, s.n2, tolerance)) : 0;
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

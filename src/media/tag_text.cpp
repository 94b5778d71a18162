/*
 * Text helpers shared by the tag formats: trimming blanks and control characters from the ends,
 * dropping control characters inside, and showing a playing time as "mm:ss" after rounding halves
 * to even.
 */
#include "media/tag_text.h"

#include <cmath>
#include <limits>

QString TrimTagText(const QString& text)
{
    // The two indices close in from both ends, so a text of blanks only ends with begin == end and
    // becomes an empty string.
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).unicode() <= 0x20)
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 0x20)
        --end;
    return text.mid(begin, end - begin);
}

QString CleanTagText(const QString& text, bool keepLineBreaks)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Control characters inside the text go too, tab included, and kept CR and LF can still
        // fall to the trim: "\tA\nB\r\n" with keepLineBreaks gives "A\nB".
        if (u > 31 || (keepLineBreaks && (u == u'\r' || u == u'\n')))
            kept += c;
    }
    return TrimTagText(kept);
}

qint64 RoundHalfEven(double value)
{
    if (!std::isfinite(value))
        return 0;
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    constexpr double limit = 9223372036854775808.0;
    if (value >= limit)
        return std::numeric_limits<qint64>::max();
    if (value <= -limit)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(std::nearbyint(value));  // the default rounding mode: halves to even
}

QString SecondsToMinSec(double seconds)
{
    // Negative times clamp to 0; 125.5 rounds to 126 and gives "02:06", and 6000 gives "100:00".
    const qint64 total = std::max<qint64>(0, RoundHalfEven(seconds));
    const qint64 minutes = total / 60;
    return QStringLiteral("%1:%2")
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(total - 60 * minutes, 2, 10, QLatin1Char('0'));
}

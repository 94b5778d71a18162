/*
 * Turns counts and elapsed times into the status frame's estimates and display strings. The
 * remaining-time functions return raw seconds, and give 0 when the total is unknown or nothing has
 * been measured. The text functions format those values with the default locale and use "--" or
 * "-" placeholders for zero, non-finite or unknown values.
 */
#include "exec/status_estimate.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {
constexpr double secondsPerDay = 86400;

QString localNumber(double value, int decimals)
{
    QLocale locale;
    // Without group separators, a locale such as German cannot render 12000 as "12.000", which
    // reads like a decimal.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', decimals);
}
}  // namespace

double sumOfRange(qint64 from, qint64 to)
{
    if (to < from)
        return 0;
    // Example: from 3, to 5 gives (3+5)*3/2 = 12. Doubles keep products near 2^62 from overflowing
    // qint64.
    return (static_cast<double>(from) + static_cast<double>(to)) * static_cast<double>(to - from + 1) / 2;
}

double linearRemainingSeconds(qint32 akt, qint32 max, double elapsed, qint64 itemsInElapsed)
{
    if (max == unknownCount || itemsInElapsed <= 0)
        return 0;
    // Example: max 100, akt 40, 12 s for 30 items gives 60*12/30 = 24 s.
    return static_cast<double>(qint64(max) - akt) * elapsed / static_cast<double>(itemsInElapsed);
}

double pairwiseRemainingSeconds(qint32 akt, qint32 max, qint32 lastAkt, double elapsed)
{
    if (max == unknownCount || lastAkt <= 0)
        return 0;
    const double done = sumOfRange(qint64(max) - akt + 1, qint64(max) - lastAkt);
    const double todo = sumOfRange(1, qint64(max) - akt);
    // When akt equals lastAkt, the range is empty, done is 0 and the estimate is 0.
    return done > 0 ? todo * elapsed / done : 0;
}

QString durationPerItemText(double secondsPerItem)
{
    // The negated test also turns NaN into "--".
    if (!(secondsPerItem > 0))
        return QStringLiteral("--");
    static const struct {
        double scale;
        const char* unit;
    } units[] = {{1, " s"}, {1e3, " ms"}, {1e6, " us"}, {1e9, " ns"}};
    for (const auto& u : units)
        if (secondsPerItem * u.scale >= 1)
            return localNumber(secondsPerItem * u.scale, 2) + QLatin1String(u.unit);
    return localNumber(secondsPerItem * 1e12, 2) + QStringLiteral(" ps");
}

QString itemsPerMinuteText(double secondsPerItem)
{
    if (!(secondsPerItem > 0))
        return QStringLiteral("--");
    // Example: 0.00667 s per item gives 60/0.00667, about 8996, rounded to a whole number.
    return localNumber(60 / secondsPerItem, 0);
}

QString remainingTimeText(double seconds, bool pairwise)
{
    const QString model = pairwise ? QStringLiteral(" (exp.)") : QStringLiteral(" (lin.)");
    // Whole milliseconds first, so that 53.9999999 s reads as 54 s like any clock would show it.
    const qint64 ms = std::isfinite(seconds) ? std::llround(std::min(seconds, 1e15) * 1000) : 0;
    if (ms <= 0)
        return QStringLiteral("--.--.--") + model;
    // A day or more switches to days with one decimal, computed from the unrounded seconds.
    if (ms >= qint64(secondsPerDay) * 1000)
        return localNumber(seconds / secondsPerDay, 1) + QCoreApplication::translate("StatusEstimate", " Tag(e)")
            + model;
    const qint64 s = ms / 1000;
    // Example: 3725 s gives "01:02:05 (lin.)".
    return QStringLiteral("%1:%2:%3")
               .arg(s / 3600, 2, 10, QLatin1Char('0'))
               .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
               .arg(s % 60, 2, 10, QLatin1Char('0'))
        + model;
}

QString countText(qint32 count) { return count == unknownCount ? QStringLiteral("-") : QString::number(count); }

QString remainingCountText(qint32 akt, qint32 max)
{
    const qint64 rest = qint64(max) - akt;
    // A rest at or above the marker can only come from a negative akt, and is shown as unknown.
    if (akt == unknownCount || max == unknownCount || rest > unknownCount - 1)
        return QStringLiteral("-");
    return QString::number(rest);
}

#pragma once

#include <QString>
#include <QtGlobal>

// The statistics of the status frame as pure functions: time per item, items per minute and the
// remaining time, linear (every item costs the same) or pairwise (item i is compared with every item
// after it, so the remaining work shrinks quadratically). Numbers follow the default locale.

// 2147483647 stands for "unknown" in counts and totals.
inline constexpr qint32 unknownCount = 2147483647;

// Sum of the integers from..to (0 when to < from), in floating point: the totals reach 2^62.
double sumOfRange(qint64 from, qint64 to);

// Seconds left in a linear run: the remaining items at the measured seconds per item.
double linearRemainingSeconds(qint32 akt, qint32 max, double elapsed, qint64 itemsInElapsed);
// Seconds left in a pairwise run, from the work done between the last update and now. Item k (from
// the end) costs k comparisons, so the work done since lastAkt is the sum over (max-akt+1 .. max-lastAkt)
// and the work left the sum over (1 .. max-akt). 0 without an earlier update.
double pairwiseRemainingSeconds(qint32 akt, qint32 max, qint32 lastAkt, double elapsed);

// "6.67 ms": the largest unit in which the value is at least 1 (s, ms, us, ns, ps); "--" for 0.
QString durationPerItemText(double secondsPerItem);
// "9000"; "--" for 0.
QString itemsPerMinuteText(double secondsPerItem);
// "00:00:04 (lin.)", "3.0 Tag(e) (exp.)", "--.--.-- (lin.)" when nothing is left or nothing is known.
QString remainingTimeText(double seconds, bool pairwise);
// A count for the counters: "-" when unknown.
QString countText(qint32 count);
// The items left: "-" when the total or the count is unknown.
QString remainingCountText(qint32 akt, qint32 max);

#pragma once

#include <QString>

// Text rules shared by every tag format.

// Strips every character up to U+0020 (blanks and control characters, NUL included) from both ends.
QString TrimTagText(const QString& text);

// Keeps the characters above U+001F (and CR, LF when keepLineBreaks), then trims as TrimTagText.
QString CleanTagText(const QString& text, bool keepLineBreaks);

// A playing time as "mm:ss": seconds rounded (halves to even), minutes as many digits as needed,
// each part at least two digits. Negative or non-finite times show as "00:00".
QString SecondsToMinSec(double seconds);

// Rounds to the nearest integer, halves to the even neighbour; non-finite values give 0 and values
// beyond the 64-bit range are clamped.
qint64 RoundHalfEven(double value);

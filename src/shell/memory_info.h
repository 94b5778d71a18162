#pragma once

#include <QString>
#include <QStringList>

// The memory allocator's statistics, one "Name: value" line each, values right-aligned with a '.'
// between groups of three digits.
QStringList memoryInfoLines();
// 1234567 -> "1.234.567", right-aligned to the width of the largest 15-digit number.
QString formatMemoryNumber(qint64 value);

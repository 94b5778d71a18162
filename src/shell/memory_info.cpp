/*
 * Reads the allocator statistics from glibc's mallinfo2 once and turns each selected field into
 * one line. Each line is the label padded to 22 characters followed by formatMemoryNumber's text.
 * That text puts a '.' between groups of three digits and pads to 19 characters, so the values
 * line up in a column.
 */
#include "shell/memory_info.h"

#include <malloc.h>

QString formatMemoryNumber(qint64 value)
{
    QString digits = QString::number(value < 0 ? -value : value);
    // Dots are inserted from the right so that earlier positions stay valid. For 1234567 (7
    // digits) a dot goes in at 4, then at 1, giving "1.234.567". A value of three digits or fewer
    // gets no dot. The sign is added only after the grouping, so it is never counted as a digit.
    for (qsizetype pos = digits.size() - 3; pos > 0; pos -= 3)
        digits.insert(pos, QLatin1Char('.'));
    if (value < 0)
        digits.prepend(QLatin1Char('-'));
    return digits.rightJustified(19, QLatin1Char(' '));
}

QStringList memoryInfoLines()
{
    const struct mallinfo2 info = ::mallinfo2();
    const struct {
        const char* name;
        size_t value;
    } rows[] = {
        {"ArenaSize:", info.arena},
        {"FreeChunkCount:", info.ordblks},
        {"FastbinBlockCount:", info.smblks},
        {"FastbinFreeSize:", info.fsmblks},
        {"MappedBlockCount:", info.hblks},
        {"MappedBlockSize:", info.hblkhd},
        {"TotalAllocatedSize:", info.uordblks},
        {"TotalFreeSize:", info.fordblks},
        {"ReleasableSize:", info.keepcost},
    };
    QStringList lines;
    for (const auto& row : rows)
        lines << QString::fromLatin1(row.name).leftJustified(22) + formatMemoryNumber(static_cast<qint64>(row.value));
    return lines;
}

/*
 * Writes each log entry to stderr: file, then '>' message, then a blank line.
 */
#include "exec/headless_status_frame.h"

#include <cstdio>

void HeadlessStatusFrame::logAppended(const QString& datei, const QString& meldung)
{
    std::fprintf(stderr, "%s\n>%s\n\n", qUtf8Printable(datei), qUtf8Printable(meldung));
}

/*
 * Converts Qt strings to UTF-8 and writes the bytes to standard output or standard error.
 * printOutLineUtf8 writes bytes that are UTF-8 already, plus a newline, with unlocked stdio calls.
 */
#include "app/cli/cli_output.h"

#include <cstdio>

namespace {
void write(FILE* stream, const QByteArray& bytes)
{
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
}
}  // namespace

void printOut(const QString& text) { write(stdout, text.toUtf8()); }

void printOutLineUtf8(std::string_view utf8)
{
    fwrite_unlocked(utf8.data(), 1, utf8.size(), stdout);
    putc_unlocked('\n', stdout);
}
void printError(const QString& text) { write(stderr, text.toUtf8()); }

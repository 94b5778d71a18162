#include "app/cli/cli_output.h"

#include <cstdio>

namespace {
void write(FILE* stream, const QByteArray& bytes)
{
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
}
}  // namespace

void printOut(const QString& text) { write(stdout, text.toUtf8()); }
void printOutUtf8(const QByteArray& utf8) { write(stdout, utf8); }
void printError(const QString& text) { write(stderr, text.toUtf8()); }

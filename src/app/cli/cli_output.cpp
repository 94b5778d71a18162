#include "app/cli/cli_output.h"

#include <cstdio>

namespace {
void write(FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
}
}  // namespace

void printOut(const QString& text) { write(stdout, text); }
void printError(const QString& text) { write(stderr, text); }

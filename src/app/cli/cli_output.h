#pragma once

#include <QString>

// Output of the command line, UTF-8.
void printOut(const QString& text);
// Bytes that are UTF-8 already (paths read raw from a table).
void printOutUtf8(const QByteArray& utf8);
void printError(const QString& text);

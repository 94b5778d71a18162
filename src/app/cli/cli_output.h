#pragma once

#include <QString>

#include <string_view>

// Output of the command line, UTF-8.
void printOut(const QString& text);
// One line of bytes that are UTF-8 already (a path read raw from a table); for printing many lines
// without building them first.
void printOutLineUtf8(std::string_view utf8);
void printError(const QString& text);

#pragma once

#include <QString>

// Output of the command line, UTF-8.
void printOut(const QString& text);
void printError(const QString& text);

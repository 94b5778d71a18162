#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// Command lines of external programs (decoder, encoder) are configured as one text. They are never
// handed to a shell: they are split into an argument list here and the program is started directly.

// The text enclosed in double quotes, unless it is empty or already starts or ends with a double quote.
QString QuoteIfNeeded(const QString& text);

// Splits a command line into arguments. The rules are deliberately small:
// - blanks (space, tab, CR, LF) outside double quotes separate arguments;
// - a double quote switches quoting on or off and is removed, so "a b"c is the one argument a bc;
// - a quoted empty string "" is an empty argument;
// - an unclosed quote runs to the end of the text;
// - backslashes have no special meaning (there is no way to put a double quote into an argument).
QStringList SplitCommandLine(const QString& commandLine);

// Splits the template into arguments first, then replaces the placeholders (e.g. "%i", "%o", compared
// ignoring case) inside each argument in a single left-to-right pass. Substituted text is never scanned
// again, so a file name containing a blank, a double quote or "%o" stays exactly one argument, unchanged.
// Where several placeholders match at the same place, the first in the list wins.
QStringList ExpandCommandTemplate(const QString& templ, const QList<QPair<QString, QString>>& placeholders);

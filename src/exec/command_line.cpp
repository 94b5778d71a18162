/*
 * Turns a configured command text into an argument list. SplitCommandLine cuts it at unquoted
 * blanks. ExpandCommandTemplate then substitutes placeholders inside each argument, so a
 * substituted value can never add or split arguments.
 */
#include "exec/command_line.h"

QString QuoteIfNeeded(const QString& text)
{
    // A text that already touches a quote at either end is left as it is.
    if (text.isEmpty() || text.startsWith(u'"') || text.endsWith(u'"'))
        return text;
    return u'"' + text + u'"';
}

static bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

QStringList SplitCommandLine(const QString& commandLine)
{
    QStringList arguments;
    QString current;
    bool inArgument = false;  // a quote pair alone ("") also starts an argument
    bool quoted = false;
    // The text a "" b yields a, an empty argument and b, because a quote alone sets inArgument.
    for (QChar c : commandLine) {
        if (c == u'"') {
            quoted = !quoted;
            inArgument = true;
        } else if (isBlank(c) && !quoted) {
            if (inArgument)
                arguments.append(current);
            current.clear();
            inArgument = false;
        } else {
            current.append(c);
            inArgument = true;
        }
    }
    if (inArgument)
        arguments.append(current);
    return arguments;
}

static QString substitutePlaceholders(const QString& argument, const QList<QPair<QString, QString>>& placeholders)
{
    QString result;
    qsizetype pos = 0;
    while (pos < argument.size()) {
        bool replaced = false;
        // At each position, the first non-empty placeholder in list order that matches wins; case
        // is ignored.
        for (const auto& [placeholder, value] : placeholders) {
            if (!placeholder.isEmpty()
                && QStringView(argument).sliced(pos).startsWith(placeholder, Qt::CaseInsensitive)) {
                result += value;
                pos += placeholder.size();
                replaced = true;
                break;
            }
        }
        // Otherwise one character is copied, so replaced text is never scanned again.
        if (!replaced)
            result += argument[pos++];
    }
    return result;
}

QStringList ExpandCommandTemplate(const QString& templ, const QList<QPair<QString, QString>>& placeholders)
{
    QStringList arguments = SplitCommandLine(templ);
    for (QString& argument : arguments)
        argument = substitutePlaceholders(argument, placeholders);
    return arguments;
}

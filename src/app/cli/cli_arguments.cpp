/*
 * Wraps an already parsed QCommandLineParser. The plain readers pass straight through to the
 * parser. number, requireOneOf and refuseTogether check values and option combinations, and they
 * refuse by throwing CliUsageError with a German message that names each option with its dashes.
 */
#include "app/cli/cli_arguments.h"

#include <QCommandLineParser>

namespace {
QString dashed(const QString& option) { return QStringLiteral("--") + option; }
}  // namespace

CliArguments::CliArguments(const QCommandLineParser& parser) : parser_(parser) {}

bool CliArguments::isSet(const QString& option) const { return parser_.isSet(option); }

QString CliArguments::value(const QString& option) const { return parser_.value(option); }

QStringList CliArguments::values(const QString& option) const { return parser_.values(option); }

QStringList CliArguments::positionals() const { return parser_.positionalArguments(); }

// For example, "--n 12" with the range 1..10 is refused with "(erwartet 1..10)". A non-numeric
// text fails toInt and is refused the same way.
int CliArguments::number(const QString& option, int low, int high, int absent) const
{
    if (!isSet(option))
        return absent;
    const QString text = value(option);
    bool ok = false;
    const int number = text.toInt(&ok);
    if (!ok || number < low || number > high)
        refuseValue(option, text, QStringLiteral("%1..%2").arg(low).arg(high));
    // This line is reached only with a valid number, because refuseValue never returns.
    return number;
}

void CliArguments::requireOneOf(const QStringList& options) const
{
    // The first option that is set satisfies the requirement. The message lists all of the options
    // only when none is set.
    for (const QString& option : options)
        if (isSet(option))
            return;
    QStringList names;
    for (const QString& option : options)
        names << dashed(option);
    refuse(QStringLiteral("Eine dieser Optionen fehlt: %1").arg(names.join(QStringLiteral(", "))));
}

void CliArguments::refuseTogether(const QString& option, const QStringList& others) const
{
    if (!isSet(option))
        return;
    // The refusal names the first clashing option in the order of others.
    for (const QString& other : others)
        if (isSet(other))
            refuse(QStringLiteral("%1 und %2 schließen sich aus").arg(dashed(option), dashed(other)));
}

void CliArguments::refuseValue(const QString& option, const QString& value, const QString& expected)
{
    refuse(QStringLiteral("Ungültiger Wert für %1: %2 (erwartet %3)").arg(dashed(option), value, expected));
}

// This is the single place where every refusal becomes the exception the runner catches.
void CliArguments::refuse(const QString& message) { throw CliUsageError{message}; }

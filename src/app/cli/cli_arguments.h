#pragma once

#include <QStringList>

class QCommandLineParser;

// A mistake in the call. The runner prints it as one line with a pointer to the command's help and
// ends with exit code 2.
struct CliUsageError {
    QString message;
};

// What a command was called with, already checked against its declaration: only known options, each
// with its value, the positional arguments counted. The readers of typed values and the checks of
// option combinations throw CliUsageError, so a command reads all of its arguments before it works.
class CliArguments {
public:
    explicit CliArguments(const QCommandLineParser& parser);

    bool isSet(const QString& option) const;
    QString value(const QString& option) const;       // empty when not given
    QStringList values(const QString& option) const;  // of a repeatable option, in order
    QStringList positionals() const;
    // The option's whole number within low..high, or absent when the option is not given.
    int number(const QString& option, int low, int high, int absent) const;

    // One of the options must be given.
    void requireOneOf(const QStringList& options) const;
    // The option may not stand together with any of the others.
    void refuseTogether(const QString& option, const QStringList& others) const;

    // The refusals in the shared wording; expected says what form the value must have.
    [[noreturn]] static void refuseValue(const QString& option, const QString& value, const QString& expected);
    [[noreturn]] static void refuse(const QString& message);

private:
    const QCommandLineParser& parser_;
};

#include "app/cli/cli_command_runner.h"

#include "app/cli/cli_arguments.h"
#include "app/cli/cli_dry_run.h"
#include "app/cli/cli_output.h"
#include "platform/cli_notifier.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTranslator>

#include <algorithm>

namespace {
const QString yesOption = QStringLiteral("yes");
const QString helpOption = QStringLiteral("help");

// The options every command takes besides its own.
QList<CliOption> commonOptions()
{
    return {{yesOption, {}, QStringLiteral("beantwortet Rückfragen mit Ja statt mit Nein (auch vor dem Befehl)")},
            {helpOption, {}, QStringLiteral("zeigt diese Hilfe")}};
}

QString optionLabel(const CliOption& option)
{
    QString label = (option.name == helpOption ? QStringLiteral("-h, --") : QStringLiteral("--")) + option.name;
    if (!option.valueName.isEmpty())
        label += QLatin1Char(' ') + option.valueName;
    return label;
}

// QCommandLineParser words two refusals itself, naming the option as it was typed; these are their
// German forms. Unknown options the runner words itself: the parser names them without dashes.
class GermanParserRefusals : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        if (qstrcmp(context, "QCommandLineParser") != 0)
            return {};
        if (qstrcmp(sourceText, "Missing value after '%1'.") == 0)
            return QStringLiteral("Wert fehlt nach %1");
        if (qstrcmp(sourceText, "Unexpected value after '%1'.") == 0)
            return QStringLiteral("%1 nimmt keinen Wert");
        return {};
    }
};

// Refuses what the parser could not take, a second value of an option that may stand once, and
// positional arguments missing, surplus or empty (an empty path would name the working folder).
void checkCall(const CliCommand& command, const QCommandLineParser& parser, bool parsed)
{
    if (!parser.unknownOptionNames().isEmpty()) {
        // Single letters come from single-dash words ("-x"), longer names from "--name".
        const QString name = parser.unknownOptionNames().first();
        CliArguments::refuse(QStringLiteral("Unbekannte Option: ")
                             + (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name);
    }
    if (!parsed)
        CliArguments::refuse(parser.errorText());
    for (const CliOption& option : command.options)
        if (!option.repeatable && parser.values(option.name).size() > 1)
            CliArguments::refuse(QStringLiteral("--%1 darf nur einmal stehen").arg(option.name));

    const QStringList given = parser.positionalArguments();
    const QList<CliPositional>& declared = command.positionals;
    if (given.size() < declared.size() && !declared.at(given.size()).optional)
        CliArguments::refuse(QStringLiteral("Argument fehlt: %1").arg(declared.at(given.size()).name));
    if (given.size() > declared.size() && (declared.isEmpty() || !declared.last().repeatable))
        CliArguments::refuse(QStringLiteral("Unerwartetes Argument: %1").arg(given.at(declared.size())));
    for (qsizetype i = 0; i < given.size(); ++i)
        if (given.at(i).isEmpty())
            CliArguments::refuse(
                QStringLiteral("Leeres Argument für %1").arg(declared.at(std::min(i, declared.size() - 1)).name));
}

// The answers of the call for every question the command asks while it runs.
class CallNotifier {
public:
    explicit CallNotifier(bool yes) : notifier_(yes ? CliNotifier::Answer::Yes : CliNotifier::Answer::No)
    {
        installNotifier(&notifier_);
    }
    ~CallNotifier() { installNotifier(nullptr); }

private:
    CliNotifier notifier_;
};

// Usage line, summary, the positional arguments and every option with its description.
QString helpText(const CliCommand& command)
{
    QList<std::pair<QString, QString>> arguments;
    for (const CliPositional& positional : command.positionals)
        arguments.append(
            {positional.name + (positional.repeatable ? QStringLiteral("...") : QString()), positional.description});
    QList<std::pair<QString, QString>> options;
    for (const CliOption& option : command.options + commonOptions())
        options.append({optionLabel(option),
                        option.description + (option.repeatable ? QStringLiteral(" (mehrfach möglich)") : QString())});

    qsizetype width = 0;
    for (const auto& [label, description] : arguments + options)
        width = std::max(width, label.size());
    const auto lines = [width](const QList<std::pair<QString, QString>>& entries) {
        QString text;
        for (const auto& [label, description] : entries)
            text += QStringLiteral("  ") + label.leftJustified(width + 2) + description + QLatin1Char('\n');
        return text;
    };
    QString text =
        QStringLiteral("Aufruf: veltrasond-cli %1 %2\n%3\n").arg(command.name, command.usage, command.summary);
    if (!arguments.isEmpty())
        text += QStringLiteral("\nArgumente:\n") + lines(arguments);
    return text + QStringLiteral("\nOptionen:\n") + lines(options);
}

// Parses the arguments by the command's declaration; false when the parser refused them.
bool parse(QCommandLineParser& parser, const CliCommand& command, const QStringList& args)
{
    for (const CliOption& option : command.options + commonOptions()) {
        const QStringList names =
            option.name == helpOption ? QStringList{QStringLiteral("h"), helpOption} : QStringList{option.name};
        parser.addOption(QCommandLineOption(names, option.description, option.valueName));
    }
    GermanParserRefusals german;
    QCoreApplication::installTranslator(&german);
    return parser.parse(QStringList{command.name} + args);
}
}  // namespace

int runCliCommand(const CliCommand& command, const QStringList& args, bool yes)
{
    QCommandLineParser parser;
    const bool parsed = parse(parser, command, args);
    if (parser.isSet(helpOption)) {
        printOut(helpText(command));
        return 0;
    }
    try {
        checkCall(command, parser, parsed);
        // A preview changes nothing, so its questions need no --yes.
        const bool dryRun = std::any_of(command.options.begin(), command.options.end(),
                                        [](const CliOption& option) { return option.name == dryRunOption().name; })
            && parser.isSet(dryRunOption().name);
        const CallNotifier notifier(yes || dryRun || parser.isSet(yesOption));
        return command.run(CliArguments(parser));
    } catch (const CliUsageError& error) {
        printError(QStringLiteral("veltrasond-cli %1: %2\nHilfe: veltrasond-cli %1 --help\n")
                       .arg(command.name, error.message));
        return 2;
    }
}

#include "app/cli/cli_command.h"
#include "platform/cli_notifier.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    CliNotifier notifier(args.removeAll(QStringLiteral("--yes")) > 0 ? CliNotifier::Answer::Yes
                                                                       : CliNotifier::Answer::No);
    installNotifier(&notifier);
    return 0;
}

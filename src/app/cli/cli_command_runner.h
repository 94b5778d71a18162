#pragma once

#include "app/cli/cli_command.h"

#include <QStringList>

// Runs a command with the arguments after its name. --help (-h) prints the command's help (exit 0);
// a wrong call prints one line and a pointer to that help (exit 2); otherwise the command's own exit
// code. Questions are answered Yes when yes is set or the arguments hold --yes.
int runCliCommand(const CliCommand& command, const QStringList& args, bool yes);

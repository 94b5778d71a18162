#pragma once

#include "app/cli/cli_command.h"

class CliArguments;

// --dry-run of the commands that change files: they print what they would do ("old -> new", the tag
// values they would write) and change nothing; their questions count as answered Yes.
CliOption dryRunOption();
// Whether the call asks for a preview; when it does, every step of the session's runs is printed
// instead of done.
bool takeDryRun(const CliArguments& args);

#pragma once

#include "app/cli/cli_command.h"
#include "collection/directory_selection.h"

#include <QStringList>

#include <functional>

class CliArguments;

// The options and folders from which a command builds the file list the way wizard step 2 does.
struct CliFileListOptions {
    DirectorySelectionOptions selection;
    QStringList folders;
};

// The options of the file list (--kinds LIST, --all, --no-recursive), for a command that builds one.
QList<CliOption> cliFileListOptions();
// Those options of the call, and its positional arguments as the folders.
CliFileListOptions readFileListOptions(const CliArguments& args);
// Checks the folders (printing what is wrong) and fills "ar_Dateien" from them; each scan log line
// goes to logSink.
bool buildFileList(const CliFileListOptions& options, const std::function<void(const QString&)>& logSink);

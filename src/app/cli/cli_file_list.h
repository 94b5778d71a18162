#pragma once

#include "collection/directory_selection.h"

#include <QStringList>

#include <functional>

// The options and folders from which a command builds the file list the way wizard step 2 does.
struct CliFileListOptions {
    DirectorySelectionOptions selection;
    QStringList folders;
};

// Takes the file-list option at args[i] (--kinds LIST, --all, --no-recursive; advances i past its
// value) or a folder; false for anything else, or a bad kind.
bool takeFileListArgument(const QStringList& args, qsizetype& i, CliFileListOptions& options);
// Checks the folders (printing what is wrong) and fills "ar_Dateien" from them; each scan log line
// goes to logSink.
bool buildFileList(const CliFileListOptions& options, const std::function<void(const QString&)>& logSink);

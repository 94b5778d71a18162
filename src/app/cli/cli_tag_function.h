#pragma once

#include "app/cli/cli_command.h"
#include "app/cli/cli_file_list.h"
#include "functions/tags/tag_fields.h"
#include "functions/tags/tag_function_run.h"

#include <QString>

#include <functional>
#include <optional>

class CliArguments;

// What the commands of the tag and file-name functions share: the field names, the form's checks
// as wrong calls, and the run over the file list with its exit code.

// A field by its English name (track, title, artist, album, year, genre, comment).
TagField readTagField(const QString& option, const QString& name);
// Names separated by commas, at most `most`.
QList<TagField> readTagFields(const QString& option, const QString& list, int most);
// The characters of the option's value, one each, as `count` texts (the missing ones empty); more
// characters are refused. absent when the option is not given.
QStringList readCharacters(const CliArguments& args, const QString& option, int count, const QStringList& absent);
// "a field name, optionally followed by :first" for the key options.
QString tagFieldNames();

// The form would refuse to start: a wrong call (exit code 2) with the form's own text.
void refuseLikeTheForm(const std::optional<StartRefusal>& refusal);

// Builds the file list from the call's folders and starts the function on it (the question is
// answered by --yes). Exit code 0 only when the run handled every file without logging an error;
// 1 when it did not start, failed, logged an error or was aborted.
int runOnFileList(const CliFileListOptions& list, const std::function<std::optional<TagRunTally>()>& start);

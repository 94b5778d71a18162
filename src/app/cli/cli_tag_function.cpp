/*
 * Turns option values of the tag and file-name commands into tag fields and separator characters,
 * and runs a started function over the file list to an exit code. A bad value is refused through
 * CliArguments together with the accepted choices. runOnFileList prepares the shell and builds the
 * list before it calls start, so start runs only when both succeeded.
 */
#include "app/cli/cli_tag_function.h"

#include "app/cli/cli_arguments.h"
#include "app/cli/cli_output.h"
#include "app/cli/cli_shell.h"
#include "platform/cli_notifier.h"

TagField readTagField(const QString& option, const QString& name)
{
    const std::optional<TagField> field = tagFieldFromName(name);
    if (!field)
        CliArguments::refuseValue(option, name, tagFieldNames());
    return *field;
}

// Each comma-separated name is trimmed and checked before the count is, so an unknown name is
// refused first; "track, title" gives {track, title}.
QList<TagField> readTagFields(const QString& option, const QString& list, int most)
{
    QList<TagField> fields;
    for (const QString& name : list.split(QLatin1Char(',')))
        fields << readTagField(option, name.trimmed());
    if (fields.size() > most)
        CliArguments::refuseValue(option, list, QStringLiteral("höchstens %1 Felder").arg(most));
    return fields;
}

QStringList readCharacters(const CliArguments& args, const QString& option, int count, const QStringList& absent)
{
    if (!args.isSet(option))
        return absent;
    const QString text = args.value(option);
    if (text.size() > count)
        CliArguments::refuseValue(option, text, QStringLiteral("höchstens %1 Zeichen").arg(count));
    QStringList characters;
    // mid yields an empty text past the end of the value, so with count 3 the value "ab" gives
    // {"a", "b", ""}.
    for (int k = 0; k < count; ++k)
        characters << text.mid(k, 1);
    return characters;
}

QString tagFieldNames()
{
    QStringList names;
    for (const TagField field : allTagFields)
        names << tagFieldName(field);
    return names.join(QStringLiteral(", "));
}

void refuseLikeTheForm(const std::optional<StartRefusal>& refusal)
{
    if (refusal)
        CliArguments::refuse(refusal->text);
}

int runOnFileList(const CliFileListOptions& list, const std::function<std::optional<TagRunTally>()>& start)
{
    if (!prepareCliShell()
        || !buildFileList(list, [](const QString& line) { printError(messageForDisplay(line) + QLatin1Char('\n')); }))
        return 1;
    const std::optional<TagRunTally> tally = start();
    // Exit 0 needs a started run (start returned a tally) with no logged error and no abort;
    // anything else gives 1.
    return tally && tally->errors == 0 && !tally->aborted ? 0 : 1;
}

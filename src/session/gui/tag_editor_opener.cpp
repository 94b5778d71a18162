/*
 * Keeps the installed tag editor opener in the session's state and builds the call for files of
 * the program's own collection.
 */
#include "session/gui/tag_editor_opener.h"

#include "session/session.h"
#include "session/startup.h"

namespace {
struct InstalledTagEditor {
    TagEditorOpener opener;
};
}  // namespace

void installTagEditorOpener(TagEditorOpener opener)
{
    session().state<InstalledTagEditor>().opener = std::move(opener);
}

const TagEditorOpener& tagEditorOpener() { return session().state<InstalledTagEditor>().opener; }

TagEditorCall tagEditorCallFor(const QString& file)
{
    QString dbPath = shell().startpfad_write;
    // The separator is added only to a non-empty data folder, so an empty one stays empty instead
    // of becoming "/".
    if (!dbPath.isEmpty() && !dbPath.endsWith(QLatin1Char('/')))
        dbPath += QLatin1Char('/');
    return {file, dbPath, settingsFilePath()};
}

#include "session/file_deletion.h"

#include "platform/notifier.h"
#include "session/session.h"

FileRemover settingsFileRemover()
{
    return FileRemover(shell().settings.endgueltigloeschen,
                       [](const QString& path) { return askYesNo(noTrashQuestion(path)); });
}

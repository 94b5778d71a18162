#include "session/file_deletion.h"

#include "platform/notifier.h"
#include "session/run_journal.h"
#include "session/session.h"

#include <QCoreApplication>

// Builds the FileRemover from the current settings. It carries the choice of deleting for good,
// and a yes/no question through the notifier for a file the trash refuses. Only while runs are
// previewed does it also carry a preview line that names each path with its action.
FileRemover settingsFileRemover()
{
    const bool permanently = shell().settings.endgueltigloeschen;
    std::function<void(const QString&)> preview;
    if (previewingRuns())
        preview = [permanently](const QString& path) {
            showPreviewLine((permanently ? QCoreApplication::translate("FileDeletion", "Löschen: ")
                                         : QCoreApplication::translate("FileDeletion", "Papierkorb: "))
                            + path);
        };
    return FileRemover(
        permanently, [](const QString& path) { return askYesNo(noTrashQuestion(path)); }, preview);
}

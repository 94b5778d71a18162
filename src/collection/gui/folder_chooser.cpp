/*
 * Lets the folder dialog be replaced by a chooser kept in session state, and returns the chosen
 * folder in canonical form.
 */
#include "collection/gui/folder_chooser.h"

#include "session/session.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {
struct FolderChooserReplacement {
    FolderChooser chooser;
};

FolderChooser& replacement() { return session().state<FolderChooserReplacement>().chooser; }
}  // namespace

QString chooseFolder(QWidget* parent, const QString& prompt, const QString& startFolder)
{
    // An empty `std::function` tests false, which selects the platform dialog.
    const QString chosen = replacement() ? replacement()(parent, prompt, startFolder)
                                         : QFileDialog::getExistingDirectory(parent, prompt, startFolder);
    if (chosen.isEmpty())
        return {};
    const QString canonical = QFileInfo(chosen).canonicalFilePath();
    // Falls back to the raw answer when `canonicalFilePath()` is empty, e.g. for a folder that
    // does not exist.
    return canonical.isEmpty() ? chosen : canonical;
}

void setFolderChooser(FolderChooser chooser) { replacement() = std::move(chooser); }

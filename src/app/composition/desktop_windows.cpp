/*
 * Builds the desktop program's windows and hooks the status frame, wait window and tag editor into
 * the session for as long as the object lives.
 */
#include "app/composition/desktop_windows.h"

#include "app/composition/form_catalog.h"
#include "functions/tags/gui/tageditor_launch.h"
#include "session/session.h"

namespace {
// window_ is the first member and so is built first; passing languages through this call makes
// registerAllForms run before its constructor.
LanguageStore& withFormsRegistered(LanguageStore& languages)
{
    registerAllForms();  // before the main window, whose start shows the menu form
    return languages;
}
}  // namespace

DesktopWindows::DesktopWindows(LanguageStore& languages)
    : window_(withFormsRegistered(languages)),
      statusWindow_(&window_),
      waitWindow_(&window_),
      tagEditor_(languages, &window_)
{
    session().installStatusFrame(&statusWindow_);
    session().executor.installWaitWindow(&waitWindow_);
    installTagEditorOpener([this](QWidget*, const TagEditorCall& call) { return editTagsOfFile(tagEditor_, call); });
}

DesktopWindows::~DesktopWindows()
{
    // Uninstalls in the reverse order of installation, in the destructor body and so before the
    // members are destroyed, so the session keeps no pointer to a window that is about to go.
    installTagEditorOpener({});
    session().executor.installWaitWindow(nullptr);
    session().installStatusFrame(nullptr);
}

void DesktopWindows::editTags(const QStringList& files) { editTagsOfFiles(tagEditor_, files, tagEditorCallFor({})); }

#include "app/composition/desktop_windows.h"

#include "app/composition/form_catalog.h"
#include "session/session.h"

namespace {
LanguageStore& withFormsRegistered(LanguageStore& languages)
{
    registerAllForms();  // before the main window, whose start shows the menu form
    return languages;
}
}  // namespace

DesktopWindows::DesktopWindows(LanguageStore& languages)
    : window_(withFormsRegistered(languages)),
      statusWindow_(&window_),
      waitWindow_(&window_)
{
    session().installStatusFrame(&statusWindow_);
    session().executor.installWaitWindow(&waitWindow_);
}

DesktopWindows::~DesktopWindows()
{
    session().executor.installWaitWindow(nullptr);
    session().installStatusFrame(nullptr);
}

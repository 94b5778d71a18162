#pragma once

#include "exec/gui/mca_wait_dialog.h"
#include "exec/gui/status_frame_window.h"
#include "shell/gui/main_window.h"

class LanguageStore;

// The windows of the desktop program: every form registered, the main window, and the status frame
// and the wait window installed in the current session for as long as they live.
class DesktopWindows {
public:
    explicit DesktopWindows(LanguageStore& languages);
    ~DesktopWindows();
    DesktopWindows(const DesktopWindows&) = delete;
    DesktopWindows& operator=(const DesktopWindows&) = delete;

    TMainform& mainWindow() { return window_; }

private:
    TMainform window_;
    Tstatusframe statusWindow_;
    Tmcawaitdlg waitWindow_;
};

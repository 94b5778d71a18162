#pragma once

#include "exec/gui/mca_wait_dialog.h"
#include "exec/gui/status_frame_window.h"
#include "functions/tags/gui/tageditor_window.h"
#include "shell/gui/main_window.h"

class LanguageStore;

// The windows of the desktop program: every form registered, the main window, and the status frame,
// the wait window and the tag editor installed in the current session for as long as they live.
class DesktopWindows {
public:
    explicit DesktopWindows(LanguageStore& languages);
    ~DesktopWindows();
    DesktopWindows(const DesktopWindows&) = delete;
    DesktopWindows& operator=(const DesktopWindows&) = delete;

    TMainform& mainWindow() { return window_; }
    TTageditor& tagEditor() { return tagEditor_; }
    // The tag editor on the files one after another ("veltrasond FILE...").
    void editTags(const QStringList& files);

private:
    TMainform window_;
    Tstatusframe statusWindow_;
    Tmcawaitdlg waitWindow_;
    TTageditor tagEditor_;
};

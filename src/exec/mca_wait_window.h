#pragma once

// How the executor shows that a run has ended but some workers are still finishing their row. The
// desktop program installs its "Bitte warten" window on the session's executor; headless nothing is
// shown.
class iMcaWaitWindow {
public:
    virtual ~iMcaWaitWindow() = default;
    // Both are called in the GUI thread.
    virtual void showWait() = 0;
    virtual void closeWait() = 0;
};

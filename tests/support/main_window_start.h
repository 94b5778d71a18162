#pragma once

#include "session/shell_state.h"
#include "shell/gui/main_window.h"
#include "support/hang_limit.h"

#include <QCoreApplication>
#include <QTest>

// Shows the main window and returns once its start sequence has run, so that none of it runs inside an
// event loop of the test: a timer after the first show, which ends by clearing the function flag (set
// here to see that), then the wizard's first step, which the sequence queues.
inline bool showAndAwaitStart(TMainform& window)
{
    SetFunctionActive();
    window.show();
    if (!QTest::qWaitFor([] { return !IsFunctionActive(); }, kHangLimitMs))
        return false;
    QCoreApplication::processEvents();
    return true;
}

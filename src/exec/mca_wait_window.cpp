#include "exec/mca_wait_window.h"

#include <atomic>

namespace {
std::atomic<iMcaWaitWindow*> installed{nullptr};
}

void installMcaWaitWindow(iMcaWaitWindow* window)
{
    installed = window;
}

iMcaWaitWindow* mcaWaitWindow()
{
    return installed.load();
}

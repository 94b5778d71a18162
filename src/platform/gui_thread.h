#pragma once

#include <functional>

// Worker threads never touch a window: what must happen in the GUI thread is run there through this
// dispatcher, and the worker waits for it (an exception of the call is raised again in the worker).
// In the GUI thread, or without an application object, the call runs directly. Works under
// QCoreApplication as well.
//
// The call and its completion are handed over with the standard library's locks only (the GUI thread
// is woken through an eventfd), so thread checkers see every hand-over.

// Starts the dispatcher; call it once in the GUI thread after the application object exists.
void startGuiThreadDispatcher();
bool isGuiThread();
void runInGuiThread(const std::function<void()>& call);

#pragma once

#include <functional>

// Worker threads never touch a window: what must happen in the GUI thread is run there through this
// dispatcher, and the worker waits for it. It runs the call directly when already in the GUI thread
// (or when there is no application object), and works under QCoreApplication as well.
bool isGuiThread();
void runInGuiThread(const std::function<void()>& call);

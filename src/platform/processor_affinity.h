#pragma once

// Binds the process to the first processor it may run on. Call it before any thread is started:
// threads started later inherit the binding. False when the system refused.
bool bindToFirstProcessor();

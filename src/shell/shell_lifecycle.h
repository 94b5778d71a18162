#pragma once

// Closing the program: refused while a function runs; otherwise the settings are saved and the
// working memory released.

// Logs the request; shows why when closing is refused.
bool mayCloseProgram();
// Saves the settings and frees everything; the window has stored its placement before.
void finishSession();

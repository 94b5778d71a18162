#pragma once

// Closing the program: while a function runs, the user may abort it and close once it has ended;
// otherwise the settings are saved and the working memory released.

enum class CloseQuery {
    Allowed,
    Refused,
    AfterAbort,  // the running function was asked to abort; close once it has ended
};

// Logs the request. While a function runs: asks whether to abort it and close afterwards, and on
// yes asks the status frame to abort the run.
CloseQuery mayCloseProgram();
// Saves the settings and frees everything; the window has stored its placement before.
void finishSession();

#pragma once

#include "exec/thread_data.h"

#include <functional>

// The parts every function that runs on the executor shares, so that no function repeats them.

// The first step of a row callback: false when the user aborted the run in the status frame (the row
// callback then returns false); while the user has paused it, waits.
bool mca_mayprocessrow();

// The standard PcbSynExec: logs the file and the message of the reporting slots to the status frame
// when both are set, and shows the action label when it is set.
bool mca_standardsynexec(qint32 iexec, Rthreadrundata& threadrundata);

// What a function does when its run has ended (finished or failed): save results, or start its next
// phase with mca_start.
using McaRunEnd = std::function<void(bool finished, bool failed)>;

// The standard PcbSynstat: the progress goes to the status frame (exp: pairwise remaining time). At the
// end: closeframe, the function's own end work, and then, unless that started a next phase, the action
// "Abgebrochen" after a failure, the release of the working memory ("Funktionsende") and the end of the
// function (SetFunctionInactive).
PcbSynstat mca_standardsynstat(bool exp, McaRunEnd onEnd);

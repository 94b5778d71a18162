// The executor's cost per row: 10,000,000 rows with an empty row callback on 2 workers, timed from
// the start to the final status call, beside a plain for loop calling the same callback over the same
// rows, interleaved in the same run. Prints nanoseconds per row and the ratio (goal: under 50 ns of
// overhead per row).
#include "exec/executor.h"
#include "exec/ext_critical_section.h"
#include "platform/gui_thread.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {
constexpr qint32 kRows = 10000000;
constexpr int kThreads = 2;
constexpr int kRounds = 5;

// Converts a steady_clock duration to seconds. The main loop needs this overload because it times
// with raw durations, not a lambda.
double seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }
}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    startGuiThreadDispatcher();
    // Does nothing and accepts every row; the plain loop's count check relies on this.
    const PcbExec empty = [](qint32, TExtCriticalSection&, Rthreadrundata&, bool&) { return true; };
    TExecutor executor;

    double bestExecutor = 1e9;
    double bestLoop = 1e9;
    for (int round = 0; round < kRounds; ++round) {
        QEventLoop loop;
        bool finished = false;
        const auto start = std::chrono::steady_clock::now();
        auto end = start;
        const bool started =
            executor.start({.threads = kThreads,
                            .istop = kRows,
                            .inftext = QStringLiteral("bench"),
                            .cbsynstat =
                                [&](qint32, qint32, const QString&, bool done, bool failed, const QString&) {
                                    // Intermediate status calls return at once; only the final
                                    // done or failed call stops the clock.
                                    if (!done && !failed)
                                        return;
                                    end = std::chrono::steady_clock::now();
                                    // A failure also ends the event loop, but leaves finished
                                    // false, so main returns 1.
                                    finished = done;
                                    loop.quit();
                                },
                            .cbexec = empty});
        if (!started)
            return 1;
        // Blocks until the status callback calls quit.
        loop.exec();
        if (!finished)
            return 1;
        const double executor = seconds(end - start);

        TExtCriticalSection cs(QStringLiteral("bench"));
        Rthreadrundata data;
        qint64 accepted = 0;
        const auto loopStart = std::chrono::steady_clock::now();
        // Runs rows 1 to kRows: the same number of rows as istop gives the executor.
        for (qint32 row = 1; row <= kRows; ++row) {
            bool dosynexec = false;
            accepted += empty(row, cs, data, dosynexec) ? 1 : 0;
        }
        const double plain = seconds(std::chrono::steady_clock::now() - loopStart);
        // Checking the count makes every callback result get used.
        if (accepted != kRows)
            return 1;
        std::printf("round %d: executor %.3f s (%.2f ns/row), plain loop %.3f s (%.2f ns/row)\n", round + 1, executor,
                    executor * 1e9 / kRows, plain, plain * 1e9 / kRows);
        bestExecutor = std::min(bestExecutor, executor);
        bestLoop = std::min(bestLoop, plain);
    }
    const double executorNs = bestExecutor * 1e9 / kRows;
    const double loopNs = bestLoop * 1e9 / kRows;
    std::printf(
        "best: executor %.2f ns/row on %d threads (%.2f ns of thread time per row), plain loop %.2f ns/row, "
        "ratio %.2f, overhead %.2f ns/row\n",
        executorNs, kThreads, executorNs * kThreads, loopNs, executorNs / loopNs, executorNs - loopNs);
    // Stops the executor's workers before main returns.
    executor.stopAll();
    return 0;
}

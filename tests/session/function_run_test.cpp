/*
 * Checks a function run that drives a phase on the executor and reports to the status frame. It
 * also checks how the ending of a run is recorded as its outcome.
 */
#include "session/function_run.h"

#include "exec/processing_status.h"
#include "session/session.h"
#include "support/hang_limit.h"
#include "support/scripted_notifier.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <optional>

TEST(FunctionRunTest, APhaseOnTheExecutorShowsTheFileOfItsRowAsTheLastProcessed)
{
    Session testSession;
    ScriptedNotifierScope messages;
    ProcessingStatus frame;
    testSession.installStatusFrame(&frame);
    const std::shared_ptr<FunctionRun> run = FunctionRun::begin({.atStart = {}, .atEnd = {}});
    ASSERT_TRUE(run);
    // Only one run can be active at a time, so a second begin returns no run while the first is
    // still held.
    EXPECT_FALSE(FunctionRun::begin({.atStart = {}, .atEnd = {}}));  // one function at a time
    run->showPhase("Test", "Lesen", 3);
    bool ended = false;
    // One thread runs the rows up to 3, and each row's callback succeeds. The last function maps a
    // row to the file it stands for, shown as the last file processed.
    ASSERT_TRUE(run->runPhase(
        {.threads = 1, .istop = 3, .cbexec = [](qint32, TExtCriticalSection&, Rthreadrundata&, bool&) { return true; }},
        RemainingTime::Linear, [&](bool, bool) { ended = true; },
        [](qint32 row) { return QString("/musik/lied %1.mp3").arg(row); }));
    QElapsedTimer waited;
    waited.start();
    // Events are pumped until the end callback has run and the executor is idle. The hang limit
    // bounds the wait so a stuck run fails the test instead of blocking it.
    while (!(ended && !mca_runactive()) && waited.elapsed() < kHangLimitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_TRUE(ended);
    // Only the file name of the last row, row 3, is shown, without its folder.
    EXPECT_EQ(frame.view().aktuelledatei, "lied 3.mp3");
    EXPECT_TRUE(run->ended());
    EXPECT_FALSE(IsFunctionActive());
    testSession.installStatusFrame(nullptr);
}

TEST(FunctionRunTest, TheOutcomeTellsACompletedRunFromAnAbortedAndAFailedOne)
{
    Session testSession;
    ScriptedNotifierScope messages;
    ProcessingStatus frame;
    testSession.installStatusFrame(&frame);
    EXPECT_EQ(lastRunOutcome(), RunOutcome::None);
    // Closing the frame as the user marks the run aborted. This outranks a failed end, so (true,
    // true) gives Aborted. end(true) without a user close gives Failed, and end(false) gives
    // Completed.
    const auto runAndEnd = [&](bool userAborts, std::optional<bool> aborted) {
        std::shared_ptr<FunctionRun> run = FunctionRun::begin({.atStart = {}, .atEnd = {}});
        run->showPhase("Test", "Lesen", 3);
        if (userAborts)
            frame.closedByUser();
        if (aborted)
            run->end(*aborted);
        run.reset();  // a run left without end() ends as completed
        return lastRunOutcome();
    };
    EXPECT_EQ(runAndEnd(false, false), RunOutcome::Completed);
    EXPECT_EQ(runAndEnd(false, true), RunOutcome::Failed);
    EXPECT_EQ(runAndEnd(true, true), RunOutcome::Aborted);
    EXPECT_EQ(runAndEnd(false, std::nullopt), RunOutcome::Completed);
    clearLastRunOutcome();
    EXPECT_EQ(lastRunOutcome(), RunOutcome::None);
    testSession.installStatusFrame(nullptr);
}

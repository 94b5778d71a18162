/*
 * Tests the multicore executor and the FunctionRun phases built on it. Each test starts a run over
 * rows 1 to istop with mca_start or runPhase. Worker threads call the row callback, while status
 * and synchronised callbacks arrive on the test thread, which serveUntil drives by pumping Qt
 * events. The fixture records which thread ran which row, the final status call, and what the
 * status frame and wait window were told; Gate lets a test hold workers at a chosen row. TearDown
 * checks that no run is left active and stops every worker.
 */
#include "exec/executor.h"

#include "exec/executor_signal.h"
#include "exec/ext_critical_section.h"
#include "exec/mca_wait_window.h"
#include "exec/multicore_executer.h"
#include "exec/status_frame.h"
#include "session/function_run.h"
#include "session/session.h"
#include "support/hang_limit.h"
#include "support/scripted_notifier.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

using namespace std::chrono_literals;

namespace {
// Holds threads until another thread opens it. A wait gives up after the hang limit and leaves the gate
// open, so that a fault fails the test instead of blocking it.
class Gate {
public:
    void open()
    {
        {
            std::lock_guard guard(mutex_);
            open_ = true;
        }
        opened_.notify_all();
    }
    bool wait()
    {
        std::unique_lock guard(mutex_);
        // The predicate covers an open that came before the wait, and spurious wake-ups; on
        // timeout wait returns false.
        const bool opened = opened_.wait_for(guard, std::chrono::milliseconds(kHangLimitMs), [this] { return open_; });
        // Once passed, by opening or by timeout, the gate stays open and is never reset, so every
        // later wait returns at once.
        open_ = true;
        return opened;
    }

private:
    std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = false;
};

// The status frame of the tests: records what the executor's standard callbacks tell it.
class RecordingStatusFrame : public iStatusFrame {
public:
    void showframe(const QString&, StatusLog) override {}
    void setaktion(const QString& aktion) override { actions << aktion; }
    void addlog(const QString& datei, const QString& meldung) override { log << datei + " | " + meldung; }
    bool pos(const StatusPosition& position) override
    {
        positions.emplace_back(position.akt, position.max);
        return true;
    }
    bool checkpaused() const override { return paused; }
    bool checkabbruch() const override { return aborted; }
    void closeframe() override { ++closes; }

    // Atomic because worker threads and the test thread both touch them; in the abort test a
    // worker sets aborted.
    std::atomic<bool> paused{false};
    std::atomic<bool> aborted{false};
    QStringList actions;
    QStringList log;
    std::vector<std::pair<qint32, qint32>> positions;
    int closes = 0;
};

class RecordingWaitWindow : public iMcaWaitWindow {
public:
    explicit RecordingWaitWindow(QStringList& events) : events_(events) {}
    void showWait() override
    {
        events_ << "zeigen";
        // showWait runs on the test thread; opening the gate here frees the workers that wait on
        // shown.
        shown.open();
    }
    void closeWait() override { events_ << "schließen"; }

    Gate shown;  // the run has ended and asked its workers to stop

private:
    QStringList& events_;
};

// A snapshot of the final status call. rowsInWork shows how many workers were still inside a row
// at that moment.
struct FinalCall {
    qint32 akt;
    qint32 max;
    bool finished;
    bool failed;
    int rowsInWork;
};

struct Helper {
    // Counted across all workers, which build Helpers on their own threads.
    static inline std::atomic<int> made{0};
    static inline std::atomic<int> freed{0};
    Helper() { ++made; }
    ~Helper() { ++freed; }
};

struct ExecutorTest : ::testing::Test {
    Session testSession;
    RecordingStatusFrame frame;
    QStringList events;  // GUI-thread events in order
    std::mutex lock;
    std::map<std::thread::id, std::vector<qint32>> rowsByThread;
    std::atomic<int> rowsDone{0};
    std::atomic<int> rowsInWork{0};
    std::vector<FinalCall> finals;
    int progressCalls = 0;

    void SetUp() override { testSession.installStatusFrame(&frame); }
    void TearDown() override
    {
        EXPECT_FALSE(mca_runactive());
        mca_stopall();
        testSession.installStatusFrame(nullptr);
    }

    PcbSynstat recordStatus()
    {
        // Only the final report, finished or failed, is recorded, together with the rows still in
        // work and an "Ende" event; every other call just counts as progress.
        return [this](qint32 akt, qint32 max, const QString&, bool finished, bool failed, const QString&) {
            if (!finished && !failed) {
                ++progressCalls;
                return;
            }
            finals.push_back({akt, max, finished, failed, rowsInWork.load()});
            events << "Ende";
        };
    }
    // A row callback that records which thread ran which row, then does the given work.
    PcbExec recordRows(std::function<bool(qint32 iexec, Rthreadrundata& data, bool& dosynexec)> work = {})
    {
        return [this, work](qint32 iexec, TExtCriticalSection&, Rthreadrundata& data, bool& dosynexec) {
            // rowsInWork rises before the work and falls after it, so a nonzero value means some
            // worker is inside a row. A row whose work throws never reaches rowsDone or the
            // decrement.
            ++rowsInWork;
            {
                // Workers run concurrently, so the map is guarded by the fixture's mutex.
                std::lock_guard guard(lock);
                rowsByThread[std::this_thread::get_id()].push_back(iexec);
            }
            const bool ok = work ? work(iexec, data, dosynexec) : true;
            ++rowsDone;
            --rowsInWork;
            return ok;
        };
    }
    bool start(int threads, qint32 istop, PcbExec exec, PcbSynstat status = {}, PcbSynExec synexec = {},
               const Rthreadinitdata& init = {})
    {
        // istart is always 1, so a run covers rows 1 to istop. Without a status callback the
        // recording one is used.
        return mca_start({.threads = threads,
                          .initdata = init,
                          .istart = 1,
                          .istop = istop,
                          .inftext = "Test",
                          .cbsynstat = status ? status : recordStatus(),
                          .cbsynexec = synexec,
                          .cbexec = exec});
    }
    // Serves the GUI-thread calls of the run until the condition holds (or 30 s passed).
    template <typename Condition>
    void serveUntil(Condition condition)
    {
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        // The run's callbacks for this thread only happen while events are processed here.
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(1ms);
        }
        // On timeout the assertion returns from this helper only; the test goes on as failed.
        ASSERT_TRUE(condition()) << "timed out";
    }
    void waitForEnd()
    {
        // The final report alone is not enough; the test also waits until no run is active, since
        // a start during a run is refused.
        serveUntil([&] { return !finals.empty() && !mca_runactive(); });
    }
    // The row callback of a function: aborts with the status frame, waits while it is paused.
    static PcbExec guarded(PcbExec exec)
    {
        return [exec](qint32 iexec, TExtCriticalSection& cs, Rthreadrundata& data, bool& dosynexec) {
            // The && lets the row's own work run only when mayProcessRow allows it.
            return FunctionRun::mayProcessRow() && exec(iexec, cs, data, dosynexec);
        };
    }
    std::set<std::thread::id> workerThreads() const
    {
        std::set<std::thread::id> result;
        for (const auto& [thread, rows] : rowsByThread)
            result.insert(thread);
        return result;
    }
    std::set<std::vector<qint32>> rowsPerWorker()
    {
        std::set<std::vector<qint32>> result;
        // A set of row lists compares how rows were dealt out without caring which thread got
        // which list.
        for (const auto& [thread, rows] : rowsByThread)
            result.insert(rows);
        return result;
    }
};
}  // namespace

TEST_F(ExecutorTest, RowsAreInterleavedOverTheWorkers)
{
    const struct {
        int threads;
        qint32 rows;
        std::set<std::vector<qint32>> expected;
    } cases[] = {
        {8, 3, {{1, 2, 3}}},  // fewer rows than threads: one worker
        {4, 10, {{1, 5, 9}, {2, 6, 10}, {3, 7}, {4, 8}}},
        {1, 4, {{1, 2, 3, 4}}},
    };
    for (const auto& c : cases) {
        rowsByThread.clear();
        finals.clear();
        ASSERT_TRUE(start(c.threads, c.rows, recordRows()));
        waitForEnd();
        // Rows are dealt round-robin. With 4 threads and 10 rows, row r goes to worker (r - 1) mod
        // 4, which gives 1, 5 and 9 to the first worker.
        EXPECT_EQ(rowsPerWorker(), c.expected) << c.threads << " threads, " << c.rows << " rows";
        ASSERT_EQ(finals.size(), 1u);
        EXPECT_TRUE(finals[0].finished);
        EXPECT_FALSE(finals[0].failed);
        EXPECT_EQ(finals[0].akt, c.rows);  // every worker ends at the last row
        EXPECT_EQ(finals[0].max, c.rows);
    }
}

TEST_F(ExecutorTest, ThreadCountDefaultsToTheProcessorsAndStopsAt128)
{
    for (const auto& [threads, workers] :
         {std::pair{0, mca_processorcount()}, std::pair{-3, mca_processorcount()}, std::pair{500, 128}}) {
        rowsByThread.clear();
        finals.clear();
        ASSERT_TRUE(start(threads, 1000, recordRows()));
        waitForEnd();
        EXPECT_EQ(rowsByThread.size(), static_cast<std::size_t>(workers)) << threads;
        // exchange reads the count and resets it for the next case.
        EXPECT_EQ(rowsDone.exchange(0), 1000);
    }
}

TEST_F(ExecutorTest, EmptyRangeFinishesAtOnce)
{
    // istop 0 with istart 1 is an empty range: the run finishes with akt and max at 0 and runs no
    // row.
    ASSERT_TRUE(start(4, 0, recordRows()));
    waitForEnd();
    ASSERT_EQ(finals.size(), 1u);
    EXPECT_TRUE(finals[0].finished);
    EXPECT_EQ(finals[0].akt, 0);
    EXPECT_EQ(finals[0].max, 0);
    EXPECT_EQ(rowsDone, 0);
}

TEST_F(ExecutorTest, AFailedRowStopsEveryWorkerAfterItsCurrentRowAndEndsOnce)
{
    // Row 5 fails. The rows after it are held until the run has asked its workers to stop (the wait
    // window shows then), so the other workers are inside a row when asked and must end with it.
    RecordingWaitWindow window(events);
    testSession.executor.installWaitWindow(&window);
    ASSERT_TRUE(start(4, 1000, recordRows([&](qint32 iexec, Rthreadrundata&, bool&) {
                          if (iexec > 5)
                              window.shown.wait();
                          return iexec != 5;
                      })));
    waitForEnd();
    ASSERT_EQ(finals.size(), 1u);
    EXPECT_TRUE(finals[0].failed);
    EXPECT_FALSE(finals[0].finished);
    EXPECT_EQ(finals[0].rowsInWork, 0);  // the last report comes after every worker has stopped
    const int done = rowsDone;
    EXPECT_LE(done, 8);         // rows 1 to 5 and at most one held row of each other worker
    mca_stopall();              // joins the workers: whatever they did after the end is done now
    EXPECT_EQ(rowsDone, done);  // nothing runs after the end
    EXPECT_EQ(finals.size(), 1u);
}

TEST_F(ExecutorTest, WaitWindowShowsOnlyWhileAWorkerIsStillBusy)
{
    RecordingWaitWindow window(events);
    testSession.executor.installWaitWindow(&window);
    // Row 1 fails while the other worker is inside row 2, which lasts until the wait window shows.
    Gate secondBusy;
    ASSERT_TRUE(start(2, 10, recordRows([&](qint32 iexec, Rthreadrundata&, bool&) {
                          if (iexec == 2) {
                              secondBusy.open();
                              window.shown.wait();
                          }
                          // Row 1 waits until row 2 has begun, so its failure meets a busy worker.
                          if (iexec == 1)
                              secondBusy.wait();
                          return iexec != 1;
                      })));
    waitForEnd();
    // The wait window shows while row 2 is still busy, and closes before the final report.
    EXPECT_EQ(events, QStringList({"zeigen", "schließen", "Ende"}));

    events.clear();
    finals.clear();
    ASSERT_TRUE(start(2, 10, recordRows()));
    waitForEnd();
    // A run that ends with no worker busy never shows the wait window.
    EXPECT_EQ(events, QStringList({"Ende"}));
}

TEST_F(ExecutorTest, StartDuringARunIsRefusedAndChangesNothing)
{
    Gate release;
    ASSERT_TRUE(start(2, 4, recordRows([&](qint32, Rthreadrundata&, bool&) {
                          release.wait();
                          return true;
                      })));
    std::atomic<int> otherRows{0};
    bool otherStatus = false;
    // Refused while the first run holds its workers; neither of its callbacks is ever called.
    EXPECT_FALSE(
        mca_start({.threads = 1,
                   .istop = 50,
                   .inftext = "Zweiter",
                   .cbsynstat = [&](qint32, qint32, const QString&, bool, bool, const QString&) { otherStatus = true; },
                   .cbexec = [&](qint32, TExtCriticalSection&, Rthreadrundata&, bool&) { return ++otherRows > 0; }}));
    release.open();
    waitForEnd();
    EXPECT_EQ(otherRows, 0);
    EXPECT_FALSE(otherStatus);
    ASSERT_EQ(finals.size(), 1u);
    EXPECT_TRUE(finals[0].finished);
    // The first run is unharmed: all 4 rows are done and max is still 4.
    EXPECT_EQ(finals[0].max, 4);
    EXPECT_EQ(rowsDone, 4);
}

TEST_F(ExecutorTest, PauseHoldsTheWorkersWhileProgressIsReported)
{
    frame.paused = true;
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(start(2, 10, guarded(recordRows())));
    // Reports keep coming while paused, although no row is processed.
    serveUntil([&] { return progressCalls >= 5; });
    EXPECT_EQ(rowsDone, 0);
    // About ten reports a second. A loaded machine only spaces them further apart, so more than one per
    // 50 ms means the monitor does not wait between them.
    EXPECT_LE(progressCalls, (std::chrono::steady_clock::now() - started) / 50ms + 1);
    frame.paused = false;
    waitForEnd();
    EXPECT_EQ(rowsDone, 10);
    EXPECT_TRUE(finals[0].finished);
}

TEST_F(ExecutorTest, AbortInTheStatusFrameFailsTheRunAndEndsTheFunction)
{
    // A function run with no start or end hooks; runPhase reports the end of the phase through its
    // last argument.
    const std::shared_ptr<FunctionRun> run = FunctionRun::begin({.atStart = {}, .atEnd = {}});
    std::vector<std::pair<bool, bool>> ends;
    ASSERT_TRUE(run->runPhase(
        {.threads = 3, .istop = 1000, .cbexec = guarded(recordRows([&](qint32 iexec, Rthreadrundata&, bool&) {
                                          // From row 20 on, a worker sets the frame's abort, and
                                          // guarded then lets no further row work run.
                                          if (iexec >= 20)
                                              frame.aborted = true;
                                          return true;
                                      }))},
        RemainingTime::Linear, [&](bool finished, bool failed) { ends.emplace_back(finished, failed); }));
    serveUntil([&] { return !ends.empty() && !mca_runactive(); });
    // An abort ends the phase once, as not finished and failed.
    EXPECT_EQ(ends, (std::vector<std::pair<bool, bool>>{{false, true}}));
    EXPECT_LE(rowsDone, 22);  // rows 1 to 19, and the first row from 20 on of each worker, which aborts
    EXPECT_FALSE(frame.positions.empty());
    EXPECT_EQ(frame.closes, 1);
    // The frame is closed once and shows "Abgebrochen" as its action.
    EXPECT_EQ(frame.actions, QStringList({"Abgebrochen"}));
    EXPECT_FALSE(IsFunctionActive());
}

TEST_F(ExecutorTest, ReportsAreLoggedOnceAndAnEscapingExceptionFailsTheRunCleanly)
{
    ASSERT_TRUE(start(1, 10, recordRows([](qint32 iexec, Rthreadrundata& data, bool& dosynexec) {
                          if (iexec == 1) {
                              data.strpar[slotDatei] = "/musik/a.mp3";
                              data.strpar[slotMeldung] = "Tag defekt";
                              dosynexec = true;
                          }
                          if (iexec == 2) {
                              data.strpar[slotAktionsbezeichnung] = "Vergleiche";
                              dosynexec = true;
                          }
                          if (iexec == 3)
                              throw std::runtime_error("kaputt");
                          return true;
                      }),
                      {}, FunctionRun::logReports));
    waitForEnd();
    // slotDatei and slotMeldung become one log line "file | message"; the thrown exception is
    // logged under its row number with its text.
    EXPECT_EQ(frame.log, QStringList({"/musik/a.mp3 | Tag defekt", "Zeile 3 | kaputt"}));
    // slotAktionsbezeichnung sets the frame's action.
    EXPECT_EQ(frame.actions, QStringList({"Vergleiche"}));
    ASSERT_EQ(finals.size(), 1u);
    EXPECT_TRUE(finals[0].failed);
    // One worker runs the rows in order: rows 1 and 2 finish, row 3 throws before it is counted,
    // and no row after it runs.
    EXPECT_EQ(rowsDone, 2);
}

TEST_F(ExecutorTest, WorkersKeepTheirHelpersForOneRunAndServeLaterRuns)
{
    Rthreadinitdata init;
    init.intpar[0] = 0x100000005;  // the workers see the low 32 bits
    init.strpar[3] = "Text";
    std::atomic<int> wrongData{0};
    const auto work = [&](qint32, Rthreadrundata& data, bool&) {
        // The first get in a worker builds a Helper; later rows of that worker in the same run
        // build none.
        data.Objects.get<Helper>();
        if (data.intpar[0] != 5 || data.strpar[3] != "Text")
            ++wrongData;
        return true;
    };
    Helper::made = 0;
    Helper::freed = 0;
    ASSERT_TRUE(start(2, 20, recordRows(work), {}, {}, init));
    waitForEnd();
    // One Helper per worker, both freed by the end of the run.
    EXPECT_EQ(Helper::made, 2);
    EXPECT_EQ(Helper::freed, 2);
    const std::set<std::thread::id> firstRun = workerThreads();

    rowsByThread.clear();
    finals.clear();
    ASSERT_TRUE(start(2, 20, recordRows(work), {}, {}, init));
    waitForEnd();
    // A second run builds new Helpers but runs on the same two threads.
    EXPECT_EQ(Helper::made, 4);
    EXPECT_EQ(workerThreads(), firstRun);
    EXPECT_EQ(wrongData, 0);
}

TEST_F(ExecutorTest, TheFinalReportOfAPhaseStartsTheNextPhase)
{
    const std::shared_ptr<FunctionRun> run = FunctionRun::begin({.atStart = {}, .atEnd = {}});
    bool secondStarted = false;
    bool activeAtSecondEnd = false;
    std::vector<std::pair<bool, bool>> ends;
    const FunctionRun::PhaseEnd second = [&](bool finished, bool failed) {
        ends.emplace_back(finished, failed);
        activeAtSecondEnd = IsFunctionActive();
    };
    const FunctionRun::PhaseEnd first = [&](bool finished, bool failed) {
        ends.emplace_back(finished, failed);
        // Phase 2 is started from inside phase 1's end callback.
        secondStarted = run->runPhase({.threads = 2, .istop = 6, .inftext = "Phase 2", .cbexec = recordRows()},
                                      RemainingTime::Linear, second);
    };
    ASSERT_TRUE(run->runPhase({.threads = 2, .istop = 4, .inftext = "Phase 1", .cbexec = recordRows()},
                              RemainingTime::Linear, first));
    serveUntil([&] { return ends.size() == 2 && !mca_runactive(); });
    EXPECT_TRUE(secondStarted);
    EXPECT_EQ(ends, (std::vector<std::pair<bool, bool>>{{true, false}, {true, false}}));
    EXPECT_TRUE(activeAtSecondEnd);  // the function stays active between its phases
    EXPECT_FALSE(IsFunctionActive());
    // 4 rows of phase 1 and 6 of phase 2.
    EXPECT_EQ(rowsDone, 10);
    // The frame closes once per phase; its last position is phase 2's 6 of 6.
    EXPECT_EQ(frame.closes, 2);
    EXPECT_EQ(frame.positions.back(), std::make_pair(6, 6));
}

TEST_F(ExecutorTest, AFailingEndWorkStillEndsTheFunction)
{
    const std::shared_ptr<FunctionRun> run = FunctionRun::begin({.atStart = {}, .atEnd = {}});
    bool endCalled = false;
    ASSERT_TRUE(
        run->runPhase({.threads = 2, .istop = 4, .cbexec = recordRows()}, RemainingTime::Linear, [&](bool, bool) {
            endCalled = true;
            // An exception escaping the end callback still ends the function, and the frame shows
            // "Abgebrochen".
            throw std::runtime_error("Speichern fehlgeschlagen");
        }));
    serveUntil([&] { return endCalled && !mca_runactive(); });
    EXPECT_FALSE(IsFunctionActive());
    EXPECT_EQ(frame.actions, QStringList({"Abgebrochen"}));
}

TEST(Tmulticoreexecuter, SetupIsRefusedWhileTheWorkerRuns)
{
    ScriptedNotifierScope messages;
    ExecutorSignal signal;
    TExtCriticalSection cs("Test");
    Gate release;
    Tmulticoreexecuter worker(signal, cs);
    // Set up with 7 as both first arguments; after its run, iexec() reports 7.
    ASSERT_TRUE(worker.setup(
        7, 7, {},
        [&](qint32, TExtCriticalSection&, Rthreadrundata&, bool&) {
            release.wait();
            return true;
        },
        {}, 1));
    // setStatus(mcaRun) sets the worker going; from then on setup refuses and warns.
    worker.setStatus(mcaRun);
    messages->expect(MessageKind::Warning, "Tmulticoreexecuter.setup() Funktion nicht im Status Run möglich");
    EXPECT_FALSE(worker.setup(1, 2, {}, {}, {}, 1));
    release.open();
    {
        std::unique_lock guard(signal.mutex);  // the worker wakes this when its run ends
        // The predicate rechecks the status, so a finish signalled before the wait is not missed;
        // the hang limit bounds the wait.
        signal.changed.wait_for(guard, std::chrono::milliseconds(kHangLimitMs),
                                [&] { return worker.status() == mcaFinished; });
    }
    EXPECT_EQ(worker.status(), mcaFinished);
    EXPECT_EQ(worker.iexec(), 7);
}

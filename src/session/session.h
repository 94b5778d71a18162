#pragma once

#include "collection/file_collection.h"
#include "exec/executor.h"
#include "exec/headless_status_frame.h"
#include "exec/thread_data.h"
#include "session/global_tables.h"
#include "session/shell_state.h"

#include <atomic>
#include <mutex>

// Everything the program keeps while it runs: the shell state and settings, the global tables, the
// file list with its composition, the status frame, the executor, and the options and remembered
// values of every function and window. The desktop program and the command line make one at start,
// every test one of its own; it is the current session from its construction to its end (one at a
// time).
class Session {
public:
    Session();
    ~Session();  // stops the executor's threads before anything they use goes
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    ShellState shell;
    GlobalTables tables;
    FileCollection collection{tables.ar_Dateien};

    // The status frame: the window the desktop program installed, otherwise a headless one.
    iStatusFrame& statusframe();
    // Not owned; nullptr puts the headless frame back.
    void installStatusFrame(iStatusFrame* frame) { installedFrame_ = frame; }

    // The state of one function or window kept for the whole session (its options, made with their
    // defaults on first use, remembered folders, indexes). Any thread.
    template <typename T>
    T& state()
    {
        std::lock_guard guard(stateLock_);
        return states_.get<T>();
    }

private:
    HeadlessStatusFrame headlessFrame_;
    std::atomic<iStatusFrame*> installedFrame_{nullptr};
    std::mutex stateLock_;
    TObjectList states_;

public:
    TExecutor executor;
};

// The current session; a program error (abort) when there is none.
Session& session();

// The names every part of the program uses for the session's parts.
inline ShellState& shell() { return session().shell; }
inline GlobalTables& tables() { return session().tables; }
inline iStatusFrame& statusframe() { return session().statusframe(); }

// The executor's operations on the session's executor.
bool mca_start(McaRun run);
bool mca_runactive();
void mca_stopall();

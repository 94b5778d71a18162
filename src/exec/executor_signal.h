#pragma once

#include <condition_variable>
#include <mutex>

// The one lock and wake-up of the executor's threads: a run start wakes the idle workers and the
// monitor, a worker that stops wakes the monitor, the program end wakes everyone. Setup data of the
// workers and the monitor, and the pool's slots, change only under this lock.
struct ExecutorSignal {
    std::mutex mutex;
    std::condition_variable changed;

    void notify()
    {
        std::lock_guard guard(mutex);
        changed.notify_all();
    }
};

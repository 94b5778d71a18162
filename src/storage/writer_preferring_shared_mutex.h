#pragma once

#include <pthread.h>

// A shared mutex (usable with std::shared_lock and std::unique_lock) that lets a waiting writer in
// before further readers. With the default reader preference of std::shared_mutex on glibc,
// worker threads that read a table in a loop can hold off a thread that appends rows for seconds.
// Not recursive: a thread must not take it again, shared or not, while it holds it.
class TWriterPreferringSharedMutex {
public:
    TWriterPreferringSharedMutex();
    ~TWriterPreferringSharedMutex();
    TWriterPreferringSharedMutex(const TWriterPreferringSharedMutex&) = delete;
    TWriterPreferringSharedMutex& operator=(const TWriterPreferringSharedMutex&) = delete;

    void lock();
    bool try_lock();
    void unlock();
    void lock_shared();
    bool try_lock_shared();
    void unlock_shared();

private:
    pthread_rwlock_t flock;
};

/*
 * Wraps a pthread read-write lock created with the writer-preferring, non-recursive kind. Locking
 * failures raise std::system_error, the try functions return false when the lock is busy, and
 * unlock ignores its result.
 */
#include "storage/writer_preferring_shared_mutex.h"

#include <cerrno>
#include <system_error>

namespace {
void check(int result)
{
    if (result != 0)
        throw std::system_error(result, std::generic_category(), "pthread_rwlock");
}
}  // namespace

TWriterPreferringSharedMutex::TWriterPreferringSharedMutex()
{
    pthread_rwlockattr_t attributes;
    check(pthread_rwlockattr_init(&attributes));
    // This is a glibc extension, and its return value is not checked.
    pthread_rwlockattr_setkind_np(&attributes, PTHREAD_RWLOCK_PREFER_WRITER_NONRECURSIVE_NP);
    const int result = pthread_rwlock_init(&flock, &attributes);
    // The attributes are destroyed before the result is checked, so they are released even when
    // init failed.
    pthread_rwlockattr_destroy(&attributes);
    check(result);
}

TWriterPreferringSharedMutex::~TWriterPreferringSharedMutex() { pthread_rwlock_destroy(&flock); }

void TWriterPreferringSharedMutex::lock() { check(pthread_rwlock_wrlock(&flock)); }
bool TWriterPreferringSharedMutex::try_lock() { return pthread_rwlock_trywrlock(&flock) == 0; }
void TWriterPreferringSharedMutex::unlock() { pthread_rwlock_unlock(&flock); }

void TWriterPreferringSharedMutex::lock_shared()
{
    int result;
    // EAGAIN means the maximum number of read locks is held. The loop retries at once, without
    // sleeping.
    while ((result = pthread_rwlock_rdlock(&flock)) == EAGAIN) {
        // the maximum number of readers is reached: wait for one to leave
    }
    check(result);
}

bool TWriterPreferringSharedMutex::try_lock_shared() { return pthread_rwlock_tryrdlock(&flock) == 0; }
void TWriterPreferringSharedMutex::unlock_shared() { pthread_rwlock_unlock(&flock); }

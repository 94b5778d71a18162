#include "collection/directory_read_ahead.h"

#include <algorithm>
#include <exception>
#include <pthread.h>
#include <sys/vfs.h>
#include <system_error>

namespace {
// Listings read but not handed out yet, at most: enough to keep the workers busy while the
// consumer handles a large directory, few enough to bound the memory.
constexpr std::size_t kWindow = 64;
constexpr int kMaxWorkers = 8;
}  // namespace

TDirListing readDirListing(std::string path, const std::atomic<bool>& cancel)
{
    // Nothing may escape: workers run this on threads of their own.
    TDirListing listing;
    listing.path = std::move(path);
    try {
        TDirStream stream(listing.path);
        listing.opened = stream.isOpen();
        if (!listing.opened) {
            listing.error = stream.error();
            return listing;
        }
        std::string_view name;
        TDirStream::Kind kind;
        while (!cancel.load(std::memory_order_relaxed) && stream.next(name, kind)) {
            listing.names.append(name);
            listing.ends.push_back(listing.names.size());
            listing.kinds.push_back(kind);
        }
        listing.error = stream.error();
    } catch (const std::exception& e) {
        // A failed read, with the complete entries before it (entries and ends may disagree after a
        // failed allocation).
        listing.opened = true;
        const std::size_t complete = std::min(listing.ends.size(), listing.kinds.size());
        listing.ends.resize(complete);
        listing.kinds.resize(complete);
        listing.names.resize(complete == 0 ? 0 : listing.ends.back());
        listing.failure = e.what();
    }
    return listing;
}

TDirectoryReadAhead::TDirectoryReadAhead(int workers, const std::atomic<bool>& cancel) : cancel_(cancel)
{
    try {
        for (int i = 0; i < workers; ++i)
            workers_.emplace_back([this] { work(); });
    } catch (const std::system_error&) {
        // Fewer threads than asked for: the consumer reads what no worker takes.
    }
}

TDirectoryReadAhead::~TDirectoryReadAhead()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    workAvailable_.notify_all();
    for (std::thread& worker : workers_)
        worker.join();
}

int TDirectoryReadAhead::workersFor(const std::string& start)
{
    // Network file systems answer each directory after a round trip: many reads in flight pay
    // whatever the cores. Locally one worker per core (measured: fewer leave the kernel's part of
    // reading idle while the consumer sorts the listings in).
    static constexpr unsigned long kNetworkFileSystems[] = {
        0x6969,      // NFS
        0x517B,      // SMB
        0xFF534D42,  // CIFS
        0xFE534D42,  // SMB2
        0x65735546,  // FUSE (sshfs and other mounts in user space)
    };
    struct statfs fs {};
    if (::statfs(start.c_str(), &fs) == 0
        && std::find(std::begin(kNetworkFileSystems), std::end(kNetworkFileSystems),
                     static_cast<unsigned long>(fs.f_type))
            != std::end(kNetworkFileSystems))
        return kMaxWorkers;
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMaxWorkers);
}

void TDirectoryReadAhead::add(std::vector<std::string>&& paths)
{
    if (paths.empty())
        return;
    {
        std::lock_guard lock(mutex_);
        for (std::string& path : paths)
            slots_.push_back(Slot{std::move(path), State::Waiting, {}});
    }
    workAvailable_.notify_all();
}

bool TDirectoryReadAhead::hasNext() const
{
    std::lock_guard lock(mutex_);
    return !slots_.empty();
}

bool TDirectoryReadAhead::claimable() const
{
    return !cancel_.load(std::memory_order_relaxed) && nextClaim_ < firstSlot_ + slots_.size()
        && nextClaim_ < firstSlot_ + kWindow;
}

void TDirectoryReadAhead::readNextClaim(std::unique_lock<std::mutex>& lock)
{
    const std::size_t index = nextClaim_++;
    Slot* slot = &slots_[index - firstSlot_];  // deque elements stay put while others come and go
    slot->state = State::Reading;
    std::string path = std::move(slot->path);  // no allocation: a worker must not throw
    lock.unlock();
    TDirListing listing = readDirListing(std::move(path), cancel_);
    lock.lock();
    slot->listing = std::move(listing);
    slot->state = State::Ready;
    if (index == firstSlot_)
        listingReady_.notify_one();
}

TDirListing TDirectoryReadAhead::next()
{
    std::unique_lock lock(mutex_);
    // While the front is not ready, read what no worker has started on instead of waiting idle.
    // The front itself is read even after a cancel (which ends the read at once), so this never
    // waits for a listing nobody reads.
    while (slots_.front().state != State::Ready) {
        if (slots_.front().state == State::Waiting || claimable())
            readNextClaim(lock);
        else
            listingReady_.wait(lock);
    }
    TDirListing listing = std::move(slots_.front().listing);
    slots_.pop_front();
    ++firstSlot_;
    // Idle workers wake once half the window is free again, not for every listing taken: one wake-up
    // per listing would cost more than reading it.
    const bool wake = nextClaim_ == firstSlot_ + kWindow / 2;
    lock.unlock();
    if (wake)
        workAvailable_.notify_all();
    return listing;
}

void TDirectoryReadAhead::work()
{
    ::pthread_setname_np(::pthread_self(), "dir-read-ahead");
    std::unique_lock lock(mutex_);
    for (;;) {
        workAvailable_.wait(lock, [&] { return stopping_ || claimable(); });
        if (stopping_)
            return;
        readNextClaim(lock);
    }
}

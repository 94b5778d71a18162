#pragma once

#include "collection/dir_stream.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// The entries of one directory, read in one go.
struct TDirListing {
    std::string path;
    bool opened = false;
    int error = 0;                  // errno of the failed open, or of a failed read after the entries
    std::string failure;            // what() of an exception while reading; the entries before it are kept
    std::string names;              // the names one after the other
    std::vector<std::size_t> ends;  // where each name ends in `names`
    std::vector<TDirStream::Kind> kinds;

    std::size_t size() const { return ends.size(); }
    std::string_view name(std::size_t i) const
    {
        const std::size_t begin = i == 0 ? 0 : ends[i - 1];
        return std::string_view(names).substr(begin, ends[i] - begin);
    }
};

// Reads a directory; stops early when cancel is set.
TDirListing readDirListing(std::string path, const std::atomic<bool>& cancel);

// Reads directories on worker threads ahead of the thread that consumes them, so that the file
// system works on several directories at once (which pays on two cores and more, and on network
// drives with their latency), while the listings are handed out strictly in the order the
// directories were added. While the next listing is not ready, the consumer reads directories
// itself rather than wait idle; with no workers at all this is a plain sequential walk. At most
// a window of listings is read ahead, which bounds the memory on huge trees.
class TDirectoryReadAhead {
public:
    TDirectoryReadAhead(int workers, const std::atomic<bool>& cancel);
    ~TDirectoryReadAhead();
    TDirectoryReadAhead(const TDirectoryReadAhead&) = delete;
    TDirectoryReadAhead& operator=(const TDirectoryReadAhead&) = delete;

    void add(std::vector<std::string>&& paths);
    bool hasNext() const;
    // The listing of the earliest added directory not handed out yet; hasNext() must be true.
    TDirListing next();

    // The workers for a scan of the tree at start: one per core, or 8 on a network file system.
    static int workersFor(const std::string& start);

private:
    enum class State { Waiting, Reading, Ready };
    struct Slot {
        std::string path;
        State state = State::Waiting;
        TDirListing listing;
    };

    void work();
    bool claimable() const;
    // Reads the directory of the next claim with the lock released; claims go in index order.
    void readNextClaim(std::unique_lock<std::mutex>& lock);

    const std::atomic<bool>& cancel_;
    mutable std::mutex mutex_;
    std::condition_variable workAvailable_;
    std::condition_variable listingReady_;
    std::deque<Slot> slots_;     // from the next one to hand out on
    std::size_t firstSlot_ = 0;  // the number of listings handed out: slots_.front()'s index
    std::size_t nextClaim_ = 0;  // the index of the next directory to read; claims go in order
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

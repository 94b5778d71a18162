/*
 * Sorts byte ranges of one length into classes of identical content. A queue holds candidate
 * groups together with the offset they have reached. Each round reads the next piece of every
 * member, splits the members by the content of that piece, and queues again every kind with at
 * least two members at the next offset. A group that reaches the end is a class. Members stay as
 * input indices until the end and are then turned into the caller's row numbers.
 */
#include "functions/duplicates/identical_ranges.h"

#include <QByteArray>
#include <QFile>
#include <QHash>

#include <algorithm>
#include <cerrno>
#include <deque>
#include <fcntl.h>
#include <unistd.h>

namespace {
// Pieces grow: most files of equal size differ in their first bytes already, and files that are
// still equal after those are read in large pieces.
constexpr qint64 firstPiece = 4 * 1024;
constexpr qint64 largestPiece = 1024 * 1024;

// Example: offset 0 gives 4096 bytes, offset 4096 gives 65536, and offset 65536 gives 1 MiB. After
// that the piece stays at 1 MiB.
qint64 pieceAfter(qint64 offset) { return offset == 0 ? firstPiece : std::min(largestPiece, offset * 16); }

// Opens the file for each piece and reads at range.start + offset, retrying a read interrupted by
// a signal. It returns false when the file cannot be opened, when a read fails, or when the read
// stops short at the file's end.
bool readPiece(const ByteRange& range, qint64 offset, qint64 length, QByteArray& into)
{
    into.resize(length);
    const int fd = ::open(QFile::encodeName(range.path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    qint64 done = 0;
    while (done < length) {
        const ssize_t got =
            ::pread(fd, into.data() + done, static_cast<size_t>(length - done), range.start + offset + done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += got;
    }
    ::close(fd);
    return done == length;
}

// A quick fingerprint to sort pieces into candidates of one kind; the bytes themselves decide.
size_t sampleHash(const QByteArray& piece)
{
    constexpr qsizetype sample = 64;
    const QByteArrayView view(piece);
    // Short pieces are hashed whole. Longer ones are hashed from their first and last 64 bytes and
    // their size, which is cheap, and a collision only costs one byte comparison.
    if (view.size() <= 2 * sample)
        return qHash(view);
    return qHash(view.first(sample)) ^ (qHash(view.last(sample)) * 31) ^ qHash(view.size());
}

struct Pending {
    std::vector<int> members;  // indices into the input
    qint64 offset = 0;
};
}  // namespace

std::vector<std::vector<int>> identicalRanges(const std::vector<ByteRange>& ranges)
{
    std::vector<std::vector<int>> classes;
    if (ranges.size() < 2)
        return classes;
    std::deque<Pending> work;
    Pending all;
    for (size_t i = 0; i < ranges.size(); ++i)
        all.members.push_back(static_cast<int>(i));
    work.push_back(std::move(all));
    // Every range is read with the first range's length.
    const qint64 length = ranges.front().length;
    QByteArray piece;
    while (!work.empty()) {
        Pending group = std::move(work.front());
        work.pop_front();
        // With a length of 0, the whole input becomes one class straight away.
        if (group.offset >= length) {
            classes.push_back(std::move(group.members));
            continue;
        }
        const qint64 size = std::min(length - group.offset, pieceAfter(group.offset));
        // Split by content: the first range of each kind keeps its piece, the others compare to it.
        std::vector<std::pair<QByteArray, std::vector<int>>> kinds;
        QMultiHash<size_t, size_t> kindsByHash;
        for (int member : group.members) {
            if (!readPiece(ranges[static_cast<size_t>(member)], group.offset, size, piece))
                continue;
            const size_t hash = sampleHash(piece);
            bool placed = false;
            for (auto it = kindsByHash.constFind(hash); it != kindsByHash.cend() && it.key() == hash; ++it) {
                // Equal hashes only nominate a kind; the full byte comparison decides.
                if (kinds[*it].first == piece) {
                    kinds[*it].second.push_back(member);
                    placed = true;
                    break;
                }
            }
            if (!placed) {
                kindsByHash.insert(hash, kinds.size());
                kinds.push_back({piece, {member}});
            }
        }
        // A kind with a single member has no copy at this offset and is dropped.
        for (auto& [bytes, members] : kinds)
            if (members.size() >= 2)
                work.push_back(Pending{std::move(members), group.offset + size});
    }
    for (std::vector<int>& members : classes)
        for (int& member : members)
            member = ranges[static_cast<size_t>(member)].row;
    // The queue keeps input order inside each class; the classes are then ordered by their first
    // row.
    std::sort(classes.begin(), classes.end(), [](const auto& a, const auto& b) { return a.front() < b.front(); });
    return classes;
}

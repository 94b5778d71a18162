/*
 * Finds rows of the file list that hold the same data, either by size alone or by comparing bytes
 * of the whole file or only its audio data. Each row's CopyCandidate gives its size, identity and
 * byte range. CopySets groups candidates by size or range length and makes each group's first row
 * its leader. pairsLedBy runs once per row on the executor and returns only the leader's pairs.
 * The final callback sorts all pairs and adds them to the duplicate table.
 */
#include "functions/duplicates/copy_search.h"

#include "exec/debug_log.h"
#include "functions/duplicates/duplicate_search_run.h"
#include "functions/duplicates/duplicate_table.h"
#include "functions/duplicates/identical_ranges.h"
#include "media/media_info.h"
#include "media/simple_tag.h"
#include "session/function_run.h"
#include "session/session.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <exception>
#include <memory>
#include <sys/stat.h>

namespace {
// Only a regular file that stat can read gets its size, identity and a range over the whole file.
// An empty path, a failed stat or any other kind of file keeps the CopyCandidate defaults.
CopyCandidate statCandidate(const QString& path)
{
    CopyCandidate c;
    c.path = path;
    struct stat info {};
    if (!path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode)) {
        c.size = static_cast<qint64>(info.st_size);
        c.length = c.size;
        c.device = static_cast<quint64>(info.st_dev);
        c.inode = static_cast<quint64>(info.st_ino);
    }
    return c;
}

// The audio data of a media file: after a leading tag and before an ID3v1 tag at the end.
void limitToAudioData(CopyCandidate& c, TSimpleTag& id3v1)
{
    RHeaderinf header;
    qint64 start = 0;
    // The start is the first MPEG frame (never below 0), or FLAC's or WAV's data position. Any
    // other format or an unread header starts at 0.
    if (TMediaInfo::ReadFrameHeader(c.path, false, true, {}, header) && header.FormatReadOk) {
        if (header.Format == HIF_MPEG)
            start = std::max<qint64>(0, header.Mpeg.headerposfirst);
        else if (header.Format == HIF_FLAC)
            start = header.Flac.datapos;
        else if (header.Format == HIF_WAV)
            start = header.Wave.datapos;
    }
    // For example, a 5000000-byte MP3 with its first frame at 4096 and an ID3v1 tag gives start
    // 4096 and length 5000000 - 4096 - 128 = 4995776.
    const qint64 end = id3v1.loadfromfile(c.path) && id3v1.tagPresent() ? 128 : 0;
    c.start = start;
    c.length = c.size - start - end;
}

QString sizeText(qint64 size) { return QString::number(size); }

struct CopySearchRun {
    std::shared_ptr<FunctionRun> function;
    CopySearchOptions options;
    std::vector<CopyCandidate> rows;
    std::unique_ptr<CopySets> sets;
    std::vector<std::vector<RowPair>> pairsByRow;
};

// Adds every pair found, in the order a one-thread comparison adds them, and ends the search.
void addPairsAndFinish(CopySearchRun& run, bool finished)
{
    std::vector<RowPair> pairs;
    for (const std::vector<RowPair>& found : run.pairsByRow)
        pairs.insert(pairs.end(), found.begin(), found.end());
    std::sort(pairs.begin(), pairs.end());
    const TdynGrid& list = tables().ar_Dateien;
    // Paths come from the candidates, columns 1 and 2 from the file list rows of the same numbers.
    for (const auto& [a, b] : pairs)
        ar_doppelt_add(run.rows[static_cast<size_t>(a)].path, list.getcell(1, a), list.getcell(2, a),
                       run.rows[static_cast<size_t>(b)].path, list.getcell(1, b), list.getcell(2, b));
    finishDuplicateSearch(finished);
}

bool startComparison(const std::shared_ptr<CopySearchRun>& run)
{
    // The sets are built once before the phase. Workers only read them, and each writes only its
    // own row's slot.
    run->sets = std::make_unique<CopySets>(run->rows, run->options.mode);
    run->pairsByRow.assign(run->rows.size(), {});
    const PcbExec work = fileListRowWork(
        [run](int row, Rthreadrundata&) { run->pairsByRow[static_cast<size_t>(row)] = run->sets->pairsLedBy(row); });
    return run->function->runPhase(
        fileListPhase(run->options.threads, work), RemainingTime::Linear,
        [run](bool finished, bool) { addPairsAndFinish(*run, finished); }, fileListPathOfRow);
}

// The sizes, read in the GUI thread before the comparison; false when the user aborted.
bool readSizes(CopySearchRun& run)
{
    const QString phase = QCoreApplication::translate("CopySearch", "Dateigrößen einlesen");
    TdynGrid& list = tables().ar_Dateien;
    const int count = list.rowcount();
    run.function->showPhase(phase, phase, count);
    for (int i = 0; i < count; ++i) {
        const QString path = list.getcell(0, i);
        // A false step is an abort, and startCopySearch then returns false without comparing.
        if (!run.function->step({.akt = i + 1, .max = count, .datei = path}))
            return false;
        DebugLog(QCoreApplication::translate("CopySearch", "Dateigrößen einlesen ") + path);
        run.rows.push_back(statCandidate(path));
        list.setcell(2, i, sizeText(run.rows.back().size));
    }
    // An abort requested after the last step also counts.
    return !statusframe().checkabbruch();
}

bool startWithoutTags(const std::shared_ptr<CopySearchRun>& run)
{
    run->function->showPhase(
        QCoreApplication::translate("CopySearch", "Suche Kopien gleicher Dateien (1/2 - Datenerfassung)"), QString(),
        tables().ar_Dateien.rowcount());
    DebugLog(QStringLiteral("Inhalt ohne Tags vergelichen: 1/2 Datenerfassung"));
    // Sized before the phase so each worker writes only its own row's candidate.
    run->rows.assign(static_cast<size_t>(tables().ar_Dateien.rowcount()), CopyCandidate{});
    const PcbExec work = fileListRowWork([run](int row, Rthreadrundata& data) {
        const QString path = tables().ar_Dateien.getcell(0, row);
        DebugLog(QStringLiteral("Inhalt ohne Tags vergelichen: offset ermitteln: ") + path);
        CopyCandidate candidate = statCandidate(path);
        // A file without data is not searched for tags.
        if (candidate.size > 0)
            limitToAudioData(candidate, data.Objects.get<TSimpleTag>());
        run->rows[static_cast<size_t>(row)] = candidate;
    });
    return run->function->runPhase(
        fileListPhase(run->options.threads, work), RemainingTime::Linear,
        [run](bool finished, bool failed) {
            if (!finished || failed) {
                finishDuplicateSearch(false);  // the result step tells of the abort or failure
                return;
            }
            run->function->showPhase(
                QCoreApplication::translate("CopySearch", "Suche Kopien gleicher Dateien (2/2 - Datenvergleich)"),
                QCoreApplication::translate("CopySearch", "Daten vergleichen"));
            if (!startComparison(run))
                run->function->end(true);
        },
        fileListPathOfRow);
}
}  // namespace

CopySets::CopySets(const std::vector<CopyCandidate>& rows, CopySearchMode mode)
    : rows_(rows),
      mode_(mode),
      setLedBy_(rows.size(), -1)
{
    QHash<qint64, int> setOfKey;
    QSet<QPair<quint64, quint64>> filesSeen;  // (device, inode)
    std::vector<std::vector<int>> all;
    for (size_t r = 0; r < rows.size(); ++r) {
        const CopyCandidate& c = rows[r];
        // SizeOnly groups by whole size, the byte modes by range length. Negative sizes are
        // skipped, and in the byte modes so are rows with nothing to compare.
        const qint64 key = mode == CopySearchMode::SizeOnly ? c.size : c.length;
        if (c.size < 0 || (mode != CopySearchMode::SizeOnly && key <= 0))
            continue;
        // Only the first row of a known (device, inode) takes part, so another name of the same
        // file is skipped. Rows with inode 0 are never skipped this way.
        if (c.inode != 0 && !filesSeen.contains({c.device, c.inode}))
            filesSeen.insert({c.device, c.inode});
        else if (c.inode != 0)
            continue;
        auto it = setOfKey.find(key);
        if (it == setOfKey.end()) {
            it = setOfKey.insert(key, static_cast<int>(all.size()));
            all.emplace_back();
        }
        all[static_cast<size_t>(*it)].push_back(static_cast<int>(r));
    }
    for (std::vector<int>& members : all) {
        // A key met once has no copies. For example, sizes 100, 200, 100, 100 in SizeOnly, with
        // row 3 another name of row 0, give the single set {0, 2}, led by row 0.
        if (members.size() < 2)
            continue;
        setLedBy_[static_cast<size_t>(members.front())] = static_cast<int>(sets_.size());
        sets_.push_back(std::move(members));
    }
}

std::vector<RowPair> CopySets::pairsLedBy(int row) const
{
    std::vector<RowPair> pairs;
    // Rows that lead no set return nothing, so each set is compared once, by its leader's task.
    const int set = setLedBy_[static_cast<size_t>(row)];
    if (set < 0)
        return pairs;
    const std::vector<int>& members = sets_[static_cast<size_t>(set)];
    std::vector<std::vector<int>> classes;
    // SizeOnly takes the whole set as one class. Otherwise identicalRanges splits the members into
    // classes of equal bytes over each member's start and length.
    if (mode_ == CopySearchMode::SizeOnly) {
        classes.push_back(members);
    } else {
        std::vector<ByteRange> ranges;
        for (int m : members) {
            const CopyCandidate& c = rows_[static_cast<size_t>(m)];
            ranges.push_back(ByteRange{m, c.path, c.start, c.length});
        }
        classes = identicalRanges(ranges);
    }
    // Each class pairs its first member with each other one: for example, {0, 2, 5} gives (0, 2)
    // and (0, 5).
    for (const std::vector<int>& equal : classes)
        for (size_t i = 1; i < equal.size(); ++i)
            pairs.emplace_back(equal.front(), equal[i]);
    return pairs;
}

// Gives the same pairs in the same sorted order, computed in one thread without the executor.
std::vector<RowPair> copyPairs(const std::vector<CopyCandidate>& rows, CopySearchMode mode)
{
    const CopySets sets(rows, mode);
    std::vector<RowPair> pairs;
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const std::vector<RowPair> led = sets.pairsLedBy(r);
        pairs.insert(pairs.end(), led.begin(), led.end());
    }
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

bool startCopySearch(const std::shared_ptr<FunctionRun>& function, const CopySearchOptions& options)
{
    if (!prepareDuplicateSearch())
        return false;
    auto run = std::make_shared<CopySearchRun>();
    run->function = function;
    run->options = options;
    // The mode without tags reads its candidates on the executor and so skips the GUI-thread size
    // pass.
    if (options.mode == CopySearchMode::ContentsWithoutTags)
        return startWithoutTags(run);
    if (!readSizes(*run))
        return false;
    const bool sizeOnly = options.mode == CopySearchMode::SizeOnly;
    function->showPhase(sizeOnly ? QCoreApplication::translate("CopySearch", "Suche Dateien mit gleicher Größe")
                                 : QCoreApplication::translate("CopySearch", "Suche Kopien gleicher Dateien"),
                        sizeOnly ? QCoreApplication::translate("CopySearch", "Dateigrößen vergleichen")
                                 : QCoreApplication::translate("CopySearch", "Daten vergleichen"),
                        static_cast<qint32>(run->rows.size()));
    DebugLog(sizeOnly ? QCoreApplication::translate("CopySearch", "Dateikopien suchen: (gleiche Größen)")
                      : QCoreApplication::translate("CopySearch", "Dateikopien suchen: (Inhalt vergleichen)"));
    return startComparison(run);
}

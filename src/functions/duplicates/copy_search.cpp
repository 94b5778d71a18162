#include "functions/duplicates/copy_search.h"

#include "exec/debug_log.h"
#include "exec/executor.h"
#include "session/executor_glue.h"
#include "exec/ext_critical_section.h"
#include "exec/status_frame.h"
#include "functions/duplicates/duplicate_search_run.h"
#include "functions/duplicates/duplicate_table.h"
#include "functions/duplicates/identical_ranges.h"
#include "media/media_info.h"
#include "media/simple_tag.h"
#include "session/global_tables.h"
#include "session/memory_release.h"
#include "session/shell_state.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <exception>
#include <memory>
#include <sys/stat.h>
#include <thread>

namespace {
constexpr qint32 unknownCount = 2147483647;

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
    if (TMediaInfo::ReadFrameHeader(c.path, false, true, {}, header) && header.FormatReadOk) {
        if (header.Format == HIF_MPEG)
            start = std::max<qint64>(0, header.Mpeg.headerposfirst);
        else if (header.Format == HIF_FLAC)
            start = header.Flac.datapos;
        else if (header.Format == HIF_WAV)
            start = header.Wave.datapos;
    }
    const qint64 end = id3v1.loadfromfile(c.path) && id3v1.tagPresent() ? 128 : 0;
    c.start = start;
    c.length = c.size - start - end;
}

QString sizeText(qint64 size) { return QString::number(size); }

struct CopySearchRun {
    CopySearchOptions options;
    std::vector<CopyCandidate> rows;
    std::unique_ptr<CopySets> sets;
    std::vector<std::vector<RowPair>> pairsByRow;
};

void endFunction(const QString& aktion)
{
    statusframe().setaktion(aktion);
    Speicherfreigabe(false, QStringLiteral("Funktionsende"));
    SetFunctionInactive();
}

// Adds every pair found, in the order a one-thread comparison adds them, and ends the search.
void addPairsAndFinish(CopySearchRun& run, bool finished)
{
    std::vector<RowPair> pairs;
    for (const std::vector<RowPair>& found : run.pairsByRow)
        pairs.insert(pairs.end(), found.begin(), found.end());
    std::sort(pairs.begin(), pairs.end());
    const TdynGrid& list = tables().ar_Dateien;
    for (const auto& [a, b] : pairs)
        ar_doppelt_add(run.rows[static_cast<size_t>(a)].path, list.getcell(1, a), list.getcell(2, a),
                       run.rows[static_cast<size_t>(b)].path, list.getcell(1, b), list.getcell(2, b));
    statusframe().setaktion(finished ? QStringLiteral("Abgeschlossen") : QStringLiteral("Abgebrochen"));
    DebugLog(QStringLiteral("doppelte suchen (fertig) "));
    finishDuplicateSearch(finished);
}

bool startComparison(const std::shared_ptr<CopySearchRun>& run)
{
    run->sets = std::make_unique<CopySets>(run->rows, run->options.mode);
    run->pairsByRow.assign(run->rows.size(), {});
    const PcbExec work = fileListRowWork([run](int row, Rthreadrundata&) { run->pairsByRow[static_cast<size_t>(row)] = run->sets->pairsLedBy(row); });
    const PcbSynstat end = mca_standardsynstat(false, [run](bool finished, bool) { addPairsAndFinish(*run, finished); });
    return mca_start(run->options.threads, Rthreadinitdata{}, 1, QString(), end, mca_standardsynexec, work,
                     static_cast<qint32>(run->rows.size()));
}

// The sizes, read in the GUI thread before the comparison; false when the user aborted.
bool readSizes(CopySearchRun& run)
{
    iStatusFrame& frame = statusframe();
    frame.showframe(QStringLiteral("Dateigrößen einlesen"));
    frame.setaktion(QStringLiteral("Dateigrößen einlesen"));
    TdynGrid& list = tables().ar_Dateien;
    const int count = list.rowcount();
    frame.pos(0, count, true, false, QString());
    for (int i = 0; i < count; ++i) {
        const QString path = list.getcell(0, i);
        if (!frame.pos(i + 1, count, true, false, path) || frame.checkabbruch())
            return false;
        while (frame.checkpaused() && !frame.checkabbruch()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            QCoreApplication::processEvents();
        }
        DebugLog(QStringLiteral("Dateigrößen einlesen ") + path);
        run.rows.push_back(statCandidate(path));
        list.setcell(2, i, sizeText(run.rows.back().size));
    }
    return !frame.checkabbruch();
}

bool startWithoutTags(const std::shared_ptr<CopySearchRun>& run)
{
    iStatusFrame& frame = statusframe();
    frame.showframe(QStringLiteral("Suche Kopien gleicher Dateien (1/2 - Datenerfassung)"));
    DebugLog(QStringLiteral("Inhalt ohne Tags vergelichen: 1/2 Datenerfassung"));
    const TdynGrid& list = tables().ar_Dateien;
    run->rows.assign(static_cast<size_t>(list.rowcount()), CopyCandidate{});
    frame.pos(0, static_cast<qint32>(run->rows.size()), false, false, QString());
    const PcbExec work = fileListRowWork([run](int row, Rthreadrundata& data) {
        const QString path = tables().ar_Dateien.getcell(0, row);
        DebugLog(QStringLiteral("Inhalt ohne Tags vergelichen: offset ermitteln: ") + path);
        CopyCandidate candidate = statCandidate(path);
        if (candidate.size > 0)
            limitToAudioData(candidate, data.Objects.get<TSimpleTag>());
        run->rows[static_cast<size_t>(row)] = candidate;
    });
    const PcbSynstat end = mca_standardsynstat(false, [run](bool finished, bool failed) {
        if (!finished || failed)
            return;
        SetFunctionInactive();
        SetFunctionActive();
        iStatusFrame& f = statusframe();
        f.showframe(QStringLiteral("Suche Kopien gleicher Dateien (2/2 - Datenvergleich)"), StatusLog::Keep);
        f.setaktion(QStringLiteral("Daten vergleichen"));
        f.pos(0, unknownCount, false, false, QString());
        if (!startComparison(run))
            endFunction(QStringLiteral("Abgebrochen"));
    });
    return mca_start(run->options.threads, Rthreadinitdata{}, 1, QString(), end, mca_standardsynexec, work,
                     static_cast<qint32>(run->rows.size()));
}
}  // namespace

CopySets::CopySets(const std::vector<CopyCandidate>& rows, CopySearchMode mode)
    : rows_(rows), mode_(mode), setLedBy_(rows.size(), -1)
{
    QHash<qint64, int> setOfKey;
    QSet<QPair<quint64, quint64>> filesSeen;  // (device, inode)
    std::vector<std::vector<int>> all;
    for (size_t r = 0; r < rows.size(); ++r) {
        const CopyCandidate& c = rows[r];
        const qint64 key = mode == CopySearchMode::SizeOnly ? c.size : c.length;
        if (c.size < 0 || (mode != CopySearchMode::SizeOnly && key <= 0))
            continue;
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
        if (members.size() < 2)
            continue;
        setLedBy_[static_cast<size_t>(members.front())] = static_cast<int>(sets_.size());
        sets_.push_back(std::move(members));
    }
}

std::vector<RowPair> CopySets::pairsLedBy(int row) const
{
    std::vector<RowPair> pairs;
    const int set = setLedBy_[static_cast<size_t>(row)];
    if (set < 0)
        return pairs;
    const std::vector<int>& members = sets_[static_cast<size_t>(set)];
    std::vector<std::vector<int>> classes;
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
    for (const std::vector<int>& equal : classes)
        for (size_t i = 1; i < equal.size(); ++i)
            pairs.emplace_back(equal.front(), equal[i]);
    return pairs;
}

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

CopySearchOptions& copySearchOptions()
{
    static CopySearchOptions options{CopySearchMode::CompleteContents, mca_processorcount()};
    return options;
}

bool startCopySearch(const CopySearchOptions& options)
{
    if (!prepareDuplicateSearch()) {
        SetFunctionInactive();
        return false;
    }
    auto run = std::make_shared<CopySearchRun>();
    run->options = options;
    bool started = false;
    if (options.mode == CopySearchMode::ContentsWithoutTags) {
        started = startWithoutTags(run);
    } else if (!readSizes(*run)) {
        endFunction(QStringLiteral("Abgebrochen"));
        return false;
    } else {
        const bool sizeOnly = options.mode == CopySearchMode::SizeOnly;
        iStatusFrame& frame = statusframe();
        frame.showframe(sizeOnly ? QStringLiteral("Suche Dateien mit gleicher Größe") : QStringLiteral("Suche Kopien gleicher Dateien"),
                        StatusLog::Keep);
        frame.setaktion(sizeOnly ? QStringLiteral("Dateigrößen vergleichen") : QStringLiteral("Daten vergleichen"));
        DebugLog(sizeOnly ? QStringLiteral("Dateikopien suchen: (gleiche Größen)") : QStringLiteral("Dateikopien suchen: (Inhalt vergleichen)"));
        frame.pos(0, static_cast<qint32>(run->rows.size()), false, false, QString());
        started = startComparison(run);
    }
    if (!started)
        endFunction(QStringLiteral("Abgebrochen"));
    return started;
}

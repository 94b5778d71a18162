/*
 * Runs the duplicate search by similar file information as three chained phases on the file list's
 * executor, each started from the end callback of the one before. Phase 1 fills the comparison
 * columns of each row. Phase 2 marks rows at or below the minimum size, adds each of them as a
 * group of its own, then upper-cases the ignore words and the comparison texts. Phase 3 finds the
 * partners of each row across threads and adds every pair. A shared SimilarSearchRun carries the
 * options and the per-row results across phases and threads, and each task writes only the slot of
 * its own row.
 */
#include "functions/duplicates/similar_search.h"

#include "collection/comparison_text.h"
#include "collection/ignore_words.h"
#include "exec/debug_log.h"
#include "exec/text_helpers.h"
#include "functions/duplicates/duplicate_search_run.h"
#include "functions/duplicates/duplicate_table.h"
#include "functions/duplicates/similar_pairs.h"
#include "media/file_types.h"
#include "session/function_run.h"
#include "session/session.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <exception>
#include <memory>

namespace {
struct SimilarSearchRun {
    std::shared_ptr<FunctionRun> function;
    SimilarSearchOptions options;
    int rows = 0;
    std::vector<char> tooSmall;                   // phase 2, per row
    std::unique_ptr<SimilarPairFinder> finder;    // phase 3
    std::vector<std::vector<int>> partnersByRow;  // phase 3, per row
};

// The kind of a file for the comparison: 2 video, 1 audio, 0 neither (pairs only within a kind).
int kindOf(const QString& path) { return IsFileType(path, ft_video) ? 2 : IsFileType(path, ft_audio) ? 1 : 0; }

// Used by all three phases, so they share the options' thread count and fileListPathOfRow.
bool runPhase(const std::shared_ptr<SimilarSearchRun>& run, RemainingTime estimate, PcbExec work,
              FunctionRun::PhaseEnd end)
{
    return run->function->runPhase(fileListPhase(run->options.threads, std::move(work)), estimate, std::move(end),
                                   fileListPathOfRow);
}

void addPairsAndFinish(SimilarSearchRun& run, bool finished)
{
    // Pairs are added after the phase, in row order and then partner order, so the groups follow
    // the list whatever the threads did. Rows never reached keep their empty partner list.
    const TdynGrid& list = tables().ar_Dateien;
    for (int a = 0; a < run.rows; ++a)
        for (int b : run.partnersByRow[static_cast<size_t>(a)])
            ar_doppelt_add(list.getcell(0, a), list.getcell(1, a), list.getcell(2, a), list.getcell(0, b),
                           list.getcell(1, b), list.getcell(2, b));
    finishDuplicateSearch(finished);
}

bool startPhase3(const std::shared_ptr<SimilarSearchRun>& run)
{
    run->function->showPhase(QCoreApplication::translate("SimilarSearch", "Duplikatsuche (3/3 - Suche Duplikate)"),
                             QCoreApplication::translate("SimilarSearch", "Duplikate suchen"));
    DebugLog(QStringLiteral("Duplikatsuche Dateiinformationen (3/3)"));
    TdynGrid& list = tables().ar_Dateien;
    IgnoreWords words;
    const IgnoreWordFields& fields = session().state<IgnoreWordFields>();
    // All 11 ignore words are copied; phase 2 has already upper-cased them.
    for (size_t i = 0; i < 11; ++i)
        words[i] = fields.words[i];
    std::vector<SimilarityRow> rows(static_cast<size_t>(run->rows));
    for (int r = 0; r < run->rows; ++r) {
        const QString path = list.getcell(0, r);
        // A row with an empty path never counts as existing and so never pairs.
        rows[static_cast<size_t>(r)] = {list.getcell(1, r), kindOf(path), !path.isEmpty() && QFileInfo::exists(path)};
    }
    run->finder = std::make_unique<SimilarPairFinder>(std::move(rows), run->options.percent, words);
    // One slot per row, so the threads write distinct elements.
    run->partnersByRow.assign(static_cast<size_t>(run->rows), {});
    return runPhase(run, RemainingTime::Pairwise, fileListRowWork([run](int row, Rthreadrundata&) {
                        run->partnersByRow[static_cast<size_t>(row)] = run->finder->partnersOf(row);
                    }),
                    [run](bool finished, bool) { addPairsAndFinish(*run, finished); });
}

bool startPhase2(const std::shared_ptr<SimilarSearchRun>& run)
{
    run->function->showPhase(
        QCoreApplication::translate("SimilarSearch", "Duplikatsuche (2/3 - Überprüfe Dateigrößen)"),
        QCoreApplication::translate("SimilarSearch", "Dateigrößen prüfen"));
    DebugLog(QStringLiteral("Duplikatsuche Dateiinformationen (2/3)"));
    run->tooSmall.assign(static_cast<size_t>(run->rows), 0);
    // With minKiB 100 the limit is 102400 bytes; a file of exactly 102400 bytes counts as too
    // small.
    const qint64 limit = static_cast<qint64>(run->options.minKiB) * 1024;
    const PcbExec work = fileListRowWork([run, limit](int row, Rthreadrundata&) {
        bool ok = false;
        const qint64 size = tables().ar_Dateien.getcell(2, row).toLongLong(&ok);
        // A size that does not parse, or is negative, is never too small.
        run->tooSmall[static_cast<size_t>(row)] = ok && size >= 0 && size <= limit;
    });
    return runPhase(run, RemainingTime::Linear, work, [run](bool finished, bool failed) {
        if (!finished || failed) {
            finishDuplicateSearch(false);  // the result step tells of the abort or failure
            return;
        }
        // The files too small open their groups in the order of the list, whatever the threads did.
        TdynGrid& list = tables().ar_Dateien;
        for (int r = 0; r < run->rows; ++r)
            if (run->tooSmall[static_cast<size_t>(r)])
                ar_doppelt_add(list.getcell(0, r), list.getcell(1, r), list.getcell(2, r), QString(), QString(),
                               QString());
        statusframe().setaktion(QCoreApplication::translate("SimilarSearch", "Abgeschlossen, einen Moment bitte"));
        IgnoreWordFields& fields = session().state<IgnoreWordFields>();
        for (size_t i = 0; i < 11; ++i)
            fields.words[i] = UpperDE(fields.words[i]);
        // The comparison texts are trimmed and upper-cased here, before the finder of phase 3 is
        // built from them.
        for (int r = 0; r < run->rows; ++r)
            list.setcell(1, r, UpperDE(list.getcell(1, r).trimmed()));
        startPhase3(run);
    });
}
}  // namespace

bool similarSearchOptionsComplete(const SimilarSearchOptions& options)
{
    // A search may start only when both the percent and the minimum size are above zero.
    return options.percent > 0 && options.minKiB > 0;
}

bool startSimilarSearch(const std::shared_ptr<FunctionRun>& function, const SimilarSearchOptions& options)
{
    if (!prepareDuplicateSearch())
        return false;
    auto run = std::make_shared<SimilarSearchRun>();
    run->function = function;
    run->options = options;
    // The row count is fixed here, and every per-row vector of the later phases is sized to it.
    run->rows = tables().ar_Dateien.rowcount();
    function->showPhase(QCoreApplication::translate("SimilarSearch", "Duplikatsuche (1/3 - Lese Dateien)"),
                        QCoreApplication::translate("SimilarSearch", "Daten einlesen"), run->rows);
    DebugLog(QStringLiteral("Duplikatsuche Dateiinformationen (1/3)"));
    // The flag is copied, so the worker lambda captures only a bool.
    const bool useTags = options.useTags;
    const PcbExec work = fileListRowWork(
        [useTags](int row, Rthreadrundata& data) { fillComparisonColumns(tables().ar_Dateien, row, useTags, data); });
    return runPhase(run, RemainingTime::Linear, work, [run](bool finished, bool failed) {
        if (finished && !failed)
            startPhase2(run);
        else
            finishDuplicateSearch(false);  // the result step tells of the abort or failure
    });
}

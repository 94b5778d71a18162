/*
 * Runs the content search as two executor phases over the file list's rows. Every callback holds
 * the shared ContentSearchRun by shared pointer, so it lives until the last callback. The decode
 * phase loads each row's fingerprint into the comparer under the row number and records the file's
 * device and inode. Its end releases the fingerprint memory and starts the compare phase, in which
 * each row collects the matches it leads into its own slot. The final callback adds those matches
 * to the duplicate table in row order and finishes the search.
 */
#include "functions/duplicates/content_search.h"

#include "exec/debug_log.h"
#include "fingerprint/afp_comp.h"
#include "fingerprint/afp_decoder.h"
#include "fingerprint/afp_decoder_settings.h"
#include "fingerprint/afp_memory.h"
#include "fingerprint/afp_pair_search.h"
#include "functions/duplicates/duplicate_search_run.h"
#include "functions/duplicates/duplicate_table.h"
#include "media/file_types.h"
#include "platform/notifier.h"
#include "session/function_run.h"
#include "session/session.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>

#include <stdexcept>
#include <sys/stat.h>

namespace {
QString searchCaption() { return QCoreApplication::translate("ContentSearch", "Suche Doppelte über Inhaltsanalyse"); }

// {0, 0} stands for a file that could not be examined or has no fingerprint.
struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
};

struct ContentSearchRun {
    std::shared_ptr<FunctionRun> function;
    ContentSearchOptions options;
    CodecSettings codecs;
    TAFPComp comparer;
    std::unique_ptr<TAFPmemory> memory;
    std::vector<FileIdentity> identities;  // per row, written by the row's decode worker
    std::unique_ptr<AfpPairSearch> pairs;
    std::vector<std::vector<AfpPairSearch::Match>> matchesByRow;
};

FileIdentity identityOf(const QString& path)
{
    struct stat info {};
    // A failed stat gives {0, 0}, which secondNames skips, so such a row is never taken for a
    // second name.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return {static_cast<quint64>(info.st_dev), static_cast<quint64>(info.st_ino)};
}

// One row of the decode stage: the stored fingerprint or a new one into the row's slot. A file that
// could not be fingerprinted is reported once with the reason and takes no part.
void decodeRow(ContentSearchRun& run, int row, Rthreadrundata& data)
{
    TdynGrid& list = tables().ar_Dateien;
    const QString path = list.getcell(0, row);
    // MIDI files are not fingerprinted. Clearing column 2 leaves them out of the comparison
    // without a reported failure.
    if (IsFileType(path, ft_midi)) {
        list.setcell(2, row, QString());
        return;
    }
    RAFP afp;
    // Without an opened fingerprint memory, every file is decoded.
    const bool stored = run.memory && run.memory->Get(path, afp);
    QString failure;
    if (!stored) {
        DebugLog(QStringLiteral("Dateianalyse ") + path);
        // A file gone since the list was built is skipped the same silent way.
        if (!QFile::exists(path)) {
            list.setcell(2, row, QString());
            return;
        }
        // The decoder comes from the worker's data and is configured from the run's codec settings
        // before each decode.
        TAFPDecoder& decoder = data.Objects.get<TAFPDecoder>();
        configureAfpDecoder(decoder, run.codecs);
        if (!decoder.AFPDecode(path, afp)) {
            // A failed decode empties the fingerprint, so it is neither stored nor loaded; only a
            // successful decode is added to the memory.
            failure = decoder.LastError();
            resetAfp(afp);
        } else if (run.memory) {
            run.memory->Add(path, afp);
        }
    }
    // Only a loaded fingerprint of a known type gets an identity and a comparer slot; every other
    // row keeps inode 0.
    if (afp.loaded && afp.typ != QChar(afpTypeNone)) {
        run.identities[static_cast<size_t>(row)] = identityOf(path);
        run.comparer.afpload(row, afp);
    }
    // Thrown only after the row is settled, so the decoder's message goes out while the row simply
    // has no fingerprint.
    if (!failure.isEmpty())
        throw std::runtime_error(failure.toLocal8Bit().toStdString());
}

// Rows whose file was already fingerprinted under an earlier row's name (a hard or symbolic link):
// such a file is no duplicate of itself, so its later names take no part.
std::vector<bool> secondNames(const std::vector<FileIdentity>& identities)
{
    // The first row of each (device, inode) keeps its part. For example, rows 2 and 5 naming one
    // file mark only row 5.
    std::vector<bool> second(identities.size(), false);
    QSet<QPair<quint64, quint64>> seen;
    for (size_t r = 0; r < identities.size(); ++r) {
        const FileIdentity& id = identities[r];
        if (id.inode == 0)
            continue;
        second[r] = seen.contains({id.device, id.inode});
        seen.insert({id.device, id.inode});
    }
    return second;
}

// Adds the matches in row order, as one worker comparing every row with every later one would, so
// the groups do not depend on the thread count; then ends the search.
void addPairsAndFinish(ContentSearchRun& run, bool finished)
{
    const TdynGrid& list = tables().ar_Dateien;
    const std::vector<bool> second = secondNames(run.identities);
    // A pair is dropped when either row is a second name. The rest are added with columns 0 to 2
    // of both rows and the two comparison infos.
    for (int a = 0; a < static_cast<int>(run.matchesByRow.size()); ++a)
        for (const AfpPairSearch::Match& m : run.matchesByRow[static_cast<size_t>(a)])
            if (!second[static_cast<size_t>(a)] && !second[static_cast<size_t>(m.other)])
                ar_doppelt_add(list.getcell(0, a), list.getcell(1, a), list.getcell(2, a), list.getcell(0, m.other),
                               list.getcell(1, m.other), list.getcell(2, m.other), m.vglinfo1, m.vglinfo2);
    // The pair search and the comparer's fingerprints are released before the search ends.
    run.pairs.reset();
    run.comparer.afploadsetup(0);
    finishDuplicateSearch(finished);
}

bool startCompareStage(const std::shared_ptr<ContentSearchRun>& run)
{
    if (run->comparer.datacount() < 1) {
        showWarning(QStringLiteral("interner Fehler: Es liegen keine Daten zum Vergleichen vor!"));
        return false;
    }
    run->function->showPhase(searchCaption(), QCoreApplication::translate("ContentSearch", "Vergleiche Daten"));
    run->pairs = std::make_unique<AfpPairSearch>(run->comparer, run->options.percentAudio, run->options.percentImage);
    run->matchesByRow.assign(static_cast<size_t>(run->comparer.datacount()), {});
    // Each worker writes only its own row's slot, which was sized beforehand, so the rows need no
    // lock.
    const PcbExec work = fileListRowWork([run](int row, Rthreadrundata&) {
        run->matchesByRow[static_cast<size_t>(row)] = run->pairs->matchesLedBy(row);
    });
    return run->function->runPhase(
        fileListPhase(run->options.threads, work), RemainingTime::Pairwise,
        [run](bool finished, bool) { addPairsAndFinish(*run, finished); }, fileListPathOfRow);
}

void endDecodeStage(const std::shared_ptr<ContentSearchRun>& run, bool finished, bool failed)
{
    // Released first, whatever the outcome. After an abort or failure, answering no ends here
    // without a compare stage.
    run->memory.reset();
    if (!finished || failed) {
        statusframe().setaktion(QCoreApplication::translate("ContentSearch", "Abgebrochen"));
        if (!askYesNo(
                QCoreApplication::translate("ContentSearch",
                                            "Das Einlesen wurde abgebrochen, möchten Sie den Vergleich mit den bereits "
                                            "eingelesenen Daten starten?")))
            return;
    }
    if (!startCompareStage(run))
        showWarning(QStringLiteral("interner Fehler bei weiterzuafpcomp()"));
}
}  // namespace

bool startContentSearch(const std::shared_ptr<FunctionRun>& function, const ContentSearchOptions& options)
{
    const CodecSettings& codecs = shell().settings.codecs;
    // An external decoder with no command is refused before anything is prepared.
    if (codecs.ExtDecoderVerwenden && codecs.ExtDecoderCMD.isEmpty()) {
        showWarning(QCoreApplication::translate(
            "ContentSearch", "Der Decoder wurde nicht richtig konfiguriert, bitte prüfen Sie die Einstellungen"));
        return false;
    }
    if (!prepareDuplicateSearch())
        return false;
    auto run = std::make_shared<ContentSearchRun>();
    run->function = function;
    run->options = options;
    run->codecs = codecs;
    const int rows = tables().ar_Dateien.rowcount();
    run->comparer.afploadsetup(rows);
    run->identities.assign(static_cast<size_t>(std::max(rows, 0)), FileIdentity{});
    if (options.useStored) {
        function->showPhase(searchCaption(), QCoreApplication::translate("ContentSearch", "Vorbereitung"));
        run->memory = std::make_unique<TAFPmemory>();
        // If the memory cannot be opened, the search goes on without it and decodes every file.
        if (!run->memory->Init(shell().startpfad_write)) {
            run->memory.reset();
            showWarning(QStringLiteral("interner Fehler bei afpdatamemoryvorbereiten()"));
        }
    }
    function->showPhase(QCoreApplication::translate("ContentSearch", "Decoden/Analysieren"),
                        QCoreApplication::translate("ContentSearch", "Decoden/Analysiere Dateien"));
    DebugLog(QStringLiteral("AFP Einlesen gestartet"));
    const PcbExec work = fileListRowWork([run](int row, Rthreadrundata& data) { decodeRow(*run, row, data); });
    return function->runPhase(
        fileListPhase(options.threads, work), RemainingTime::Linear,
        [run](bool finished, bool failed) { endDecodeStage(run, finished, failed); }, fileListPathOfRow);
}

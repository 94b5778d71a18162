/*
 * Runs a tag function from its start button: the checks, an optional preview run, the yes/no
 * question, then the real run inside a FunctionRun. runFileByFile walks the rows of the file list
 * and reports progress through run.step. It hands each usable path to the work callback and counts
 * the files and logged errors into a TagRunTally. A preview is the same run with the session's
 * RunPreview state set. That state both limits the walk to the first files and keeps log lines out
 * of the status frame. previewOfFirstFiles sets the state and clears it again afterwards.
 */
#include "functions/tags/tag_function_run.h"

#include "exec/debug_log.h"
#include "session/function_run.h"
#include "session/run_journal.h"
#include "session/session.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <exception>

namespace {
QString messageOf(const std::exception& e) { return QString::fromLocal8Bit(e.what()); }

// Closes the frame however the walk ends.
struct FrameCloser {
    // The destructor runs on break, return and a thrown exception alike, so the frame opened in
    // runFileByFile is closed on every way out.
    ~FrameCloser() { statusframe().closeframe(); }
};
}  // namespace

void TagRunLog::add(const QString& datei, const QString& meldung)
{
    // count_ rises in previews too, so a preview's tally still counts its errors.
    if (!previewingRuns())  // a preview's failures are the real run's to report
        statusframe().addlog(datei, meldung);
    ++count_;
}

TagRunTally runFileByFile(FunctionRun& run, const FileByFile& loop, const RowWork& work)
{
    iStatusFrame& frame = statusframe();
    frame.showframe(loop.caption);
    frame.setaktion(loop.aktion);
    const FrameCloser closer;
    const TdynGrid& list = tables().ar_Dateien;
    const int rows = list.rowcount();
    TagRunLog log;
    TagRunTally tally;
    // 0 means no limit. With firstFiles 10 the loop stops after 10 handled files; skipped rows do
    // not count towards the limit.
    const int limit = previewingRuns() ? session().state<RunPreview>().firstFiles : 0;
    for (int r = 0; r < rows && (limit == 0 || tally.files < limit); ++r) {
        const QString path = list.getcell(0, r);
        // A false step ends the walk as aborted before the row's path is looked at. akt is
        // 1-based, so the first row reports 1 of rows.
        if (!run.step({.akt = r + 1, .max = rows, .datei = path})) {
            tally.aborted = true;
            break;
        }
        if (loop.aktionEachRow)
            frame.setaktion(loop.aktion);
        DebugLog(loop.debugPrefix + path);
        // Skipped rows neither count as files nor reach work.
        if (path.trimmed().isEmpty() || (loop.onlyExistingFiles && !QFileInfo::exists(path)))
            continue;
        ++tally.files;
        try {
            work(path, log);
        } catch (const std::exception& e) {
            // The bare rethrow sends the same exception past FrameCloser to the catch in
            // startTagFunction.
            if (loop.onFailure == RowFailure::Propagate)
                throw;
            if (loop.onFailure == RowFailure::LogAndContinue) {
                log.add(path, QStringLiteral("Exception: \"") + messageOf(e) + QStringLiteral("\" "));
                continue;
            }
            // LogAndStop logs the bare message, without the "Exception:" wrapping of
            // LogAndContinue.
            log.add(path, messageOf(e));
            tally.aborted = true;
            break;
        }
    }
    // Errors are the logged lines only; a rethrown failure is counted by startTagFunction instead.
    tally.errors += log.count();
    return tally;
}

void showRefusal(const StartRefusal& refusal)
{
    switch (refusal.kind) {
        case MessageKind::Information:
            showInformation(refusal.text);
            break;
        case MessageKind::Error:
            showError(refusal.text);
            break;
        default:
            showWarning(refusal.text);
            break;
    }
}

namespace {
// The run in preview over the first files: what it would do, line by line.
QStringList previewOfFirstFiles(const TagFunctionStart& start)
{
    QStringList lines;
    RunPreview& preview = session().state<RunPreview>();
    // show appends to the local list. The state is reset before returning, so the lambda does not
    // outlive lines and later runs are not previews.
    preview = {.show = [&](const QString& line) { lines << line; }, .firstFiles = start.previewFiles};
    if (const std::shared_ptr<FunctionRun> run = FunctionRun::begin({.atStart = {}, .atEnd = {}})) {
        try {
            start.run(*run);
        } catch (const std::exception&) {
            // the real run shows it
        }
        // The preview run is always ended as not aborted, whether or not start.run threw.
        run->end(false);
    }
    preview = {};
    return lines;
}
}  // namespace

std::optional<TagRunTally> startTagFunction(const TagFunctionStart& start)
{
    // A first cell shorter than two characters, such as a blank one, counts as no file list.
    if (tables().ar_Dateien.getcell(0, 0).size() < 2) {
        showInformation(QCoreApplication::translate(
            "TagFunctionRun", "Es muß mindestens ein zu bearbeitendes Laufwerk angegeben werden!"));
        return std::nullopt;
    }
    if (start.check) {
        if (const std::optional<StartRefusal> refusal = start.check()) {
            showRefusal(*refusal);
            return std::nullopt;
        }
    }
    // The previewingRuns check keeps a run that is already a preview from starting a preview of
    // its own.
    if (start.previewFiles > 0 && !previewingRuns()) {
        const QStringList lines = previewOfFirstFiles(start);
        // A preview that produced no lines, for example one that would write nothing, shows no
        // message.
        if (!lines.isEmpty())
            showInformation(QCoreApplication::translate("TagFunctionRun", "Vorschau für die ersten %1 Dateien:")
                                .arg(start.previewFiles)
                            + QStringLiteral("\n\r") + lines.join(QStringLiteral("\n\r")));
    }
    if (!askYesNo(start.question))
        return std::nullopt;
    const std::shared_ptr<FunctionRun> run = FunctionRun::begin();
    if (!run)
        return std::nullopt;
    TagRunTally tally;
    try {
        // The run's result replaces the tally. After an exception the tally stays default apart
        // from errors 1 and aborted true.
        tally = start.run(*run);
    } catch (const std::exception& e) {
        showWarning(QStringLiteral("Exception: \n\r") + messageOf(e));
        ++tally.errors;
        tally.aborted = true;
    }
    // The abort flag goes to end. Closing the form and "Fertig!" follow even after an exception.
    run->end(tally.aborted);
    if (start.closeForm)
        start.closeForm();
    showInformation(QCoreApplication::translate("TagFunctionRun", "Fertig!"));
    return tally;
}

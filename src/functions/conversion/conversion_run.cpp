/*
 * Runs the conversion of the file list as a phase on the executor, with one call of the row
 * callback per row. beginConversion checks the list and the choices, asks the user, opens a
 * FunctionRun and hands off to startConversion. startConversion sizes the shared outcome and
 * passes the format, output folder and command template through the phase's init data. Each row
 * converts one file with the run's shared OutputNames and records its output at its row. The
 * completion callback marks the outcome and ends the function.
 */
#include "functions/conversion/conversion_run.h"

#include "exec/debug_log.h"
#include "functions/conversion/conversion_command.h"
#include "functions/conversion/file_conversion.h"
#include "platform/notifier.h"
#include "session/function_run.h"
#include "session/session.h"

#include <QCoreApplication>

#include <exception>

namespace {
// The init data of the run.
constexpr int slotFormat = 0;
constexpr int slotOutDir = 1;
constexpr int slotTemplate = 2;

struct ConversionRun {
    std::shared_ptr<ConversionOutcome> outcome = std::make_shared<ConversionOutcome>();
    OutputNames names;
};

PcbExec rowWork(const std::shared_ptr<ConversionRun>& run)
{
    // The run is captured by shared pointer, so the outcome and the names stay alive while rows
    // are worked after beginConversion has returned.
    return [run](qint32 iexec, TExtCriticalSection&, Rthreadrundata& data, bool& dosynexec) {
        // Returning false here leaves the row's output slot empty.
        if (!FunctionRun::mayProcessRow())
            return false;
        // Executor indices run from 1 to the row count, table rows from 0.
        const int row = iexec - 1;
        const QString input = tables().ar_Dateien.getcell(0, row);
        // An empty cell is skipped with no output and no message.
        if (input.isEmpty())
            return true;
        FileConversion done;
        try {
            // Format, folder and template come from this row's copy of the init data and are
            // trimmed once more here.
            const ConversionJob job{.format = data.strpar[slotFormat].trimmed(),
                                    .outDir = data.strpar[slotOutDir].trimmed(),
                                    .commandTemplate = data.strpar[slotTemplate].trimmed()};
            done = convertFile(job, input, run->names);
        } catch (const std::exception& e) {
            // An exception becomes this row's message, and the output stays empty because done was
            // default-constructed.
            done.meldung = QString::fromLocal8Bit(e.what());
        }
        // Each row writes only its own slot, and startConversion sized the vector beforehand, so
        // rows never grow it.
        run->outcome->outputs[static_cast<size_t>(row)] = done.output;
        if (!done.meldung.isEmpty()) {
            data.strpar[slotDatei] = input;
            data.strpar[slotMeldung] = done.meldung;
            // Setting dosynexec asks the executor for its synchronised step, with the file and the
            // message carried in this row's data.
            dosynexec = true;
        }
        return true;
    };
}

bool startConversion(const std::shared_ptr<FunctionRun>& function, const std::shared_ptr<ConversionRun>& run,
                     const ConversionOptions& options, const QString& commandTemplate,
                     const std::function<void()>& whenFinished)
{
    const int rows = tables().ar_Dateien.rowcount();
    // There is one empty entry per row, so a row that makes no output reads as empty.
    run->outcome->outputs.assign(static_cast<size_t>(rows), QString());
    DebugLog(QStringLiteral("Crosscoding"));
    const QString caption = QCoreApplication::translate("ConversionRun", "Formatumwandlung");
    function->showPhase(caption, caption, rows);
    McaRun phase{.threads = options.threads, .istart = 1, .istop = rows, .cbexec = rowWork(run)};
    phase.initdata.strpar[slotFormat] = options.format;
    // An empty folder slot makes the row work write next to the source.
    phase.initdata.strpar[slotOutDir] = options.nextToSource ? QString() : options.destpath;
    phase.initdata.strpar[slotTemplate] = commandTemplate;
    return function->runPhase(
        std::move(phase), RemainingTime::Linear, [function, run, whenFinished](bool finished, bool failed) {
            // Only a run that finished without failure counts as complete. Then whenFinished runs
            // before "Fertig!" is shown; an incomplete run ends the function as failed and returns
            // early.
            const bool complete = finished && !failed;
            if (complete)
                statusframe().setaktion(QCoreApplication::translate("ConversionRun", "Abgeschlossen"));
            run->outcome->finished = complete;
            function->end(!complete);
            if (!complete)
                return;
            if (whenFinished)
                whenFinished();
            showInformation(QCoreApplication::translate("ConversionRun", "Fertig!"));
        });
}
}  // namespace

std::shared_ptr<ConversionOutcome> beginConversion(const CodecSettings& settings, const ConversionOptions& options,
                                                   const std::function<void()>& whenFinished)
{
    // The first cell must hold at least two characters for the list to count as given.
    if (tables().ar_Dateien.getcell(0, 0).size() < 2) {
        showInformation(QCoreApplication::translate(
            "ConversionRun", "Es muß mindestens ein zu bearbeitendes Laufwerk angegeben werden!"));
        return nullptr;
    }
    const std::optional<QString> commandTemplate = kommando_bauen(settings, options);
    if (!commandTemplate
        || !askYesNo(QCoreApplication::translate("ConversionRun", "Wollen die gewählte Funktion jetzt starten?")))
        return nullptr;
    const std::shared_ptr<FunctionRun> function = FunctionRun::begin();
    if (!function)
        return nullptr;
    auto run = std::make_shared<ConversionRun>();
    try {
        if (startConversion(function, run, options, *commandTemplate, whenFinished))
            return run->outcome;
    } catch (const std::exception& e) {
        showWarning(QStringLiteral("Exception: \n\r") + QString::fromLocal8Bit(e.what()));
        // When the executor is already running, its completion callback ends the function, so it
        // is not ended here a second time.
        if (mca_runactive())  // a run that started ends itself
            return nullptr;
    }
    // Reached when startConversion returned false, or threw before a run began.
    function->end(true);
    return nullptr;
}

/*
 * Decides whether the main window may close and does the final saving. mayCloseProgram checks
 * IsFunctionActive and, while a function runs, lets the user choose between keeping the program
 * open and aborting the run before closing. finishSession saves the program settings and then
 * releases the working memory through Speicherfreigabe, so it belongs after the close has been
 * allowed.
 */
#include "shell/shell_lifecycle.h"

#include "exec/debug_log.h"
#include "exec/processing_status.h"
#include "platform/notifier.h"
#include "session/memory_release.h"
#include "session/session.h"
#include "session/startup.h"

#include <QCoreApplication>

CloseQuery mayCloseProgram()
{
    DebugLog(QStringLiteral("Formclose Query"));
    // While a run is active, No keeps the window open. Yes asks the status frame to abort and
    // returns AfterAbort, which leaves the actual close to the caller once the run has ended.
    if (IsFunctionActive()) {
        if (!askYesNo(QCoreApplication::translate("ShellLifecycle", "Es ist derzeit eine Programmfunktion aktiv!")
                      + "\n\r"
                      + QCoreApplication::translate(
                          "ShellLifecycle", "Soll die Funktion abgebrochen und das Programm danach beendet werden?")))
            return CloseQuery::Refused;
        // The user's abort, as if given in the status frame: the run stops after the current files.
        if (auto* frame = dynamic_cast<ProcessingStatus*>(&statusframe()))
            frame->closedByUser();
        return CloseQuery::AfterAbort;
    }
    DebugLog(QStringLiteral("Formclose Query (zugelassen)"));
    return CloseQuery::Allowed;
}

void finishSession()
{
    // The settings are saved before memory is released, while the state they are taken from still
    // exists.
    saveProgramSettings();
    Speicherfreigabe(true, QStringLiteral("Aufräumfunktionenmenü geschlosssen"));
}

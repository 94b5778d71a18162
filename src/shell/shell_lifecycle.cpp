#include "shell/shell_lifecycle.h"

#include "exec/debug_log.h"
#include "platform/notifier.h"
#include "session/memory_release.h"
#include "session/session.h"
#include "session/startup.h"

bool mayCloseProgram()
{
    DebugLog(QStringLiteral("Formclose Query"));
    if (IsFunctionActive()) {
        showInformation(QStringLiteral("Es ist derzeit eine Programmfunktion aktiv!") + "\n\r");
        return false;
    }
    DebugLog(QStringLiteral("Formclose Query (zugelassen)"));
    return true;
}

void finishSession()
{
    saveProgramSettings();
    Speicherfreigabe(true, QStringLiteral("Aufräumfunktionenmenü geschlosssen"));
}

/*
 * Empties the result tables, then either clears the file list completely or only blanks its work
 * columns, and finally refreshes every hosted form.
 */
#include "session/memory_release.h"

#include "collection/scan_runner.h"
#include "exec/debug_log.h"
#include "session/session.h"

void Speicherfreigabe(bool full, const QString& reason)
{
    DebugLog(QStringLiteral("Speicherfreigabe: ") + reason);
    GlobalTables& t = tables();
    FileCollection& files = session().collection;
    for (TdynGrid* table : {&t.ar_Dateien2_1, &t.ar_Dateien2_2, &t.ar_Dateien_copy, &t.ar_doppelt, &t.ar_sortlist})
        table->clearlikestringgrid();
    if (full) {
        t.ar_Dateien.clearlikestringgrid();
        files.verzeichnisliste.clear();
        if (!isDirectoryScanActive(files))  // a running scan owns its tables; its caller clears them after copying
            files.scanner.clear();
    } else {
        // Column 0 is kept, so the rows and their first column survive a partial release while
        // every other cell becomes empty.
        for (int r = 0; r < t.ar_Dateien.rowcount(); ++r)
            for (int c = 1; c < t.ar_Dateien.colcount(); ++c)
                t.ar_Dateien.setcell(c, r, QString());
    }
    RefreshAllCW();
}

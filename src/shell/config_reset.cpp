/*
 * Resets the program's configuration once the user confirms. The settings file is moved into the
 * Backup folder under a time stamp, and a fresh settings file holding only the user id is written
 * at the same path. Two working files in the write folder are then renamed aside with the same
 * stamp. The result tells the caller whether the user cancelled, the move failed or the reset went
 * through.
 */
#include "shell/config_reset.h"

#include "exec/file_helpers.h"
#include "platform/notifier.h"
#include "session/session.h"
#include "session/startup.h"
#include "storage/ini_file.h"

#include <QCoreApplication>
#include <QFile>

ConfigResetResult resetConfiguration(const QDateTime& now)
{
    if (!askOkAbort(
            QCoreApplication::translate(
                "ConfigReset", "Achtung: Ihre aktuelle Konfiguration sowie gespeicherte Zustände werden gelöscht!")
            + "\n\r"
            + QCoreApplication::translate(
                "ConfigReset", "Das Programm hat beim nächstn Start wieder seine urprüngliche Programmkonfiguration.")
            + "\n\r"))
        return ConfigResetResult::Cancelled;

    const ShellState& s = shell();
    // The id is taken from the in-memory settings before the file moves, because it is the one
    // value the new file carries over.
    const QString userid = s.settings.userid;
    // The fields have fixed widths and run from year down to second, so later resets sort after
    // earlier ones by name.
    const QString stamp = now.toString(QStringLiteral("yyyy-MM-dd_hh_mm_ss"));
    const QString backup =
        s.startpfad_write + QStringLiteral("/Backup/") + productname + QStringLiteral(".inibackup_") + stamp;
    // If the move fails, nothing else is touched: no new file is written, no working file is
    // renamed, and Failed is returned.
    if (!MoveFileSafe(settingsFilePath(), backup, true)) {
        showError(
            QCoreApplication::translate(
                "ConfigReset",
                "Fehler beim Löschen der Konfigurationsdatei. Bitte Anwendung schließen und Datei manuell löschen")
            + "\r" + "startpfad_write: " + s.startpfad_write);
        return ConfigResetResult::Failed;
    }

    // The new file goes to the path the old one just left, so the next start finds only the
    // KONFIG/userid entry.
    IniFile fresh(settingsFilePath());
    fresh.writeString(QStringLiteral("KONFIG"), QStringLiteral("userid"), userid);
    fresh.save();

    for (const char* name : {"dp_work.tmp", "dp_autowahl_log.txt"}) {
        const QString path = s.startpfad_write + QLatin1Char('/') + QLatin1String(name);
        // Missing files are skipped. A failed rename only shows an error and the loop goes on, so
        // the result is still Done.
        if (QFile::exists(path) && !MoveFileSafe(path, path + QLatin1Char('_') + stamp, true))
            showError(QCoreApplication::translate("ConfigReset", "Fehler beim Löschen von %1").arg(path));
    }
    showInformation(QCoreApplication::translate(
                        "ConfigReset", "Konfiguration wurde entfernt, Startkonfiguration wird wiederhergestellt !")
                    + "\n\r\n\r" + QCoreApplication::translate("ConfigReset", "Bitte Anwendung neu starten !"));
    return ConfigResetResult::Done;
}

/*
 * Tests resetConfiguration, which after an OK/Abort confirmation moves the settings file into a
 * Backup folder under startpfad_write, writes a fresh file that holds only the KONFIG section with
 * the old userid, and renames pending work files with a time suffix. Each test first queues the
 * expected dialogs on the fixture's messages object, in order and with an optional Reply. It then
 * calls the function with a fixed moment, so every derived name is known in advance. The cases are
 * success, the user aborting, and a backup name that is already taken.
 */
#include "shell/config_reset.h"

#include "session/session.h"
#include "storage/ini_file.h"
#include "support/shell_test_fixture.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>

namespace {
// All three tests expect this confirmation text exactly, including its "\n\r" breaks.
const QString question =
    "Achtung: Ihre aktuelle Konfiguration sowie gespeicherte Zustände werden gelöscht!\n\r"
    "Das Programm hat beim nächstn Start wieder seine urprüngliche Programmkonfiguration.\n\r";
// Passed to resetConfiguration so that each backup and renamed file ends with a known suffix: an
// underscore, the date with dashes, another underscore, then hours, minutes and seconds joined by
// underscores.
const QDateTime now(QDate(2026, 12, 12), QTime(14, 5, 9));
}  // namespace

using ConfigReset = ShellTest;

TEST_F(ConfigReset, MovesSettingsToBackupKeepsTheUserIdAndSetsPendingResultsAside)
{
    const QString dataFolder = shell().startpfad_write;
    const QString userid = shell().settings.userid;
    // The length is checked first, so the later comparison proves that a real id survived the
    // reset and not an empty one.
    ASSERT_EQ(userid.size(), 25);
    // These two files stand for pending results; after the reset each must be found under its
    // suffixed name.
    writeFile(dataFolder + "/dp_work.tmp", "pending");
    writeFile(dataFolder + "/dp_autowahl_log.txt", "log");
    // Read before the reset so the backup can be compared byte for byte.
    const QByteArray oldSettings = readFile(settingsFilePath());

    // A queued expectation without a Reply answers the confirmation with OK, which leads to the
    // restart notice and Done.
    messages->expect(MessageKind::ConfirmOkAbort, question)
        .expect(
            MessageKind::Information,
            "Konfiguration wurde entfernt, Startkonfiguration wird wiederhergestellt !\n\r\n\rBitte Anwendung neu starten !");
    EXPECT_EQ(resetConfiguration(now), ConfigResetResult::Done);

    EXPECT_EQ(readFile(dataFolder + "/Backup/Veltrasond_Portable.inibackup_2026-12-12_14_05_09"), oldSettings);
    IniFile fresh(settingsFilePath());
    ASSERT_TRUE(fresh.load());
    EXPECT_EQ(fresh.sectionNames(), QStringList{"KONFIG"});
    EXPECT_EQ(fresh.readString("KONFIG", "userid", ""), userid);
    // The userid survives but UCOUNT does not, so the fresh file is more than a copy of the old
    // KONFIG section.
    EXPECT_FALSE(fresh.hasKey("KONFIG", "UCOUNT"));
    EXPECT_EQ(readFile(dataFolder + "/dp_work.tmp_2026-12-12_14_05_09"), "pending");
    EXPECT_EQ(readFile(dataFolder + "/dp_autowahl_log.txt_2026-12-12_14_05_09"), "log");
    EXPECT_FALSE(QFile::exists(dataFolder + "/dp_work.tmp"));
}

TEST_F(ConfigReset, AbortChangesNothing)
{
    const QByteArray oldSettings = readFile(settingsFilePath());
    // Answering false ends the reset as Cancelled, and the settings file keeps its bytes.
    messages->expect(MessageKind::ConfirmOkAbort, question, Reply{false, {}});
    EXPECT_EQ(resetConfiguration(now), ConfigResetResult::Cancelled);
    EXPECT_EQ(readFile(settingsFilePath()), oldSettings);
}

TEST_F(ConfigReset, AFailedMoveReportsAndKeepsTheSettings)
{
    // A backup of the same second already exists: the settings are never moved over it.
    const QString backup = shell().startpfad_write + "/Backup/Veltrasond_Portable.inibackup_2026-12-12_14_05_09";
    // Occupying the backup name makes the move fail. The function must then show the error naming
    // startpfad_write, return Failed, and leave both files unchanged.
    writeFile(backup, "older backup");
    const QByteArray oldSettings = readFile(settingsFilePath());
    messages->expect(MessageKind::ConfirmOkAbort, question)
        .expect(MessageKind::Error,
                "Fehler beim Löschen der Konfigurationsdatei. Bitte Anwendung schließen und Datei "
                "manuell löschen\rstartpfad_write: "
                    + shell().startpfad_write);
    EXPECT_EQ(resetConfiguration(now), ConfigResetResult::Failed);
    EXPECT_EQ(readFile(settingsFilePath()), oldSettings);
    EXPECT_EQ(readFile(backup), "older backup");
}

/*
 * Performs the start steps that need no window: it locates the program, translation and data
 * folders, fills the paths, version and date of the shell state, creates the data folders, and
 * loads or saves the settings file. preparePaths must come first, because prepareDataFolders,
 * settingsFilePath, loadProgramSettings and readDpiScalingSetting all build on startpfad_write.
 */
#include "session/startup.h"

#include "exec/system_info.h"
#include "exec/text_helpers.h"
#include "platform/notifier.h"
#include "session/app_settings.h"
#include "session/session.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <stdexcept>
#include <unistd.h>

bool isInstalledProgram(const QString& programFolder)
{
    // The check is relative to the program folder: "/usr/bin" counts as installed when
    // "/usr/share/veltrasond" is a folder.
    return QFileInfo(programFolder + QStringLiteral("/../share/veltrasond")).isDir();
}

QString translationsFolder(const QString& programFolder)
{
    // cleanPath removes the "..", so an installed program in "/usr/bin" gets
    // "/usr/share/veltrasond/translations"; the portable path is left as it is.
    return isInstalledProgram(programFolder)
        ? QDir::cleanPath(programFolder + QStringLiteral("/../share/veltrasond/translations"))
        : programFolder + QStringLiteral("/translations");
}

QString resolveDataFolder(const QString& programFolder)
{
    const QString overridden = qEnvironmentVariable("VELTRASOND_DATA");
    if (!overridden.isEmpty())
        return QDir::cleanPath(overridden);
    // An installed program never keeps its data beside itself, even when its folder is writable
    // for this process.
    if (!isInstalledProgram(programFolder) && ::access(QFile::encodeName(programFolder).constData(), W_OK) == 0)
        return programFolder + QStringLiteral("/DATA");
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (dataHome.isEmpty())
        dataHome = QDir::homePath() + QStringLiteral("/.local/share");
    return dataHome + QLatin1Char('/') + productname + QStringLiteral("/DATA");
}

void preparePaths(const QString& executablePath)
{
    ShellState& s = shell();
    const QFileInfo executable(executablePath);
    s.startpfad_read = executable.absolutePath();
    // The name is matched in any case anywhere in the program path; here it only adds " UWP" to
    // the version string.
    s.isUWP = s.startpfad_read.contains(QLatin1String("WindowsApps"), Qt::CaseInsensitive);
    s.startpfad_write = resolveDataFolder(s.startpfad_read);
    // mkpath also creates missing parents and succeeds when the folder already exists.
    if (!QDir().mkpath(s.startpfad_write))
        throw std::runtime_error(
            QStringLiteral("Kann Verzeichnis nicht erzeugen: %1").arg(s.startpfad_write).toStdString());
    s.programversion = GetAppVersionStr(true) + (s.isUWP ? QStringLiteral(" UWP") : QString());
    s.programdate = executable.lastModified().toString(QStringLiteral("dd.MM.yyyy"));
}

bool wantsSingleProcessor(const QStringList& arguments)
{
    for (const QString& argument : arguments) {
        const QString word = UpperDE(argument.trimmed());
        if (word == QLatin1String("ONECORE") || word == QLatin1String("/ONECORE"))
            return true;
    }
    return false;
}

QStringList filesToEdit(const QStringList& arguments)
{
    QStringList files;
    for (const QString& argument : arguments)
        if (const QFileInfo info(argument); info.isFile())
            files << info.absoluteFilePath();
    return files;
}

bool prepareDataFolders()
{
    const ShellState& s = shell();
    // The check comes before any folder is made, so an unset data folder never leads to "Konfigs"
    // being created in the working directory.
    if (s.startpfad_read.isEmpty() || s.startpfad_write.isEmpty()) {
        showError(
            QCoreApplication::translate("Startup", "Interner Fehler: Es konnte kein Datenpfad gefunden/erzeugt werden!")
            + "\n\r"
            + QCoreApplication::translate(
                "Startup",
                "Sollte dieses Problem permanent auftreten, wenden Sie sich bitte an den technischen Support!")
            + "\n\r" + "startpfad_read:" + s.startpfad_read + "\n\r" + "startpfad_write:" + s.startpfad_write + "\n\r");
        return false;
    }
    const QDir data(s.startpfad_write);
    if (!data.mkpath(QStringLiteral("Konfigs")) || !data.mkpath(QStringLiteral("Backup"))) {
        showError(QCoreApplication::translate("Startup", "Fehler: Verzeichnisstuktur konnte nicht angelegt werden!")
                  + "\n\r" + "startpfad_write: " + s.startpfad_write);
        return false;
    }
    return true;
}

QString settingsFilePath() { return shell().startpfad_write + QLatin1Char('/') + productname + QStringLiteral(".ini"); }

void loadProgramSettings()
{
    ShellState& s = shell();
    s.settingsFile = std::make_unique<IniFile>(settingsFilePath());
    s.settingsFile->load();
    loadSettings(*s.settingsFile, s.settings);
    // The day serial and a random source returning 0 to bound-1 go into the start bookkeeping, and
    // the file is saved at once so those changes are on disk.
    registerProgramStart(*s.settingsFile, s.settings, s.programversion, daySerial(QDate::currentDate()),
                         [](int bound) { return static_cast<int>(QRandomGenerator::global()->bounded(bound)); });
    s.settingsFile->save();
}

bool saveProgramSettings()
{
    ShellState& s = shell();
    if (!s.settingsFile)
        return false;
    saveSettings(*s.settingsFile, s.settings);
    return s.settingsFile->save();
}

bool readDpiScalingSetting()
{
    IniFile ini(settingsFilePath());
    // A missing or unreadable file gives the AppSettings default.
    if (!QFileInfo::exists(settingsFilePath()) || !ini.load())
        return AppSettings{}.dpiscaling;
    AppSettings settings;
    loadSettings(ini, settings);
    return settings.dpiscaling;
}

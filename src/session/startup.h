#pragma once

#include <QString>
#include <QStringList>

// The steps of the program start that need no window.

// Whether the program was installed (cmake --install, the Debian package): its shared files lie in
// ../share/veltrasond beside the program folder. A build folder or a copied folder is portable.
bool isInstalledProgram(const QString& programFolder);
// Where the program's translations (veltrasond_en.qm ...) lie: "translations" beside the program, or
// ../share/veltrasond/translations for an installed one.
QString translationsFolder(const QString& programFolder);

// The data folder: $VELTRASOND_DATA when set; else "DATA" in the program folder when the program is
// portable and that folder writable; else $XDG_DATA_HOME (or ~/.local/share) + "/Veltrasond_Portable/DATA".
QString resolveDataFolder(const QString& programFolder);

// Fills the paths, version and date of the shell state and creates the data folder with all missing
// parents. Raises std::runtime_error "Kann Verzeichnis nicht erzeugen: %s" when it cannot.
void preparePaths(const QString& executablePath);

// True when an argument asks for one processor: "ONECORE" or "/ONECORE", any case, blanks around.
bool wantsSingleProcessor(const QStringList& arguments);
// The files named on the command line (every argument that is an existing file), absolute, in the
// order given: the desktop program opens the tag editor on them.
QStringList filesToEdit(const QStringList& arguments);

// Creates "Konfigs" and "Backup" in the data folder; shows the error and returns false on failure.
// Also returns false (after the error) when a path of the shell is empty.
bool prepareDataFolders();

// Loads the settings file (creating it when missing) and does the start bookkeeping.
void loadProgramSettings();
// Writes the settings into the settings file. False when it could not be written.
bool saveProgramSettings();

QString settingsFilePath();
// The scaling choice, read before the application object exists (Qt takes it only then).
bool readDpiScalingSetting();

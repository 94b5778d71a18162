#pragma once

#include "session/app_settings.h"
#include "storage/ini_file.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>

inline const QString productname = QStringLiteral("Veltrasond_Portable");

// What the shell needs from the main window; the desktop program installs its window here.
class ShellHost {
public:
    virtual ~ShellHost() = default;
    // Refreshes the main window and asks the menu form and the content form to refresh their state.
    virtual void refreshAllCW() = 0;
    // Enables or disables everything the user could start or change while a function runs.
    virtual void setFunctionFormsEnabled(bool enabled) = 0;
    // Shows a step form in the content panel once the current event has been handled.
    virtual void showFormLater(const QString& formClass) = 0;
};

// The state of the shell, a part of the session. Changed in the GUI thread only; the settings do not
// change while a function runs (the window disables what could change them).
struct ShellState {
    QString startpfad_read;   // program folder
    QString startpfad_write;  // data folder
    bool isUWP = false;
    QString programversion = QStringLiteral("?.??");
    QString programdate;
    AppSettings settings;
    std::unique_ptr<IniFile> settingsFile;  // loaded at start, written at close
    QString selectedfunction;               // class name of the function form chosen in step 1
    QMap<QString, QString> cwvalues;
    std::atomic<bool> functionactive{false};
    ShellHost* host = nullptr;
    // How windows are made, fixed at start from the settings.
    bool formScaleable = true;
    bool formAccessibility = false;
};

void SetFunctionActive();
void SetFunctionInactive();
bool IsFunctionActive();
void SetSelectedFunction(const QString& formClass);
QString GetSelectedFunction();
void SetCWValue(const QString& formClass, const QString& name, const QString& value);
QString GetCWValue(const QString& formClass, const QString& name);
void RefreshAllCW();
// Asks the window to show a step form (for example the result step after a search); nothing
// happens without a window.
void ShowStepForm(const QString& formClass);

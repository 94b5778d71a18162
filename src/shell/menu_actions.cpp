/*
 * Carries out the main menu's non-window actions on the shared shell() state. Toggles flip a field
 * of shell().settings, tell the user through showInformation and return the value after the flip.
 * Some also call RefreshAllCW so that open windows redraw. The language actions store one code for
 * both executables in the program folder through a LanguageStore, and the messages ask for a
 * restart. The manual actions look for the manual file beside the program and hand it to the
 * desktop's default application.
 */
#include "shell/menu_actions.h"

#include "exec/shell_open.h"
#include "exec/text_helpers.h"
#include "platform/notifier.h"
#include "session/session.h"
#include "shell/language_store.h"
#include "shell/product_links.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QUrl>

#include <exception>

QString restartSentence()
{
    return QCoreApplication::translate("MenuActions",
                                       "Damit diese Änderung gültig wird, müssen Sie die Software neu starten!");
}

// The flag is flipped before the message is shown. The return value is therefore the new state,
// whatever the user does with the message.
bool toggleUnicodeTags()
{
    AppSettings& s = shell().settings;
    s.unicodetags = !s.unicodetags;
    showInformation(
        QCoreApplication::translate(
            "MenuActions",
            "Unicode Tags bieten die Möglichkeit beliebige Sprachen und Zeichensätze in den Tags zu verwenden.")
        + "\n\r\n\r"
        + QCoreApplication::translate(
            "MenuActions",
            "Deaktivieren Sie diese Funktion nur wenn Sie ältere Programme verwenden die dies nicht unterstützen!"));
    return s.unicodetags;
}

bool setReplaceWithUnderscore(bool on)
{
    // Only the replacement character is stored: '_' when on, ' ' otherwise. RefreshAllCW lets the
    // open windows pick it up, and the argument is returned unchanged as the item's state.
    shell().settings.replacefilechar = on ? QLatin1Char('_') : QLatin1Char(' ');
    RefreshAllCW();
    return on;
}

bool toggleAccessibility()
{
    AppSettings& s = shell().settings;
    s.barrierefrei = !s.barrierefrei;
    // The wizard redraws at once; windows opened from now on follow the new mode.
    shell().formAccessibility = s.barrierefrei;
    RefreshAllCW();
    showInformation(
        QCoreApplication::translate(
            "MenuActions",
            "Diese Funktion verbessert die Barrierefreiheit durch zusätzliche Bedienelemente oder Texte in einigen Dialogen.")
        + "\r\r" + restartSentence());
    return s.barrierefrei;
}

// Only the setting is flipped here. The message tells the user that the new scaling applies after
// a restart.
bool toggleDpiScaling()
{
    AppSettings& s = shell().settings;
    s.dpiscaling = !s.dpiscaling;
    showInformation(
        QCoreApplication::translate(
            "MenuActions", "Die Änderung der Skalierung der Oberfläche wird erst nach dem Neustart der Software aktiv")
        + "\r\r" + restartSentence());
    return s.dpiscaling;
}

bool switchProgramDebug(bool on)
{
    AppSettings& s = shell().settings;
    // Switching off asks nothing and always returns false.
    if (!on) {
        s.debugstart = false;
        showInformation(QCoreApplication::translate("MenuActions", "Sie haben den Debug Modus deaktiviert.") + "\n\r"
                        + restartSentence());
        return false;
    }
    // On No the stored value is returned unchanged. The menu item therefore keeps showing the real
    // state, which may already be on.
    if (!askYesNo(
            QCoreApplication::translate(
                "MenuActions", "Diese Funktion sollte nur in Absprache mit dem techischen Support aktiviert werden!")
            + "\n\r" + "Funktion aktivieren?"))
        return s.debugstart;
    s.debugstart = true;
    showInformation(QCoreApplication::translate("MenuActions", "Sie haben den Debug Modus aktiviert.") + "\n\r"
                    + restartSentence());
    return true;
}

// Shows both start folders. startpfad_read is where the program was started from, and
// startpfad_write is where data is written. The last lines name the possible data locations and
// the environment variable that overrides them.
void showProgramFolders()
{
    const ShellState& s = shell();
    showInformation(
        QCoreApplication::translate("MenuActions", "Das Programm wurde aus folgendem Pfad gestartet:") + "\n\r"
        + s.startpfad_read + "\n\r"
        + QCoreApplication::translate("MenuActions", "Daten werden derzeit in folgendem Verzeichnis abgelegt:") + "\n\r"
        + s.startpfad_write + "\n\r"
        + QCoreApplication::translate("MenuActions",
                                      "(Datenpfad wahlweise DATA im Programmverzeichnis oder $XDG_DATA_HOME/")
        + productname + QCoreApplication::translate("MenuActions", "/DATA, mit VELTRASOND_DATA abweichend)") + "\n\r");
}

// The ID is userid + "_U" + ucount + "_D" + (today - instdatum). For example, userid "AB12",
// ucount 3, today 800 and instdatum 790 give "AB12_U3_D10".
void showUserInformation(int today)
{
    const AppSettings& s = shell().settings;
    showInformation(QCoreApplication::translate("MenuActions", "Ihre UserID lautet:") + "\n\r" + s.userid + "_U"
                    + QString::number(s.ucount) + "_D" + QString::number(today - s.instdatum) + "\n\r"
                    + QCoreApplication::translate(
                        "MenuActions", "(diese sollten Sie ggf. bei Anfragen an den technischen Support angeben)")
                    + "\n\r");
}

// Both paths are built from startpfad_read. The store is keyed by these paths, so both executables
// receive the same code.
QStringList languageExecutables()
{
    const QString folder = shell().startpfad_read;
    return {folder + QStringLiteral("/veltrasond"), folder + QStringLiteral("/veltrasond-tageditor")};
}

void chooseLanguage(LanguageStore& store, const QString& code)
{
    // The code is written for every path in languageExecutables in one call. The message asks for
    // a restart because the language is chosen at start.
    store.setCode(languageExecutables(), code);
    showInformation(
        QCoreApplication::translate(
            "MenuActions",
            "Sprache %1 wurde eingestellt, bitte starten Sie die Anwendung neu damit die Änderung wirksam wird")
            .arg(code));
}

bool promptLanguage(LanguageStore& store)
{
    // The dialog is preset with the code stored for the first executable. Confirming it unchanged
    // therefore stores the same code again for both executables.
    const std::optional<QString> entered =
        askText(QCoreApplication::translate("MenuActions", "Sprachcode eingeben"),
                QCoreApplication::translate("MenuActions", "Bitte Sprachcode eingeben (zweistellig):"),
                store.code(languageExecutables().first()));
    if (!entered)
        return false;
    // The entry is trimmed and passed through UpperDE before it is stored. An empty entry is not
    // rejected here.
    chooseLanguage(store, UpperDE(entered->trimmed()));
    return true;
}

void resetLanguage(LanguageStore& store)
{
    // Removes the stored code for both executables. The change applies at the next start, as the
    // message says.
    store.remove(languageExecutables());
    showInformation(QCoreApplication::translate(
        "MenuActions",
        "Die Spracheeinstellung wurde zurückgesetzt, bitte starten Sie die Anwendung neu damit die Änderung wirksam wird"));
}

QString localManual()
{
    // Only the program folder is searched. An empty result means "not found", which openManual and
    // the menu test for.
    const QString path = shell().startpfad_read + QLatin1Char('/') + productlinks::manualFile;
    return QFileInfo::exists(path) ? path : QString();
}

void openManual()
{
    const QString manual = localManual();
    // The two failures are told apart. A missing file gives an information naming the expected
    // file name. A file that the default application could not start gives a warning naming the
    // full path.
    if (manual.isEmpty())
        showInformation(
            QCoreApplication::translate("MenuActions", "Die Hilfedatei %1 wurde im Programmverzeichnis nicht gefunden!")
                .arg(productlinks::manualFile));
    else if (OpenWithDefaultApp(manual) != kShellOpenStarted)
        showWarning(QCoreApplication::translate(
                        "MenuActions",
                        "Die Hilfedatei \"%1\" konnte nicht geöffnet werden, es wurde kein Programm zum "
                        "Anzeigen gefunden!")
                        .arg(manual));
}

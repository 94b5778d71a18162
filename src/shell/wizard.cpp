/*
 * Keeps the five wizard steps as plain numbers and reacts to clicks on them. updateWizardStates
 * takes the previous states and a snapshot of the shell (WizardInputs) and returns the next states
 * without side effects. indicatorFor maps a state to what is drawn. Step clicks and "Neu beginnen"
 * act only through the WizardNavigation interface and are refused while IsFunctionActive is true.
 * resultPending looks for leftover result files in the data folder.
 */
#include "shell/wizard.h"

#include "collection/file_list.h"
#include "platform/notifier.h"
#include "session/function_run.h"
#include "session/memory_release.h"
#include "session/session.h"

#include <QCoreApplication>
#include <QFile>

namespace {
QString functionRunningText()
{
    return QCoreApplication::translate(
               "Wizard", "Derzeit ist eine Funktion aktiv, daher kann die gewünschte Funktion nicht ausgeführt werden!")
        + "\n\r";
}

// Shows a step's form unless a function runs.
void showUnlessRunning(const QString& formClass, const QString& refusal, WizardNavigation& navigation)
{
    if (IsFunctionActive())
        showInformation(refusal);
    else
        navigation.showContent(formClass);
}
}  // namespace

WizardStates updateWizardStates(WizardStates s, const WizardInputs& in)
{
    const bool hasContent = !in.contentForm.isEmpty();
    // Step 1: a frozen 3 stays. Otherwise the step is done (2) when a function is selected, active
    // (1) while the chooser is shown, and pending (0) in all other cases.
    if (s[0] != 3)
        s[0] = in.functionSelected ? 2 : (in.contentForm == wizardforms::chooser ? 1 : 0);
    // Step 2 has no frozen state. A non-empty file list makes it done, and showing the directory
    // form makes it active.
    s[1] = !in.fileListEmpty ? 2 : (in.contentForm == wizardforms::directories ? 1 : 0);
    // Step 3 is recomputed only in two cases. With no form shown it goes back to pending. When a
    // function form appears while the step is pending, it becomes active. Any other state carries
    // over.
    if (s[2] != 3 && (!hasContent || (in.contentIsFunctionForm && s[2] == 0)))
        s[2] = hasContent ? 1 : 0;
    if (s[3] != 3) {
        // Starting a run freezes step 3 as done and makes step 4 active. When the run stops, step
        // 4 becomes frozen-done after a completed run and pending after an aborted one. Example:
        // s[3]=0 and running gives s[2]=3, s[3]=1; a later call with the run stopped and
        // lastRunCompleted gives s[3]=3.
        if (in.functionRunning && s[3] == 0) {
            s[2] = 3;
            s[3] = 1;
        } else if (!in.functionRunning && s[3] == 1) {
            s[3] = in.lastRunCompleted ? 3 : 0;
        }
    }
    // Step 5 becomes active when the result form is shown. Once that form is left, it becomes done
    // after a completed run and pending otherwise. A step 5 already at 2 stays 2.
    if (in.contentForm == wizardforms::result) {
        if (s[4] == 0)
            s[4] = 1;
    } else if (s[4] == 1) {
        s[4] = in.lastRunCompleted ? 2 : 0;
    }
    // Only one step is current: the running one, else the one whose form is shown.
    int current = -1;
    if (in.functionRunning)
        current = 3;
    else if (in.contentForm == wizardforms::chooser)
        current = 0;
    else if (in.contentForm == wizardforms::directories)
        current = 1;
    else if (in.contentForm == wizardforms::result)
        current = 4;
    else if (in.contentIsFunctionForm)
        current = 2;
    // Any 1 left by the rules above on a step other than the current one goes back to 0, so at
    // most one indicator blinks. For example, step 3 still at 1 after the function form was
    // replaced by the chooser becomes 0.
    for (int i = 0; i < static_cast<int>(s.size()); ++i)
        if (s[static_cast<size_t>(i)] == 1 && i != current)
            s[static_cast<size_t>(i)] = 0;
    return s;
}

// States 2 and 3 both draw as done. 0 and any unknown value hide the indicator.
StepIndicator indicatorFor(int state)
{
    switch (state) {
        case 1:
            return StepIndicator::Active;
        case 2:
        case 3:
            return StepIndicator::Done;
        default:
            return StepIndicator::Hidden;
    }
}

// Step numbers are 1-based here, unlike the array. An unknown number returns without a refresh,
// and every handled step ends with RefreshAllCW.
void wizardStepClicked(int step, WizardNavigation& navigation)
{
    switch (step) {
        case 1:
            showUnlessRunning(wizardforms::chooser, functionRunningText(), navigation);
            break;
        case 2:
            showUnlessRunning(wizardforms::directories, functionRunningText(), navigation);
            break;
        case 3:
            // The selected function's form is shown only when it is not already the content, so a
            // repeated click does not reopen it.
            if (IsFunctionActive())
                showInformation(functionRunningText());
            else if (GetSelectedFunction().isEmpty())
                showInformation(QCoreApplication::translate("Wizard", "Bitte wählen Sie zuerst eine Funktion!"));
            else if (navigation.contentForm() != GetSelectedFunction())
                navigation.showContent(GetSelectedFunction());
            break;
        case 4:
            showInformation(QCoreApplication::translate(
                "Wizard", "Die Ausführung der Funktion wird automatisch aus dem vorherigen Schritt gestartet!"));
            break;
        case 5:
            // Step 5 uses its own refusal text instead of functionRunningText.
            showUnlessRunning(
                wizardforms::result,
                QCoreApplication::translate(
                    "Wizard",
                    "Derzeit ist eine Funktion aktiv, daher kann die Verzeichniswahl derzeit nicht aufgerufen werden!")
                    + "\n\r",
                navigation);
            break;
        default:
            return;
    }
    RefreshAllCW();
}

// Refuses while a function runs. Otherwise it resets in this order: all states to pending, the
// content closed, the selected function and the last run outcome cleared, cwvalues and the
// directory choice reset, and memory released last.
bool wizardRestart(WizardStates& states, WizardNavigation& navigation)
{
    if (IsFunctionActive()) {
        showInformation(functionRunningText());
        return false;
    }
    states.fill(0);
    navigation.closeContent();
    SetSelectedFunction(QString());
    clearLastRunOutcome();
    shell().cwvalues.clear();
    VerzeichniswahlZuruecksetzen(session().collection);
    Speicherfreigabe(true, QStringLiteral("neustart"));
    return true;
}

bool resultPending()
{
    // Both file names are checked in startpfad_write, and either one is enough to report a pending
    // result.
    const QString data = shell().startpfad_write + QLatin1Char('/');
    return QFile::exists(data + QStringLiteral("dp_work.tmp"))
        || QFile::exists(data + QStringLiteral("dp_autowahl_log.txt"));
}

#pragma once

#include <QString>

#include <array>

// The five-step function wizard: which step is pending, active or done, and what a click on a step
// does. Everything is derived from the shell state; the wizard keeps only its five states.

namespace wizardforms {
inline const QString chooser = QStringLiteral("TDI_aktionsauswahl");
inline const QString directories = QStringLiteral("TDI_Verzeichniswahl");
inline const QString result = QStringLiteral("TDI_dpAuswerten");
}  // namespace wizardforms

// Per step: 0 pending (indicator hidden), 1 active (blinking), 2 done, 3 done and frozen (steps 1, 3
// and 4 keep it until "Neu beginnen"); any other value hides the indicator.
using WizardStates = std::array<int, 5>;

struct WizardInputs {
    bool functionSelected = false;
    bool functionRunning = false;
    bool fileListEmpty = true;
    QString contentForm;  // class of the form in the content panel, empty when there is none
    bool contentIsFunctionForm = false;
    bool lastRunCompleted = true;  // false after an aborted or failed run: steps 4 and 5 are not done
};

WizardStates updateWizardStates(WizardStates states, const WizardInputs& inputs);

enum class StepIndicator { Hidden, Active, Done };
StepIndicator indicatorFor(int state);

// What the wizard needs from the window that hosts the forms.
class WizardNavigation {
public:
    virtual ~WizardNavigation() = default;
    virtual void showContent(const QString& formClass) = 0;
    virtual void closeContent() = 0;
    virtual QString contentForm() const = 0;
};

// A click on step 1..5: shows that step's form or tells why not.
void wizardStepClicked(int step, WizardNavigation& navigation);
// "Neu beginnen": forgets the function, the file list and the composition. False when refused.
bool wizardRestart(WizardStates& states, WizardNavigation& navigation);
// True when an unevaluated duplicate result waits in the data folder.
bool resultPending();

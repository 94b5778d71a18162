/*
 * Declares the wizard menu panel. It is hosted like any content form and so answers the
 * iCWInterface calls: it is never a function form, it always allows closing, and it is enabled or
 * disabled as a whole. Besides the five step rows it holds the blink timer, the current wizard
 * states and its own navigation object.
 */
#pragma once

#include "session/gui/cw_interfaces.h"
#include "shell/gui/shell_navigation.h"
#include "shell/wizard.h"

#include <QTimer>
#include <QWidget>

#include <array>

class QLabel;
class QPushButton;

// The wizard in the menu panel: five steps with their indicators (pending, blinking while active,
// done), the note for a pending duplicate result, and "Neu beginnen".
class TDI_Menue : public QWidget, public iCWInterface {
    Q_OBJECT
public:
    explicit TDI_Menue(QWidget* parent = nullptr);

    bool isFunctionCW() const override { return false; }
    void statusrefresh() override;
    QString captionText() const override { return tr("Menü"); }
    bool isCWEnabled() const override { return isEnabled(); }
    void setCWEnabled(bool enabled) override { setEnabled(enabled); }
    QWidget* formWidget() override { return this; }
    bool closeQuery() override { return true; }

    // The states as last derived by statusdynrefresh.
    const WizardStates& states() const { return wizardstate_; }
    void stepClicked(int step);
    void restart();

private:
    // The widgets of one row; the area and the button both trigger the same step.
    struct StepControls {
        QPushButton* area = nullptr;
        QPushButton* button = nullptr;
        QLabel* indicator = nullptr;
    };
    void statusdynrefresh();
    void erststarthandling();
    void setTextButtons();

    WizardStates wizardstate_{};
    std::array<StepControls, 5> steps_;
    QLabel* resultNote_ = nullptr;
    QPushButton* restartButton_ = nullptr;
    QTimer statustimer_;
    // Flipped on each statusdynrefresh call to make the active indicator blink.
    bool blinkVisible_ = false;
    ShellNavigation navigation_;
};

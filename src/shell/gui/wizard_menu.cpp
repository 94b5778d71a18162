/*
 * Builds the wizard menu panel of five step rows and keeps its indicators current. The text area
 * and the button of each row both call stepClicked, which hands the step to wizardStepClicked
 * together with the shell navigation. A 500 ms timer calls statusdynrefresh, which gathers the
 * session's inputs, derives the wizard states through updateWizardStates and redraws the
 * indicators. It toggles the active indicator on every tick, so that indicator blinks.
 * statusrefresh also updates the result note and the button texts and restarts the timer.
 */
#include "shell/gui/wizard_menu.h"

#include "collection/file_list.h"
#include "session/function_run.h"
#include "session/gui/content_host.h"
#include "session/gui/form_hook.h"
#include "session/session.h"
#include "shell/gui/step_pictures.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {
// Holds the untranslated texts of one step; QT_TRANSLATE_NOOP marks them under the class's
// context, so tr inside TDI_Menue finds their translations when they are used.
struct StepText {
    const char* caption;
    const char* name;
    const char* accessibleButton;
    QStyle::StandardPixmap icon;
};

// Indexed by step minus one; the loops run over exactly five entries, the same count as steps_.
const StepText stepTexts[5] = {
    {QT_TRANSLATE_NOOP("TDI_Menue", "Schritt 1"), QT_TRANSLATE_NOOP("TDI_Menue", "Funktion wählen"),
     QT_TRANSLATE_NOOP("TDI_Menue", ":1:  Funktion wählen"), QStyle::SP_FileDialogListView},
    {QT_TRANSLATE_NOOP("TDI_Menue", "Schritt 2"), QT_TRANSLATE_NOOP("TDI_Menue", "Verzeichnis(e) wählen"),
     QT_TRANSLATE_NOOP("TDI_Menue", ":2:  Verzeichnisse wählen"), QStyle::SP_DirOpenIcon},
    {QT_TRANSLATE_NOOP("TDI_Menue", "Schritt 3"), QT_TRANSLATE_NOOP("TDI_Menue", "Einstellungen"),
     QT_TRANSLATE_NOOP("TDI_Menue", ":3:  Einstellungen"), QStyle::SP_FileDialogDetailedView},
    {QT_TRANSLATE_NOOP("TDI_Menue", "Schritt 4"), QT_TRANSLATE_NOOP("TDI_Menue", "Funktion ausführen"),
     QT_TRANSLATE_NOOP("TDI_Menue", ":4:  Funktion ausführen"), QStyle::SP_MediaPlay},
    {QT_TRANSLATE_NOOP("TDI_Menue", "Schritt 5"), QT_TRANSLATE_NOOP("TDI_Menue", "Ergebnis\n(Duplikatsuche)"),
     QT_TRANSLATE_NOOP("TDI_Menue",
                       ":5:  Ergebnis einsehen/bearbeiten. Dieser Schritt wird nur für die Duplikatsuche benötigt"),
     QStyle::SP_FileDialogInfoView},
};
}  // namespace

TDI_Menue::TDI_Menue(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TDI_Menue"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    for (int i = 0; i < 5; ++i) {
        const StepText& text = stepTexts[i];
        // Captured by value in the click lambdas, so each row reports its own step number,
        // starting at 1.
        const int step = i + 1;
        auto* row = new QGridLayout;
        auto* icon = new QLabel(this);
        icon->setObjectName(QStringLiteral("I_Schritt%1_icon").arg(step));
        icon->setPixmap(style()->standardIcon(text.icon).pixmap(24, 24));
        icon->setFixedWidth(28);
        StepControls& controls = steps_[static_cast<size_t>(i)];
        controls.area = new QPushButton(tr(text.caption) + QLatin1Char('\n') + tr(text.name), this);
        controls.area->setObjectName(QStringLiteral("Ib_Schritt%1").arg(step));
        controls.area->setFlat(true);
        controls.area->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        controls.area->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding: 2px 4px; }"));
        controls.button = new QPushButton(this);
        controls.button->setObjectName(QStringLiteral("btn_Schritt%1").arg(step));
        controls.indicator = new QLabel(this);
        controls.indicator->setObjectName(QStringLiteral("I_Schritt%1_status").arg(step));
        controls.indicator->setFixedSize(18, 18);
        connect(controls.area, &QPushButton::clicked, this, [this, step] { stepClicked(step); });
        connect(controls.button, &QPushButton::clicked, this, [this, step] { stepClicked(step); });
        row->addWidget(icon, 0, 0);
        row->addWidget(controls.area, 0, 1);
        row->addWidget(controls.indicator, 0, 2);
        // The button sits in the second grid row, spans the text and indicator columns and is
        // right-aligned.
        row->addWidget(controls.button, 1, 1, 1, 2, Qt::AlignRight);
        // Only the last step gets the pending-result note, placed in the icon column below its
        // icon.
        if (step == 5) {
            resultNote_ = new QLabel(this);
            resultNote_->setObjectName(QStringLiteral("I_Schritt5_note"));
            resultNote_->setPixmap(resultPendingPicture());
            resultNote_->setToolTip(tr("Ein Ergebnis der Duplikatsuche wartet auf die Auswertung"));
            row->addWidget(resultNote_, 1, 0);
        }
        layout->addLayout(row);
        layout->addSpacing(6);
    }
    layout->addStretch();
    restartButton_ = new QPushButton(tr("Neu beginnen"), this);
    restartButton_->setObjectName(QStringLiteral("btn_neubeginnen"));
    connect(restartButton_, &QPushButton::clicked, this, &TDI_Menue::restart);
    layout->addWidget(restartButton_);

    // Not started here; statusrefresh below starts the timer.
    statustimer_.setInterval(500);
    connect(&statustimer_, &QTimer::timeout, this, &TDI_Menue::statusdynrefresh);
    TFormHook::hook(this);
    statusrefresh();
    // After the start sequence has finished with the menu panel, open the first step to show.
    QMetaObject::invokeMethod(this, &TDI_Menue::erststarthandling, Qt::QueuedConnection);
}

// In accessibility mode each button shows the full step text with a leading space and may stretch;
// otherwise it shows ">" at a fixed width of 48 px. In both modes the accessible name is the full
// text.
void TDI_Menue::setTextButtons()
{
    const bool accessible = TFormHook::GetFormAccessibility();
    for (int i = 0; i < 5; ++i) {
        QPushButton* button = steps_[static_cast<size_t>(i)].button;
        const QString text = accessible ? QLatin1Char(' ') + tr(stepTexts[i].accessibleButton) : QStringLiteral(">");
        button->setText(text);
        button->setAccessibleName(tr(stepTexts[i].accessibleButton));
        if (accessible)
            button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        else
            button->setFixedWidth(48);
    }
}

void TDI_Menue::statusrefresh()
{
    // The note is visible only while a duplicate result is pending.
    resultNote_->setVisible(resultPending());
    setTextButtons();
    statusdynrefresh();
    // start() also restarts a timer that is already running, so the next tick is a full 500 ms
    // away.
    statustimer_.start();
}

void TDI_Menue::statusdynrefresh()
{
    WizardInputs inputs;
    inputs.functionSelected = !GetSelectedFunction().isEmpty();
    inputs.functionRunning = IsFunctionActive();
    inputs.fileListEmpty = isFileListEmpty(tables().ar_Dateien);
    inputs.contentForm = navigation_.contentForm();
    // Only an Aborted or Failed outcome counts as an incomplete run.
    inputs.lastRunCompleted = lastRunOutcome() != RunOutcome::Aborted && lastRunOutcome() != RunOutcome::Failed;
    // When no content form is hosted, this input keeps its default value.
    if (iCWInterface* content = GetCW())
        inputs.contentIsFunctionForm = content->isFunctionCW();
    // The previous states go in together with the current inputs, and the result replaces them.
    wizardstate_ = updateWizardStates(wizardstate_, inputs);

    // Flips on every call, whether from the timer or not. On 500 ms ticks the active indicator
    // therefore shows on every other tick: shown, hidden, shown.
    blinkVisible_ = !blinkVisible_;
    for (size_t i = 0; i < steps_.size(); ++i) {
        QLabel* indicator = steps_[i].indicator;
        switch (indicatorFor(wizardstate_[i])) {
            case StepIndicator::Active:
                indicator->setPixmap(activeStepPicture());
                indicator->setVisible(blinkVisible_);
                break;
            case StepIndicator::Done:
                indicator->setPixmap(doneStepPicture());
                indicator->setVisible(true);
                break;
            case StepIndicator::Hidden:
                indicator->setVisible(false);
                break;
        }
    }
}

// Runs once, queued after construction. It refreshes, then opens step 5 if a duplicate result is
// pending, and step 1 otherwise.
void TDI_Menue::erststarthandling()
{
    statusrefresh();
    stepClicked(resultPending() ? 5 : 1);
}

void TDI_Menue::stepClicked(int step)
{
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
    wizardStepClicked(step, navigation_);
}

void TDI_Menue::restart()
{
    // The indicators are redrawn at once only when the restart took place; otherwise the next
    // timer tick redraws them.
    if (wizardRestart(wizardstate_, navigation_))
        statusdynrefresh();
}

/*
 * Starts the real main window and checks the five-step wizard menu as the user sees it. The checks
 * cover which step indicator blinks, which panels the main buttons open, which function buttons
 * are enabled, and what step clicks refuse. The fixture owns a throwaway language store and the
 * window. start() registers every form before building the window, and TearDown destroys the
 * window before the base fixture's teardown runs. Content windows are looked up by class name
 * through the session, while widgets are found by object name under the window.
 */
#include "app/composition/form_catalog.h"
#include "session/gui/content_host.h"
#include "session/gui/form_hook.h"
#include "session/session.h"
#include "shell/gui/function_chooser.h"
#include "shell/gui/main_window.h"
#include "shell/gui/wizard_menu.h"
#include "shell/language_store.h"
#include "shell/menu_actions.h"
#include "shell/wizard.h"
#include "support/main_window_start.h"
#include "support/shell_test_fixture.h"
#include "support/test_environment.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {
// Members are initialised in declaration order, so config exists before languages takes a file
// path inside it.
struct WizardWindow : ShellTest {
    QTemporaryDir config;
    LanguageStore languages{config.filePath("sprache.ini")};
    std::unique_ptr<TMainform> window;

    void start()
    {
        registerAllForms();
        // The window is built only after registerAllForms, because the enabled state of the
        // function buttons is checked against the form registry.
        window = std::make_unique<TMainform>(languages);
        ASSERT_TRUE(showAndAwaitStart(*window));
    }
    void TearDown() override
    {
        // The window goes first, while the state the base teardown clears is still in place.
        window.reset();
        ShellTest::TearDown();
    }
    // Yields null when no content window of that name exists or it is not the wizard menu.
    TDI_Menue* menu() const { return dynamic_cast<TDI_Menue*>(GetMenuCW("TDI_Menue")); }
    template <typename T>
    T* find(const char* name) const
    {
        return window->findChild<T*>(name);
    }
};
}  // namespace

TEST_F(WizardWindow, StartShowsTheMenuBesideTheChooserAndStepOneBlinks)
{
    start();
    ASSERT_NE(menu(), nullptr);
    ASSERT_NE(GetCW("TDI_aktionsauswahl"), nullptr);
    // State 1 marks the current step, so step one is the active, blinking one right after start.
    EXPECT_EQ(menu()->states()[0], 1);
    EXPECT_TRUE(find<QLabel>("I_Schritt5_note")->isHidden());
    EXPECT_EQ(find<QPushButton>("btn_Schritt1")->text(), ">");
    EXPECT_EQ(find<QPushButton>("Ib_Schritt2")->text(), "Schritt 2\nVerzeichnis(e) wählen");

    // The indicator of the active step blinks with the menu's timer: it turns over, and back.
    QLabel* indicator = find<QLabel>("I_Schritt1_status");
    const bool before = indicator->isVisible();
    // Waits for the indicator's visibility to flip and then flip back, proving the menu's timer
    // toggles it repeatedly. Each wait is capped by kHangLimitMs, so a stalled timer fails the
    // test instead of hanging it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return indicator->isVisible() != before; }, kHangLimitMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return indicator->isVisible() == before; }, kHangLimitMs));
    // Steps that are not current yet keep their indicator hidden instead of blinking.
    EXPECT_TRUE(find<QLabel>("I_Schritt2_status")->isHidden());
}

TEST_F(WizardWindow, MainButtonsOpenTheirPanelsAndMissingFunctionsAreDisabled)
{
    start();
    auto* panel1 = find<QGroupBox>("GB_submenue1");
    auto* panel3 = find<QGroupBox>("GB_submenue3");
    EXPECT_TRUE(panel1->isHidden());
    // Opening one main panel hides the one opened before it, so at most one submenu panel is
    // visible at a time.
    find<QPushButton>("bk1")->click();
    EXPECT_FALSE(panel1->isHidden());
    find<QPushButton>("bk3")->click();
    EXPECT_TRUE(panel1->isHidden());
    EXPECT_FALSE(panel3->isHidden());
    // Each function button carries its form class in the "formClass" property and is enabled
    // exactly when that form is registered.
    for (const char* name : {"bf_duplikate_aehnliche", "bf_duplikate_inhaltsanalayse", "bf_duplikate_kopien",
                             "bf_verzeichnisseaustags", "bf_verzeichnisseausdateinamen", "bf_dateinamenaustags",
                             "bf_tagsausdateinamen", "bf_dateinamentagsbearbeiten", "bf_tagskopieren"})
        EXPECT_EQ(find<QPushButton>(name)->isEnabled(),
                  isFormRegistered(find<QPushButton>(name)->property("formClass").toString()))
            << name;
    EXPECT_EQ(find<QPushButton>("bk4")->isEnabled(), isFormRegistered("TDI_funktion_crosscoding"));
    EXPECT_EQ(find<QPushButton>("bk5")->isEnabled(), isFormRegistered("TDI_funktion_autosyn"));
}

TEST_F(WizardWindow, APendingResultShowsTheNoteAndRefusalsComeFromTheMenu)
{
    // An empty dp_work.tmp in the data directory already counts as a pending result, and the
    // step-five note is shown for it.
    writeFile(shell().startpfad_write + "/dp_work.tmp", "");
    start();
    EXPECT_FALSE(find<QLabel>("I_Schritt5_note")->isHidden());

    messages->expect(MessageKind::Information, "Bitte wählen Sie zuerst eine Funktion!");
    // Step three without a chosen function answers with the message queued just above it instead
    // of showing a form.
    find<QPushButton>("btn_Schritt3")->click();
    SetFunctionActive();
    // While a function runs, the whole wizard menu is disabled.
    EXPECT_FALSE(menu()->isEnabled());
    SetFunctionInactive();
    messages->expect(MessageKind::Information,
                     "Die Ausführung der Funktion wird automatisch aus dem vorherigen Schritt gestartet!");
    find<QPushButton>("Ib_Schritt4")->click();
}

TEST_F(WizardWindow, AccessibleModeWritesTheStepButtonsOut)
{
    // Accessibility is a process-wide switch, so the test sets it before the window is built and
    // clears it at the end for the tests that follow.
    TFormHook::SetFormAccessibility(true);
    start();
    EXPECT_EQ(find<QPushButton>("btn_Schritt5")->text(),
              " :5:  Ergebnis einsehen/bearbeiten. Dieser Schritt wird nur für die Duplikatsuche benötigt");
    // In accessible mode the step buttons are also made taller, at least 30 pixels.
    EXPECT_GE(find<QPushButton>("btn_Schritt1")->minimumHeight(), 30);
    TFormHook::SetFormAccessibility(false);
}

TEST_F(WizardWindow, TheAccessibleModeTakesEffectWithoutARestart)
{
    start();
    EXPECT_EQ(find<QPushButton>("btn_Schritt5")->text(), ">");
    messages->expect(MessageKind::Information,
                     "Diese Funktion verbessert die Barrierefreiheit durch zusätzliche Bedienelemente oder Texte in "
                     "einigen Dialogen.\r\r"
                         + restartSentence());
    // The written-out text must appear on the step button right after the toggle, in the window
    // that is already open.
    toggleAccessibility();
    EXPECT_EQ(find<QPushButton>("btn_Schritt5")->text(),
              " :5:  Ergebnis einsehen/bearbeiten. Dieser Schritt wird nur für die Duplikatsuche benötigt");
}

TEST_F(WizardWindow, ClosingAStepOrStartingAgainLeavesTheChooserNotAnEmptyPanel)
{
    start();
    auto* closeImage = find<QToolButton>("closeImage");
    // Closing a step form returns to the chooser instead of leaving an empty content area.
    ShowCW(wizardforms::directories);
    closeImage->click();
    ASSERT_NE(GetCW(wizardforms::chooser), nullptr);
    // Once the chooser is shown, there is nothing to close, so the close button hides itself.
    EXPECT_TRUE(QTest::qWaitFor([&] { return closeImage->isHidden(); }, kHangLimitMs));  // nothing to close
    // Closing the chooser itself keeps the chooser in place.
    CloseCW();
    EXPECT_NE(GetCW(wizardforms::chooser), nullptr);

    SetSelectedFunction("TDI_funktion_dpkopien");
    ShowCW("TDI_funktion_dpkopien");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !closeImage->isHidden(); }, kHangLimitMs));
    // Starting again from a function form also falls back to the chooser.
    find<QPushButton>("btn_neubeginnen")->click();
    ASSERT_NE(GetCW(wizardforms::chooser), nullptr);
    RefreshAllCW();
    EXPECT_EQ(menu()->states(), (WizardStates{1, 0, 0, 0, 0}));  // one step current: the chooser's
}

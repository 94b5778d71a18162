/*
 * Tests the wizard's pure state table and its navigation and restart rules without a window. A
 * fake navigation records every form shown or closed. Each step is a number: 0 hidden, 1 current
 * and blinking, 2 and 3 done; a 3 is not cleared when nothing is shown. updateWizardStates turns
 * the previous states and the current inputs into new states. The step-click, restart and
 * function-choice tests check which form is shown and which message the scripted notifier
 * receives. They also check what session data a restart clears.
 */
#include "shell/wizard.h"

#include "app/composition/function_table.h"
#include "collection/file_list.h"
#include "session/session.h"
#include "support/shell_test_fixture.h"
#include "support/test_environment.h"

namespace {
// The argument order is selected function, run in progress, file list empty, shown form class, and
// whether that form is a function's settings form.
WizardInputs inputs(bool selected, bool running, bool listEmpty, const QString& content, bool functionForm = false)
{
    return WizardInputs{selected, running, listEmpty, content, functionForm};
}
// Marks the last run as not completed, which is how an aborted or failed run reaches the state
// table.
WizardInputs afterAbort(WizardInputs in)
{
    in.lastRunCompleted = false;
    return in;
}

// Records every show and close request in order, with "<close>" for closes. It reports the last
// shown form as the current content, so repeated requests for the same form can be detected.
struct FakeNavigation : WizardNavigation {
    QString content;
    QStringList shown;
    void showContent(const QString& formClass) override
    {
        shown << formClass;
        content = formClass;
    }
    void closeContent() override
    {
        shown << "<close>";
        content.clear();
    }
    QString contentForm() const override { return content; }
};
}  // namespace

// Worked example from the table: with {2,2,1,0,0} and a run in progress on the function form, step
// three becomes 3 (done) and step four 1 (current). When the run ends normally, step four becomes
// 3. After an abort it drops to 0 instead. Showing the directory form again while step three is
// current makes step two current and clears steps three and four.
TEST(WizardStates, UpdateTable)
{
    const QString chooser = wizardforms::chooser, dirs = wizardforms::directories, result = wizardforms::result;
    const QString function = "TDI_funktion_dpkopien";
    struct Case {
        const char* what;
        WizardStates before;
        WizardInputs in;
        WizardStates after;
    } cases[] = {
        {"start, nothing shown", {0, 0, 0, 0, 0}, inputs(false, false, true, ""), {0, 0, 0, 0, 0}},
        {"chooser shown", {0, 0, 0, 0, 0}, inputs(false, false, true, chooser), {1, 0, 0, 0, 0}},
        {"function chosen, directory step", {1, 0, 0, 0, 0}, inputs(true, false, true, dirs), {2, 1, 0, 0, 0}},
        {"files listed", {2, 1, 0, 0, 0}, inputs(true, false, false, dirs), {2, 2, 0, 0, 0}},
        {"settings form shown", {2, 2, 0, 0, 0}, inputs(true, false, false, function, true), {2, 2, 1, 0, 0}},
        {"run starts: step 3 done, 4 blinks",
         {2, 2, 1, 0, 0},
         inputs(true, true, false, function, true),
         {2, 2, 3, 1, 0}},
        {"run continues", {2, 2, 3, 1, 0}, inputs(true, true, false, function, true), {2, 2, 3, 1, 0}},
        {"run ends: step 4 done for good",
         {2, 2, 3, 1, 0},
         inputs(true, false, false, function, true),
         {2, 2, 3, 3, 0}},
        {"aborted or failed run: step 4 not done",
         {2, 2, 3, 1, 0},
         afterAbort(inputs(true, false, false, function, true)),
         {2, 2, 3, 0, 0}},
        {"result step left after an abort: not done",
         {2, 2, 3, 0, 1},
         afterAbort(inputs(true, false, false, chooser)),
         {2, 2, 3, 0, 0}},
        {"result step shown", {2, 2, 3, 3, 0}, inputs(true, false, false, result), {2, 2, 3, 3, 1}},
        {"result step left", {2, 2, 3, 3, 1}, inputs(true, false, false, chooser), {2, 2, 3, 3, 2}},
        {"frozen steps stay done with nothing shown", {3, 0, 3, 3, 2}, inputs(false, false, true, ""), {3, 0, 3, 3, 2}},
        {"no content resets step 3", {2, 2, 1, 0, 0}, inputs(true, false, false, ""), {2, 2, 0, 0, 0}},
        {"only the step of the shown form is current",
         {2, 2, 1, 0, 0},
         inputs(true, false, true, dirs),
         {2, 1, 0, 0, 0}},
        {"back at the settings form", {2, 1, 0, 0, 0}, inputs(true, false, false, function, true), {2, 2, 1, 0, 0}},
    };
    // Each row starts from its own before states, so the rows do not depend on one another.
    for (const Case& c : cases)
        EXPECT_EQ(updateWizardStates(c.before, c.in), c.after) << c.what;

    EXPECT_EQ(indicatorFor(0), StepIndicator::Hidden);
    EXPECT_EQ(indicatorFor(1), StepIndicator::Active);
    EXPECT_EQ(indicatorFor(2), StepIndicator::Done);
    EXPECT_EQ(indicatorFor(3), StepIndicator::Done);
    // Values outside 0 to 3, such as 7, show no indicator at all.
    EXPECT_EQ(indicatorFor(7), StepIndicator::Hidden);
}

using Wizard = ShellTest;

TEST_F(Wizard, StepClicksShowTheirFormsOrTellWhy)
{
    FakeNavigation nav;
    // Steps one, two and five need no chosen function, so each shows its form directly.
    wizardStepClicked(1, nav);
    wizardStepClicked(2, nav);
    wizardStepClicked(5, nav);
    EXPECT_EQ(nav.shown, (QStringList{wizardforms::chooser, wizardforms::directories, wizardforms::result}));

    messages->expect(MessageKind::Information, "Bitte wählen Sie zuerst eine Funktion!")
        .expect(MessageKind::Information,
                "Die Ausführung der Funktion wird automatisch aus dem vorherigen Schritt gestartet!");
    // Step three without a function and step four at any time only answer with a message, so
    // nothing is added to the shown list.
    wizardStepClicked(3, nav);
    wizardStepClicked(4, nav);

    SetSelectedFunction("TDI_funktion_dpkopien");
    nav.shown.clear();
    wizardStepClicked(3, nav);
    // The content is already this function's form, so the second click must not request it again;
    // only one entry is recorded.
    wizardStepClicked(3, nav);  // already shown: not created again
    EXPECT_EQ(nav.shown, QStringList{"TDI_funktion_dpkopien"});
}

// While a function runs, every step click except four, and the restart itself, answer with a
// message. Four gets its usual note that the run starts from the step before. Neither the states
// nor the navigation change, and no form is shown or closed.
TEST_F(Wizard, WhileAFunctionRunsEveryStepButFourIsRefused)
{
    FakeNavigation nav;
    SetFunctionActive();
    const QString refused =
        "Derzeit ist eine Funktion aktiv, daher kann die gewünschte Funktion nicht ausgeführt werden!\n\r";
    messages->expect(MessageKind::Information, refused)
        .expect(MessageKind::Information, refused)
        .expect(MessageKind::Information, refused)
        .expect(MessageKind::Information,
                "Die Ausführung der Funktion wird automatisch aus dem vorherigen Schritt gestartet!")
        .expect(MessageKind::Information,
                "Derzeit ist eine Funktion aktiv, daher kann die Verzeichniswahl derzeit nicht aufgerufen werden!\n\r")
        .expect(MessageKind::Information, refused);
    for (int step = 1; step <= 5; ++step)
        wizardStepClicked(step, nav);
    WizardStates states{2, 2, 3, 1, 0};
    // A refused restart returns false and leaves the states exactly as they were.
    EXPECT_FALSE(wizardRestart(states, nav));
    EXPECT_EQ(states, (WizardStates{2, 2, 3, 1, 0}));
    EXPECT_TRUE(nav.shown.isEmpty());
}

// A successful restart closes the content and zeroes every step. It also forgets the chosen
// function, the values stored for its form, the file list and the directory list.
TEST_F(Wizard, RestartForgetsFunctionFilesAndComposition)
{
    FakeNavigation nav;
    nav.content = "TDI_funktion_dpkopien";
    SetSelectedFunction("TDI_funktion_dpkopien");
    SetCWValue("TDI_funktion_dpkopien", "modus", "2");
    appendToFileList(tables().ar_Dateien, "/m/a.mp3");
    session().collection.verzeichnisliste = {"!/m/"};
    WizardStates states{2, 2, 3, 3, 2};
    EXPECT_TRUE(wizardRestart(states, nav));
    EXPECT_EQ(states, (WizardStates{0, 0, 0, 0, 0}));
    EXPECT_EQ(nav.shown, QStringList{"<close>"});
    EXPECT_TRUE(GetSelectedFunction().isEmpty());
    EXPECT_TRUE(GetCWValue("TDI_funktion_dpkopien", "modus").isEmpty());
    EXPECT_TRUE(isFileListEmpty(tables().ar_Dateien));
    EXPECT_TRUE(session().collection.verzeichnisliste.isEmpty());
    // After the restart nothing is shown, so every indicator is hidden.
    for (int state : updateWizardStates(states, inputs(false, false, true, "")))
        EXPECT_EQ(indicatorFor(state), StepIndicator::Hidden);
}

// resultPending depends only on the presence of a result file in the data directory, here
// dp_autowahl_log.txt. chooseFunction closes the chooser before showing the next form.
TEST_F(Wizard, PendingResultAndFunctionChoice)
{
    EXPECT_FALSE(resultPending());
    writeFile(shell().startpfad_write + "/dp_autowahl_log.txt", "x");
    EXPECT_TRUE(resultPending());

    FakeNavigation nav;
    nav.content = wizardforms::chooser;
    const FunctionGroup& duplicates = functionGroups().at(0);
    // The third function of the first group is expected to be the copy duplicates function; after
    // choosing it, the wizard moves to the directory step.
    chooseFunction(duplicates.functions.at(2), nav);
    EXPECT_EQ(GetSelectedFunction(), "TDI_funktion_dpkopien");
    EXPECT_EQ(nav.shown, (QStringList{"<close>", wizardforms::directories}));

    nav.shown.clear();
    chooseFunction(functionGroups().at(4).ownFunction, nav);  // synchronisation chooses its own inventories
    EXPECT_EQ(nav.shown, (QStringList{"<close>", "TDI_funktion_autosyn"}));
}

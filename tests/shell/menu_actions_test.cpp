/*
 * Drives the shell's menu commands through a scripted notifier and checks the dialogs they raise
 * and the settings or language entries they leave behind. The table test runs its cases in order
 * against one shared settings object and one language store. Several cases therefore rely on what
 * the case before left, for example the two debug cases and the three language-code cases. Each
 * case queues its expected messages with scripted replies before acting, then evaluates its
 * outcome predicate. Two further tests cover the preset of the language prompt and how a close
 * request interacts with a running function and its status frame.
 */
#include "shell/menu_actions.h"

#include "exec/processing_status.h"
#include "session/session.h"
#include "shell/language_store.h"
#include "shell/shell_lifecycle.h"
#include "support/shell_test_fixture.h"

#include <functional>

namespace {
// One dialog an action must raise: its kind, its exact text, and the reply the scripted notifier
// answers with. The default reply accepts and carries no text, so only the cancelled or refused
// cases set it.
struct Expected {
    MessageKind kind;
    QString text;
    Reply reply = Reply{true, {}};
};

// One menu case: the item label tags failures through SCOPED_TRACE, act performs the command,
// messages are queued in order before act runs, and outcome is evaluated afterwards against the
// shared settings or language store.
struct MenuCase {
    const char* item;
    std::function<void()> act;
    std::vector<Expected> messages;
    std::function<bool()> outcome;
};

// Shared tail for the messages of settings that only take effect after a restart; it is appended
// after "\r\r" or "\n\r" depending on the case.
const QString restart = "Damit diese Änderung gültig wird, müssen Sie die Software neu starten!";
}  // namespace

using MenuActions = ShellTest;

TEST_F(MenuActions, EveryItemShowsItsTextAndChangesItsSetting)
{
    // The language store writes into a throwaway file inside this directory, so the language cases
    // start from an empty store and leave nothing behind.
    QTemporaryDir config;
    LanguageStore languages(config.filePath("sprache.ini"));
    const AppSettings& s = shell().settings;
    // Path of the main executable, used as the key under which the language store keeps the main
    // program's code.
    const QString exe = shell().startpfad_read + "/veltrasond";

    // The cases run top to bottom and share state. "Programmdebug an, Ja" is tested after the
    // refused "Nein". "Sprachcode abgebrochen" expects the FR written by the case before it. The
    // user-information case passes instdatum + 12, and the text must end in "_U1_D12", so the day
    // count shown is the offset from the install date.
    const MenuCase cases[] = {
        {"Unicode Tags erzeugen",
         [] { toggleUnicodeTags(); },
         {{MessageKind::Information,
           "Unicode Tags bieten die Möglichkeit beliebige Sprachen und Zeichensätze in den Tags zu verwenden.\n\r\n\r"
           "Deaktivieren Sie diese Funktion nur wenn Sie ältere Programme verwenden die dies nicht unterstützen!"}},
         [&] { return !s.unicodetags; }},
        {"Unterstrich", [] { setReplaceWithUnderscore(true); }, {}, [&] { return s.replacefilechar == '_'; }},
        {"Unterstrich aus", [] { setReplaceWithUnderscore(false); }, {}, [&] { return s.replacefilechar == ' '; }},
        {"Barrierefreiheit",
         [] { toggleAccessibility(); },
         {{MessageKind::Information,
           "Diese Funktion verbessert die Barrierefreiheit durch zusätzliche Bedienelemente "
           "oder Texte in einigen Dialogen.\r\r"
               + restart}},
         [&] { return s.barrierefrei && shell().formAccessibility; }},
        {"Skalierung",
         [] { toggleDpiScaling(); },
         {{MessageKind::Information,
           "Die Änderung der Skalierung der Oberfläche wird erst nach dem Neustart der Software aktiv\r\r" + restart}},
         [&] { return !s.dpiscaling; }},
        {"Programmdebug an, Nein",
         [] { switchProgramDebug(true); },
         {{MessageKind::ConfirmYesNo,
           "Diese Funktion sollte nur in Absprache mit dem techischen Support aktiviert werden!\n\rFunktion aktivieren?",
           Reply{false, {}}}},
         [&] { return !s.debugstart; }},
        {"Programmdebug an, Ja",
         [] { switchProgramDebug(true); },
         {{MessageKind::ConfirmYesNo,
           "Diese Funktion sollte nur in Absprache mit dem techischen Support aktiviert werden!\n\rFunktion aktivieren?"},
          {MessageKind::Information, "Sie haben den Debug Modus aktiviert.\n\r" + restart}},
         [&] { return s.debugstart; }},
        {"Programmdebug aus",
         [] { switchProgramDebug(false); },
         {{MessageKind::Information, "Sie haben den Debug Modus deaktiviert.\n\r" + restart}},
         [&] { return !s.debugstart; }},
        {"Programmverzeichnisse",
         [] { showProgramFolders(); },
         {{MessageKind::Information,
           "Das Programm wurde aus folgendem Pfad gestartet:\n\r" + shell().startpfad_read
               + "\n\rDaten werden derzeit in folgendem Verzeichnis abgelegt:\n\r" + shell().startpfad_write
               + "\n\r(Datenpfad wahlweise DATA im Programmverzeichnis oder $XDG_DATA_HOME/Veltrasond_Portable/DATA, "
                 "mit VELTRASOND_DATA abweichend)\n\r"}},
         [] { return true; }},
        {"Benutzerinformationen",
         [&] { showUserInformation(s.instdatum + 12); },
         {{MessageKind::Information,
           "Ihre UserID lautet:\n\r" + s.userid
               + "_U1_D12\n\r"
                 "(diese sollten Sie ggf. bei Anfragen an den technischen Support angeben)\n\r"}},
         [] { return true; }},
        {"Deutsch",
         [&] { chooseLanguage(languages, "DE"); },
         {{MessageKind::Information,
           "Sprache DE wurde eingestellt, bitte starten Sie die Anwendung neu damit die Änderung wirksam wird"}},
         [&] { return languages.code(exe) == "DE"; }},
        {"Sprachcode eingeben",
         [&] { promptLanguage(languages); },
         {{MessageKind::TextPrompt, "Bitte Sprachcode eingeben (zweistellig):", Reply{true, " fr "}},
          {MessageKind::Information,
           "Sprache FR wurde eingestellt, bitte starten Sie die Anwendung neu damit die Änderung wirksam wird"}},
         [&] {
             // The prompt answer " fr " arrives padded and lower case, yet both the main program
             // and the tag editor must end up with "FR", so the input is trimmed and upper-cased
             // before it is stored for every executable.
             return languages.code(exe) == "FR"
                 && languages.code(shell().startpfad_read + "/veltrasond-tageditor") == "FR";
         }},
        {"Sprachcode abgebrochen",
         [&] { promptLanguage(languages); },
         {{MessageKind::TextPrompt, "Bitte Sprachcode eingeben (zweistellig):", Reply{false, {}}}},
         [&] { return languages.code(exe) == "FR"; }},
        {"Sprache zurücksetzen",
         [&] { resetLanguage(languages); },
         {{MessageKind::Information,
           "Die Spracheeinstellung wurde zurückgesetzt, bitte starten Sie die Anwendung neu "
           "damit die Änderung wirksam wird"}},
         [&] { return languages.code(exe).isEmpty(); }},
    };
    // Each case opens its own notifier scope inside the loop, so expectations queued for one case
    // are held by a scope that ends with that case.
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(c.item);
        ScriptedNotifierScope scope;
        for (const Expected& e : c.messages)
            scope->expect(e.kind, e.text, e.reply);
        // The action runs only after all of its expected messages are queued, because the scripted
        // notifier hands out replies in the order they were queued.
        c.act();
        EXPECT_TRUE(c.outcome());
    }
}

// The text prompt must be prefilled with the code already stored and carry its own title.
// Cancelling it leaves the stored code as it was.
TEST_F(MenuActions, LanguagePromptIsPresetWithTheStoredCode)
{
    QTemporaryDir config;
    LanguageStore languages(config.filePath("sprache.ini"));
    // Stores EN for every executable the language commands manage, so the prompt has a stored code
    // to show.
    languages.setCode(languageExecutables(), "EN");
    messages->expect(MessageKind::TextPrompt, "Bitte Sprachcode eingeben (zweistellig):", Reply{false, {}});
    promptLanguage(languages);
    // Asserting the count first keeps the indexing of shown()[0] below in range.
    ASSERT_EQ(messages->shown().size(), 1u);
    EXPECT_EQ(messages->shown()[0].preset, "EN");
    EXPECT_EQ(messages->shown()[0].title, "Sprachcode eingeben");
}

// A close request while a function is running asks first. No refuses the close and leaves the run
// alone. Yes requests the abort through the status frame and allows the close. Once no function is
// active, the close is allowed with no question.
TEST_F(MenuActions, ClosingDuringARunOffersToAbortItFirst)
{
    ProcessingStatus frame;
    // The status frame is installed in the session so that the frame's abort flag is the one
    // mayCloseProgram sets.
    testSession.installStatusFrame(&frame);
    frame.showframe("Duplikatsuche");
    SetFunctionActive();
    const QString question =
        "Es ist derzeit eine Programmfunktion aktiv!\n\rSoll die Funktion abgebrochen und das "
        "Programm danach beendet werden?";
    // Scripted No answer: the close is refused and the abort flag must stay unset.
    messages->expect(MessageKind::ConfirmYesNo, question, Reply{false, {}});
    EXPECT_EQ(mayCloseProgram(), CloseQuery::Refused);
    EXPECT_FALSE(frame.checkabbruch());
    // No reply given, so the default yes answers this time.
    messages->expect(MessageKind::ConfirmYesNo, question);
    EXPECT_EQ(mayCloseProgram(), CloseQuery::AfterAbort);
    EXPECT_TRUE(frame.checkabbruch());
    SetFunctionInactive();
    // No message is queued here, so the inactive case must decide without asking anything.
    EXPECT_EQ(mayCloseProgram(), CloseQuery::Allowed);
    // The frame is a local of this test, so it is removed from the session before it goes out of
    // scope.
    testSession.installStatusFrame(nullptr);
}

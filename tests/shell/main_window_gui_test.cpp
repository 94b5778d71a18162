/*
 * Tests the TMainform main window: its title, size, menus and shortcuts, the toggle items, the
 * codec dialog and the configuration reset from the menus, closing while a function runs, and the
 * hosting of content forms through ShowCW, GetCW and CloseCW, with drops and refresh. TTestForm
 * implements the content and drag-and-drop interfaces, recording drops and refresh calls behind a
 * close flag, and TOtherForm is a second class of the same kind. The fixture registers both under
 * class names before it builds and shows the window, and it destroys the window before the base
 * teardown. Two more tests cover QtNotifier's message box and the text editor without the fixture.
 */
#include "exec/gui/text_editor.h"
#include "platform/gui/qt_notifier.h"
#include "session/gui/content_host.h"
#include "shell/gui/konfig_dialog.h"
#include "shell/gui/main_window.h"
#include "shell/language_store.h"
#include "support/main_window_start.h"
#include "support/shell_test_fixture.h"
#include "support/test_environment.h"
#include "support/when_modal.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {
// A hosted form for the tests: records drops and can refuse to close.
class TTestForm : public QWidget, public iCWInterface, public iCWDragDropInterface {
    Q_OBJECT
public:
    explicit TTestForm(QWidget* parent) : QWidget(parent) {}
    bool isFunctionCW() const override { return false; }
    // Counts calls so the effect of RefreshAllCW can be measured.
    void statusrefresh() override { ++refreshes; }
    QString captionText() const override { return "Testformular"; }
    bool isCWEnabled() const override { return isEnabled(); }
    void setCWEnabled(bool enabled) override { setEnabled(enabled); }
    QWidget* formWidget() override { return this; }
    // Returning false makes ShowCW keep this form instead of replacing it.
    bool closeQuery() override { return mayClose; }
    void addDroppedPath(const QString& path) override { dropped << path; }
    // The "<end>" marker follows the paths, so the order of the dropped paths and the end call can
    // be checked in one list.
    void endOfDrop() override { dropped << "<end>"; }

    QStringList dropped;
    bool mayClose = true;
    int refreshes = 0;
};

// A distinct class, so ShowCW with its name counts as a different form and replaces the current
// one.
class TOtherForm : public TTestForm {
    Q_OBJECT
public:
    using TTestForm::TTestForm;
};

struct MainWindowTest : ShellTest {
    QTemporaryDir config;
    LanguageStore languages{config.filePath("sprache.ini")};
    std::unique_ptr<TMainform> window;

    void SetUp() override
    {
        ShellTest::SetUp();
        // Registered before the window exists, so ShowCW can create the forms by class name.
        registerForm("TTestForm", [](QWidget* parent) { return new TTestForm(parent); });
        registerForm("TOtherForm", [](QWidget* parent) { return new TOtherForm(parent); });
        window = std::make_unique<TMainform>(languages);
        // An ASSERT in SetUp ends the test if the window's start does not finish.
        ASSERT_TRUE(showAndAwaitStart(*window));
    }
    void TearDown() override
    {
        // The window is destroyed before the base fixture tears down.
        window.reset();
        ShellTest::TearDown();
    }
    QString contentCaption() const
    {
        // Pending events are processed first, so a changed caption is visible before it is read.
        QCoreApplication::processEvents();
        // The caption is the "title" property of the content panel's parent widget.
        return window->contentPanel()->parentWidget()->property("title").toString();
    }
};
}  // namespace

TEST_F(MainWindowTest, CaptionSizeMenuAndPanels)
{
    EXPECT_EQ(window->windowTitle(), "Veltrasond_Portable - v" + shell().programversion);
    // The start size equals the minimum size.
    EXPECT_EQ(window->size(), QSize(1000, 620));
    EXPECT_EQ(window->minimumSize(), QSize(1000, 620));
    QStringList menus;
    for (QAction* a : window->menuBar()->actions())
        menus << a->text();
    EXPECT_EQ(menus, (QStringList{"Programm", "Konfiguration", "Sprache", "Hilfe"}));
    for (const char* item :
         {"Letzte Umbenennung/Verschiebung rückgängig machen", "Beenden", "Unicode Tags erzeugen", "Nicht zulässige Zeichen für Dateinamen durch Unterstrich ersetzen",
          "Zusätzliche Bedienelemente für Barrierefreiheit aktivieren", "Anpassung an hochauflösende Bildschirme",
          "Decoder-/Encodereinstellungen", "Programmdebug", "Programmkonfiguration zurücksetzen",
          "Informationen zu den Programmverzeichnissen", "Deutsch", "Englisch", "Sprachcode eingeben", "Zurücksetzen",
          "Programmdokumentation", "Programminformationen", "Benutzerinformationen", "Speicherinformationen"})
        EXPECT_NE(window->action(item), nullptr) << item;
    EXPECT_EQ(window->action("Programmdokumentation")->shortcut(), QKeySequence(Qt::Key_F1));
    // Hidden because the program folder of the test holds no manual file.
    EXPECT_FALSE(window->action("Programmdokumentation")->isVisible()) << "no manual in the test's program folder";
    EXPECT_EQ(window->action("Speicherinformationen")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
    EXPECT_EQ(window->action("Letzte Umbenennung/Verschiebung rückgängig machen")->shortcut(),
              QKeySequence(QKeySequence::Undo));
    EXPECT_TRUE(window->action("Unicode Tags erzeugen")->isChecked());
    EXPECT_NE(window->menuPanel(), nullptr);
    // A single space stands for "no content form".
    EXPECT_EQ(contentCaption(), " ");
}

TEST_F(MainWindowTest, UndoWithoutARunSaysSo)
{
    messages->expect(MessageKind::Information,
                     "Es gibt keine Umbenennung oder Verschiebung, die rückgängig gemacht werden kann.");
    window->action("Letzte Umbenennung/Verschiebung rückgängig machen")->trigger();
}

TEST_F(MainWindowTest, ToggleItemsFollowTheirSetting)
{
    messages->expect(
        MessageKind::ConfirmYesNo,
        "Diese Funktion sollte nur in Absprache mit dem techischen Support aktiviert werden!\n\rFunktion aktivieren?",
        Reply{false, {}});
    QAction* debug = window->action("Programmdebug");
    debug->trigger();
    EXPECT_FALSE(debug->isChecked());
    window->action("Nicht zulässige Zeichen für Dateinamen durch Unterstrich ersetzen")->trigger();
    // The replace-characters item sets the replacement character to '_'.
    EXPECT_EQ(shell().settings.replacefilechar, '_');
}

TEST_F(MainWindowTest, TheCodecSettingsOpenFromTheConfigurationMenu)
{
    QAction* codecs = window->action("Decoder-/Encodereinstellungen");
    ASSERT_NE(codecs, nullptr);
    EXPECT_TRUE(codecs->isEnabled());
    QString opened;
    // The dialog is cancelled from inside its modal loop; opened records its title.
    WhenModal<TfrmKonfig> cancel([&](TfrmKonfig* dialog) {
        opened = dialog->windowTitle();
        dialog->btnAbbrechen->click();
    });
    codecs->trigger();
    EXPECT_EQ(opened, "Einstellungen");
}

TEST_F(MainWindowTest, ClosingDuringARunClosesOnceTheAbortedFunctionHasEnded)
{
    SetFunctionActive();
    // While a function runs, the Configuration and Language menus are disabled.
    EXPECT_FALSE(window->action("Konfiguration")->isEnabled());
    EXPECT_FALSE(window->action("Sprache")->isEnabled());
    const QString question =
        "Es ist derzeit eine Programmfunktion aktiv!\n\rSoll die Funktion abgebrochen und das "
        "Programm danach beendet werden?";
    // No keeps the window open.
    messages->expect(MessageKind::ConfirmYesNo, question, Reply{false, {}});
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    messages->expect(MessageKind::ConfirmYesNo, question);
    // Yes still refuses this close; the window closes by itself once the function ends.
    EXPECT_FALSE(window->close());  // closes once the aborted function has ended
    EXPECT_TRUE(window->isVisible());
    SetFunctionInactive();
    // qWaitFor polls until the window is hidden or kHangLimitMs passes.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }, kHangLimitMs));
    IniFile saved(settingsFilePath());
    ASSERT_TRUE(saved.load());
    // Closing saved the window's position, here its TOP in the FORM_Mainform section.
    EXPECT_EQ(saved.readInteger("FORM_Mainform", "TOP", -1), window->y());
}

TEST_F(MainWindowTest, ConfigurationResetEndsWithoutSavingOverTheResetFile)
{
    messages
        ->expect(MessageKind::ConfirmOkAbort,
                 "Achtung: Ihre aktuelle Konfiguration sowie gespeicherte Zustände werden gelöscht!\n\r"
                 "Das Programm hat beim nächstn Start wieder seine urprüngliche Programmkonfiguration.\n\r")
        .expect(
            MessageKind::Information,
            "Konfiguration wurde entfernt, Startkonfiguration wird wiederhergestellt !\n\r\n\rBitte Anwendung neu starten !");
    bool ended = false;
    // The end step is replaced by a flag, so the test process survives and the reset file is
    // checked as the reset left it, without a save on exit.
    window->setEndProgramWithoutSaving([&] { ended = true; });
    window->action("Programmkonfiguration zurücksetzen")->trigger();
    EXPECT_TRUE(ended);
    IniFile fresh(settingsFilePath());
    ASSERT_TRUE(fresh.load());
    EXPECT_EQ(fresh.sectionNames(), QStringList{"KONFIG"});
    EXPECT_FALSE(fresh.hasKey("KONFIG", "UCOUNT"));
}

TEST_F(MainWindowTest, ContentHostingCaptionAndCloseRules)
{
    ShowCW("TTestForm");
    // GetCW with a class name returns only a form of that class; for any other name it gives
    // nullptr.
    auto* form = dynamic_cast<TTestForm*>(GetCW("TTestForm"));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(GetCW("TOtherForm"), nullptr);
    EXPECT_EQ(contentCaption(), "Testformular");

    ShowCW("TTestForm");  // same class: nothing happens
    EXPECT_EQ(GetCW(), form);

    // A form that refuses to close stays when another class is requested.
    form->mayClose = false;
    ShowCW("TOtherForm");
    EXPECT_EQ(GetCW(), form);

    SetFunctionActive();
    // The hosted form is disabled while a function runs and enabled again afterwards.
    EXPECT_FALSE(form->isEnabled());
    SetFunctionInactive();
    EXPECT_TRUE(form->isEnabled());

    form->mayClose = true;
    ShowCW("TOtherForm");
    EXPECT_NE(dynamic_cast<TOtherForm*>(GetCW()), nullptr);
    CloseCW();
    EXPECT_EQ(GetCW(), nullptr);
    EXPECT_EQ(contentCaption(), " ");
    // An unregistered class name throws instead of showing nothing.
    EXPECT_THROW(ShowCW("TUnknown"), std::runtime_error);
}

TEST_F(MainWindowTest, DroppedFilesGoToTheContentFormInOrder)
{
    ShowCW("TTestForm");
    auto* form = dynamic_cast<TTestForm*>(GetCW());
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile("/music/a.mp3"), QUrl::fromLocalFile("/music/b c.flac")});
    QDragEnterEvent enter(QPoint(500, 300), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.get(), &enter);
    // The drag must be accepted on enter before the drop is delivered.
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(500, 300), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.get(), &drop);
    // Each URL reaches the form as a local path in URL order, followed by a single end call.
    EXPECT_EQ(form->dropped, (QStringList{"/music/a.mp3", "/music/b c.flac", "<end>"}));
}

TEST_F(MainWindowTest, RefreshReachesTheContentForm)
{
    ShowCW("TTestForm");
    auto* form = dynamic_cast<TTestForm*>(GetCW());
    const int before = form->refreshes;
    RefreshAllCW();
    EXPECT_EQ(form->refreshes, before + 1);
}

TEST(QtNotifierGui, MessageBoxShowsTheDisplayTextAndReturnsTheAnswer)
{
    QtNotifier notifier;
    QString seen;
    WhenModal<QMessageBox> answer([&](QMessageBox* box) {
        seen = box->text();
        // Clicking No makes show() report the message as not accepted.
        box->button(QMessageBox::No)->click();
    });
    EXPECT_FALSE(notifier.show(Message{MessageKind::ConfirmYesNo, "Zeile 1\n\rZeile 2", {}, {}}).accepted);
    // The box shows each "\n\r" of the message as a single "\n".
    EXPECT_EQ(seen, "Zeile 1\nZeile 2");
}

TEST(TextEditorGui, OpensSearchesAndSavesKeepingTheFileForm)
{
    Session testSession;
    QTemporaryDir dir;
    const QString path = dir.filePath("liste.txt");
    // The file starts with a UTF-8 byte order mark and uses CR LF line ends.
    writeFile(path,
              "\xEF\xBB\xBF"
              "eins\r\nzwei\r\ndrei zwei\r\n");
    TTextEditor editor;
    EXPECT_EQ(editor.windowTitle(), "Editor");
    ASSERT_TRUE(editor.openFile(path));
    editor.searchField()->setText("ZWEI");
    ASSERT_TRUE(editor.findNext());
    // The search ignores case, and the editor counts each CR LF as one position: "eins" is 0 to 3,
    // the break is 4, so the first "zwei" starts at 5.
    EXPECT_EQ(editor.editor()->textCursor().selectionStart(), 5);
    ASSERT_TRUE(editor.findNext());
    // Continuing the trace: "zwei" is 5 to 8, the break 9, "drei " 10 to 14, so the next match
    // starts at 15.
    EXPECT_EQ(editor.editor()->textCursor().selectionStart(), 15);
    // Typing over the selection replaces the second match.
    editor.editor()->textCursor().insertText("vier");
    ASSERT_TRUE(editor.save());
    // Saving keeps the byte order mark and the CR LF line ends.
    EXPECT_EQ(readFile(path),
              "\xEF\xBB\xBF"
              "eins\r\nzwei\r\ndrei vier\r\n");
}

#include "main_window_gui_test.moc"
#include "session/session.h"

/*
 * Checks that with the English translator installed, the main window, the function chooser, a
 * duplicate-copies form and the tag editor show English texts and messages. The EnglishStart
 * fixture loads the built translation after the base fixture's SetUp. In TearDown it removes the
 * translator before the base teardown, undoing the steps in reverse order. Widgets are created
 * inside each test, after the translator is in place. Dialog texts are checked through the
 * fixture's messages expectations, and the modal tag editor is inspected from a WhenModal callback
 * that runs while it is open.
 */
#include "app/composition/function_table.h"
#include "functions/duplicates/gui/kopien_form.h"
#include "functions/tags/gui/tageditor_window.h"
#include "media/id3v2_test_tags.h"
#include "session/startup.h"
#include "shell/gui/function_chooser.h"
#include "shell/gui/main_window.h"
#include "shell/language_store.h"
#include "support/main_window_start.h"
#include "support/shell_test_fixture.h"
#include "support/test_environment.h"
#include "support/when_modal.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTranslator>

// The program started in English: the translation the build made from translations/veltrasond_en.ts.
struct EnglishStart : ShellTest {
    // A fixture member, so it outlives every widget of the test; installTranslator only keeps a
    // pointer to it.
    QTranslator english;
    void SetUp() override
    {
        ShellTest::SetUp();
        // An ASSERT in SetUp stops the test if the compiled translation is missing from the
        // build's translations folder.
        ASSERT_TRUE(english.load("veltrasond_en", translationsFolder(VELTRASOND_BUILD_DIR)));
        QCoreApplication::installTranslator(&english);
    }
    void TearDown() override
    {
        QCoreApplication::removeTranslator(&english);
        ShellTest::TearDown();
    }
};

TEST_F(EnglishStart, TheMainWindowAndItsMessagesSpeakEnglish)
{
    // The temporary folder gives LanguageStore its own sprache.ini, so no stored language choice
    // is read or changed.
    QTemporaryDir config;
    LanguageStore languages{config.filePath("sprache.ini")};
    TMainform window(languages);
    // The menus are read only once the window's start has finished.
    ASSERT_TRUE(showAndAwaitStart(window));
    QStringList menus;
    for (QAction* menu : window.menuBar()->actions())
        menus << menu->text();
    EXPECT_EQ(menus, (QStringList{"Program", "Configuration", "Language", "Help"}));
    // action() finds items by their displayed text, so each lookup succeeds only if that item was
    // translated.
    for (const char* item : {"Undo the last rename/move", "Quit", "Write Unicode tags", "English", "German"})
        EXPECT_NE(window.action(item), nullptr) << item;

    // Undo with nothing to undo must show this English information text.
    messages->expect(MessageKind::Information, "There is no rename or move that can be undone.");
    window.action("Undo the last rename/move")->trigger();
}

TEST_F(EnglishStart, TheFunctionChooserAndAFunctionFormSpeakEnglish)
{
    TDI_aktionsauswahl chooser(functionGroups());
    EXPECT_EQ(chooser.captionText(), "Choose function");
    // The buttons are found by object name, which the translation leaves untouched, and only their
    // texts are compared.
    const auto* duplicates = chooser.findChild<QPushButton*>("bk1");
    ASSERT_NE(duplicates, nullptr);
    EXPECT_EQ(duplicates->text(), "Find duplicate files");
    const auto* copies = chooser.findChild<QPushButton*>("bf_duplikate_kopien");
    ASSERT_NE(copies, nullptr);
    EXPECT_EQ(copies->text(), "Duplicate files (copies of identical files)");

    TDI_funktion_dpkopien form;
    EXPECT_EQ(form.captionText(), "Search copies of identical files by comparing contents");
    EXPECT_EQ(form.dateigroessenvergleichen_start->text(), "Start");
    EXPECT_EQ(form.kopien_optionen->text(), "Settings");
    // Starting without a drive must bring the English message instead of a search.
    messages->expect(MessageKind::Information, "At least one drive to process must be given!");
    form.dateigroessenvergleichen_start->click();
}

TEST_F(EnglishStart, TheTagEditorSpeaksEnglish)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("Beatles - Help.mp3");
    // A fake audio file gives the editor something to open.
    writeFile(path, fakeAudio());
    LanguageStore languages{folder.filePath("sprache.ini")};
    TTageditor editor(languages);
    bool shown = false;
    // The callback runs while anzeigen shows the editor modally. Clicking Cancel ends that display
    // so anzeigen can return, and shown proves the callback ran at all.
    WhenModal<TTageditor> act([&shown](TTageditor* window) {
        shown = true;
        EXPECT_EQ(window->windowTitle(), "File information / tag editor");
        EXPECT_EQ(window->pagecontrol->tabText(window->pagecontrol->indexOf(window->tsid3v1)),
                  "Backward-compatible tag");
        QStringList captions;
        // The labels of the ID3v2 page are collected, and on failure the whole list is printed to
        // show what was found.
        for (const QLabel* caption : window->tsid3v2->findChildren<QLabel*>())
            captions << caption->text();
        EXPECT_TRUE(captions.contains("Title:")) << captions.join(" ").toStdString();
        EXPECT_EQ(window->b_erkennen->text(), "Identify");
        EXPECT_EQ(window->b_umbenennen->text(), "Change");
        EXPECT_EQ(window->b_naechste->text(), "Next");
        EXPECT_EQ(window->b_abbruch->text(), "Cancel");
        window->b_abbruch->click();
    });
    editor.anzeigen(path, nullptr);
    EXPECT_TRUE(shown);
}

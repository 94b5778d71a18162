#include "app/composition/function_table.h"
#include "functions/duplicates/gui/kopien_form.h"
#include "session/startup.h"
#include "shell/gui/function_chooser.h"
#include "shell/gui/main_window.h"
#include "shell/language_store.h"
#include "support/main_window_start.h"
#include "support/shell_test_fixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QTranslator>

// The program started in English: the translation the build made from translations/veltrasond_en.ts.
struct EnglishStart : ShellTest {
    QTranslator english;
    void SetUp() override
    {
        ShellTest::SetUp();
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
    QTemporaryDir config;
    LanguageStore languages{config.filePath("sprache.ini")};
    TMainform window(languages);
    ASSERT_TRUE(showAndAwaitStart(window));
    QStringList menus;
    for (QAction* menu : window.menuBar()->actions())
        menus << menu->text();
    EXPECT_EQ(menus, (QStringList{"Program", "Configuration", "Language", "Help"}));
    for (const char* item : {"Undo the last rename/move", "Quit", "Write Unicode tags", "English", "German"})
        EXPECT_NE(window.action(item), nullptr) << item;

    messages->expect(MessageKind::Information, "There is no rename or move that can be undone.");
    window.action("Undo the last rename/move")->trigger();
}

TEST_F(EnglishStart, TheFunctionChooserAndAFunctionFormSpeakEnglish)
{
    TDI_aktionsauswahl chooser(functionGroups());
    EXPECT_EQ(chooser.captionText(), "Choose function");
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
    messages->expect(MessageKind::Information, "At least one drive to process must be given!");
    form.dateigroessenvergleichen_start->click();
}

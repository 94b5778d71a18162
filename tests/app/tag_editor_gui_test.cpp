/*
 * Opens the tag editor from inside the desktop program, both from the duplicate evaluation window
 * and from the main menu entry. The fixture builds the desktop windows with a language store in a
 * temporary folder and waits for the main window to start. taggedMp3 writes fake audio carrying an
 * advanced tag with artist and title. WhenModal runs its checks while the editor is open as a
 * modal dialog. The expected messages, with their replies, answer the questions the editor asks.
 */
#include "app/composition/desktop_windows.h"
#include "functions/duplicates/duplicate_table.h"
#include "functions/duplicates/gui/auswerten_window.h"
#include "media/advanced_tag.h"
#include "media/id3v2_test_tags.h"
#include "shell/language_store.h"
#include "support/main_window_start.h"
#include "support/shell_test_fixture.h"
#include "support/test_environment.h"
#include "support/when_modal.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {
// The tag editor as the desktop program installs it, opened from the evaluation and the main menu.
struct TagEditorCalls : ShellTest {
    QTemporaryDir files;
    // The language store keeps its file inside the temporary folder.
    LanguageStore languages{files.filePath("sprache.ini")};
    std::unique_ptr<DesktopWindows> windows;

    void SetUp() override
    {
        ShellTest::SetUp();
        windows = std::make_unique<DesktopWindows>(languages);
        // A fatal failure here keeps the test body from running against a main window that never
        // started.
        ASSERT_TRUE(showAndAwaitStart(windows->mainWindow()));
    }
    void TearDown() override
    {
        // The windows are destroyed before the shell fixture tears down, the reverse of the order
        // in SetUp.
        windows.reset();
        ShellTest::TearDown();
    }

    QString taggedMp3(const QString& name, const QString& artist, const QString& title)
    {
        const QString path = files.filePath(name);
        writeFile(path, fakeAudio());
        TAdvancedTag tag;
        tag.setArtist(artist);
        tag.setTitle(title);
        EXPECT_TRUE(tag.savetofile(path, {}, true));
        return path;
    }
};
}  // namespace

TEST_F(TagEditorCalls, TheEvaluationShowsAFileTheEditorRenamedUnderItsNewName)
{
    const QString mp3 = taggedMp3("track01.mp3", "Madonna", "Holiday");
    const QString copy = files.filePath("copy.mp3");
    ASSERT_TRUE(QFile::copy(mp3, copy));
    ar_doppelt_init();
    ar_doppelt_add(mp3, {}, {}, copy, {}, {});
    Tauswerten evaluation(TEvaluationResult::copyOf(tables().ar_doppelt), Tauswerten::desktopServices());
    ASSERT_TRUE(evaluation.start(false));
    // Waits up to kHangLimitMs for the evaluation to finish loading and show 6 rows. The editor
    // button must then be enabled.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return evaluation.loaded() && evaluation.wahlgrid->rowCount() == 6; }, kHangLimitMs));
    ASSERT_TRUE(evaluation.b_tageditor->isEnabled());

    const QString renamed = files.filePath("Madonna - Holiday.mp3");
    // The callback runs while the editor is modal, so the click on b_tageditor below returns only
    // after the editor has closed.
    WhenModal<TTageditor> edit([&](TTageditor* editor) {
        EXPECT_EQ(editor->model().path(), mp3);
        EXPECT_TRUE(editor->lbposinf->isHidden());
        EXPECT_FALSE(editor->b_naechste->isEnabled());
        // Renaming asks two things in order: first a yes/no confirmation, then the new name, which
        // is answered with "Madonna - Holiday.mp3".
        messages
            ->expect(MessageKind::ConfirmYesNo,
                     "Wollen Sie einen neuen Dateinamen aus dem Tag erzeugen (sofern möglich)?")
            .expect(MessageKind::TextPrompt, "Bitte neuen Namen eingeben:", Reply{true, "Madonna - Holiday.mp3"});
        editor->b_umbenennen->click();
        EXPECT_EQ(editor->model().path(), renamed);
        editor->b_ok->click();
        // If OK left the editor open, reject closes it so the modal loop ends and the test does
        // not hang.
        if (editor->isVisible()) {
            ADD_FAILURE() << "the editor stayed open";
            editor->reject();
        }
    });
    evaluation.b_tageditor->click();
    // The second message shown is the name prompt. It was pre-filled with the name built from the
    // tag's artist and title.
    EXPECT_EQ(messages->shown().at(1).preset, "Madonna - Holiday.mp3");
    EXPECT_TRUE(QFile::exists(renamed));
    EXPECT_FALSE(QFile::exists(mp3));
    // The evaluation follows the new path in the grid tooltip, the selected row, the enabled
    // delete button and the window title.
    EXPECT_EQ(evaluation.wahlgrid->item(0, 1)->toolTip(), renamed);
    EXPECT_EQ(evaluation.wahlgrid->currentRow(), 0);
    EXPECT_TRUE(evaluation.b_loeschen->isEnabled());  // the renamed file is there
    EXPECT_TRUE(evaluation.windowTitle().endsWith(renamed));
    evaluation.close();
}

TEST_F(TagEditorCalls, TheMainMenuOpensTheEditorOnTheChosenFile)
{
    const QString mp3 = taggedMp3("song.mp3", "ABBA", "Waterloo");
    QAction* entry = windows->mainWindow().action("Mediendatei-Info / TAG-Editor...");
    ASSERT_NE(entry, nullptr);
    // A chooser that returns an empty string acts as a cancelled file dialog. The trigger below
    // has no WhenModal and must not open the editor.
    windows->mainWindow().chooseMediaFile = [](QWidget*) { return QString(); };
    entry->trigger();  // cancelled: no editor

    windows->mainWindow().chooseMediaFile = [&](QWidget*) { return mp3; };
    QString shown;
    WhenModal<TTageditor> look([&](TTageditor* editor) {
        // The title field of the advanced side shows the title that taggedMp3 wrote.
        shown = editor->lineEdit(TagSide::Advanced, EditorField::Title)->text();
        editor->b_abbruch->click();
    });
    entry->trigger();
    EXPECT_EQ(shown, "Waterloo");
}

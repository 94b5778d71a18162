/*
 * Tests the modal duplicate evaluation window Tauswerten and its confirmation dialog through the
 * real GUI. fillTable writes real files, tags the MP3 and fills the duplicate table with two
 * groups. openWindow gives the window a copy of that table and recording desktop services, starts
 * it and waits until the first group has rows. Confirmations are either scripted through messages
 * or answered by WhenModal callbacks that run once the named modal widget shows up. The tests then
 * press keys and buttons and check grid rows, labels, button states, files on disk and the stored
 * query position.
 */
#include "collection/gui/folder_chooser.h"
#include "functions/duplicates/duplicate_table.h"
#include "functions/duplicates/gui/auswerten_window.h"
#include "functions/duplicates/gui/message_dialog.h"
#include "media/advanced_tag.h"
#include "platform/gui/qt_notifier.h"
#include "session/session.h"
#include "support/shell_test_fixture.h"
#include "support/test_environment.h"
#include "support/when_modal.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {
struct EvaluationWindow : ShellTest {
    QTemporaryDir files;
    QStringList desktop;  // what the window asked the desktop to do

    // Parent folders are created first, so names with a subfolder such as "A/song.mp3" work.
    QString file(const QString& name, const QByteArray& content = "data")
    {
        QDir().mkpath(QFileInfo(files.filePath(name)).path());
        writeFile(files.filePath(name), content);
        return files.filePath(name);
    }
    // Group 1: a tagged MP3, a WAV file and a picture; group 2: two copies.
    QStringList fillTable()
    {
        const QString mp3 = file("A/song.mp3", QByteArray(4000, 'x'));
        TAdvancedTag tag;
        EXPECT_TRUE(tag.loadfromfile(mp3, true));
        tag.setTitle("Holiday");
        tag.setArtist("Madonna");
        EXPECT_TRUE(tag.savetofile(mp3, {}, true));
        const QString wav = file("B/song.wav", "RIFF");
        QImage picture(40, 20, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        const QString png = files.filePath("C/song.png");
        QDir().mkpath(files.filePath("C"));
        EXPECT_TRUE(picture.save(png));
        ar_doppelt_init();
        // The MP3 is added twice with different partners; the nine rows in the first test show
        // that these pairs form one group of three files.
        ar_doppelt_add(mp3, {}, {}, wav, {}, {});
        ar_doppelt_add(mp3, {}, {}, png, {}, {});
        ar_doppelt_add(file("D/x.mp3"), {}, {}, file("E/x.mp3"), {}, {});
        return {mp3, wav, png};
    }
    TEvaluationServices services()
    {
        TEvaluationServices s;
        // The folder chooser always answers with an empty path.
        s.chooseFolder = [](const QString&, const QString&) { return QString(); };
        // Each desktop request is appended to desktop in call order, so a test can compare the
        // whole sequence at once; open and folder requests report success.
        s.openFile = [this](const QString& p) {
            desktop << "open " + p;
            return true;
        };
        s.openFolder = [this](const QString& p) {
            desktop << "folder " + p;
            return true;
        };
        s.toClipboard = [this](const QString& p) { desktop << "clipboard " + p; };
        return s;
    }
    std::unique_ptr<Tauswerten> openWindow()
    {
        // start(false) has to succeed, and the wait is bounded by kHangLimitMs, so a first group
        // that never loads fails the test instead of hanging it.
        auto window = std::make_unique<Tauswerten>(TEvaluationResult::copyOf(tables().ar_doppelt), services());
        EXPECT_TRUE(window->start(false));
        EXPECT_TRUE(QTest::qWaitFor([&] { return groupShown(window.get()); }, kHangLimitMs));
        return window;
    }
    // A group counts as shown once loading has finished and at least one row exists; WhenModal
    // gets the same check to decide when the modal window is ready.
    static bool groupShown(Tauswerten* window) { return window->loaded() && window->wahlgrid->rowCount() > 0; }
    // Joins column 3 of every row, one kind letter per row (file, tags, preview, info), giving
    // strings like "ftiftifpi" for three files.
    static QString kinds(const QTableWidget* grid)
    {
        QString text;
        for (int r = 0; r < grid->rowCount(); ++r)
            text += grid->item(r, 3)->text();
        return text;
    }
    static void press(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(widget, key, modifiers);
    }
};
}  // namespace

TEST_F(EvaluationWindow, ShowsThreeRowsPerFileWithPreviewAndStoresThePosition)
{
    const QStringList paths = fillTable();
    shell().settings.dpabfragepos = 2;
    auto window = openWindow();
    QTableWidget* grid = window->wahlgrid;
    // After a stored position of 2, the window shows group 1 and writes 1 back, as checked below.
    EXPECT_EQ(kinds(grid), "ftiftifpi");
    EXPECT_EQ(grid->item(0, 0)->text(), "       Datei:");
    EXPECT_EQ(grid->item(1, 1)->text(), "Holiday - Madonna");
    // Row 7 is the picture's second row (third file, 2 * 3 + 1) and gets a preview height of 100
    // pixels.
    EXPECT_EQ(grid->rowHeight(7), 100);
    EXPECT_EQ(grid->item(2, 0)->text(), "       Info:");
    EXPECT_FALSE(grid->item(2, 1)->text().isEmpty());
    // The label reads current group over group count, and the progress bar's maximum is the group
    // count.
    EXPECT_EQ(window->f_label->text(), "1/2");
    EXPECT_EQ(window->f_balken->maximum(), 2);
    EXPECT_EQ(shell().settings.dpabfragepos, 1);
    EXPECT_EQ(window->windowTitle(), "Doppelte Dateien gefunden - " + paths[0]);
    EXPECT_FALSE(window->b_tageditor->isEnabled());
    EXPECT_TRUE(window->b_loeschen->isEnabled());
    EXPECT_GE(window->width(), 875);

    window->cbEnablePreview->setChecked(false);  // reloads with a tag row for the picture
    EXPECT_EQ(kinds(grid), "ftiftifti");
    // The picture is 40 wide and 20 high, and the size is listed height first.
    EXPECT_TRUE(grid->item(7, 1)->text().startsWith("Größe 20 x 40, Erstellt "));
}

TEST_F(EvaluationWindow, KeysActOnTheSelectedFileAndAMissingFileAllowsNoAction)
{
    const QStringList paths = fillTable();
    auto window = openWindow();
    QTableWidget* grid = window->wahlgrid;
    // Down moves from the first file's row 0 to the next file's row 3, skipping the tag and info
    // rows in between.
    press(grid, Qt::Key_Down);
    EXPECT_EQ(grid->currentRow(), 3);
    // Return, Ctrl+C and the folder button all act on the WAV file selected at row 3, as the
    // recorded desktop sequence shows.
    press(grid, Qt::Key_Return);
    press(grid, Qt::Key_C, Qt::ControlModifier);
    window->b_verzeichnis->click();
    EXPECT_EQ(desktop,
              (QStringList{"open " + paths[1], "clipboard " + paths[1], "folder " + QFileInfo(paths[1]).path()}));
    press(grid, Qt::Key_Up);
    press(grid, Qt::Key_Up);  // not above the first file
    EXPECT_EQ(grid->currentRow(), 0);

    // Both confirmations get No as their reply, so the MP3 must still exist afterwards; the \n\r
    // pairs are part of the expected text.
    messages
        ->expect(MessageKind::ConfirmYesNo,
                 "Wollen Sie \"" + paths[0] + "\" wirklich in den Papierkorb verschieben?\n\r\n\r(Shortcut:ENTF-Taste)",
                 Reply{false, {}})
        .expect(MessageKind::ConfirmYesNo,
                "Wollen Sie wirklich nur dieses Datei behalten und die anderen in den Papierkorb verschieben?\n\r\n\r"
                "(Shortcut:EINF-Taste)",
                Reply{false, {}});
    press(grid, Qt::Key_Delete);
    press(grid, Qt::Key_Insert);
    EXPECT_TRUE(QFile::exists(paths[0]));

    QFile::remove(paths[2]);  // gone behind the window's back
    grid->setCurrentCell(6, 1);
    // F5 reloads the group, which now finds the picture gone, so its second row at 7 shows the
    // removal text.
    press(grid, Qt::Key_F5);
    EXPECT_EQ(grid->item(7, 1)->text(), "Datei entfernt / verschoben / umbenannt");
    // With the row of the file that no longer exists selected again, deleting, opening and
    // replacing are all disabled.
    grid->setCurrentCell(6, 1);
    EXPECT_FALSE(window->b_loeschen->isEnabled());
    EXPECT_FALSE(window->b_oeffnen->isEnabled());
    EXPECT_FALSE(window->b_ersetzen->isEnabled());
}

TEST_F(EvaluationWindow, AfterADeletionTheNextExistingFileIsSelected)
{
    const QStringList paths = fillTable();
    auto window = openWindow();
    QTableWidget* grid = window->wahlgrid;
    grid->setCurrentCell(3, 1);  // the second file of three
    messages->expect(
        MessageKind::ConfirmYesNo,
        "Wollen Sie \"" + paths[1] + "\" wirklich in den Papierkorb verschieben?\n\r\n\r(Shortcut:ENTF-Taste)");
    // The confirmation is scripted with its default reply, which here lets the deletion go ahead.
    window->b_loeschen->click();
    EXPECT_FALSE(QFile::exists(paths[1]));
    // The selection moves forward to the next existing file at row 6, and deleting stays enabled
    // for it.
    EXPECT_EQ(grid->currentRow(), 6);
    EXPECT_TRUE(window->b_loeschen->isEnabled());

    messages->expect(
        MessageKind::ConfirmYesNo,
        "Wollen Sie \"" + paths[2] + "\" wirklich in den Papierkorb verschieben?\n\r\n\r(Shortcut:ENTF-Taste)");
    window->b_loeschen->click();  // the last one: back to the nearest existing file before it
    // The WAV at row 3 is gone, so the selection goes back to the MP3 at row 0.
    EXPECT_EQ(grid->currentRow(), 0);

    // Position 7 is out of range for two groups, so a note gives the valid range 1 to 2 and the
    // window stays on group 1.
    messages->expect(MessageKind::TextPrompt, "Bitte neue Abfrageposition eingeben:", Reply{true, "7"})
        .expect(MessageKind::Information,
                "Die Abfrageposition \"7\" gibt es nicht, bitte geben Sie eine Zahl von 1 "
                "bis 2 ein!");
    window->b_springen->click();
    // Four messages in all: two deletions, the prompt and the note; the wait allows the note to
    // appear after the click has returned.
    EXPECT_TRUE(QTest::qWaitFor([&] { return messages.get().shown().size() == 4; }, kHangLimitMs));
    EXPECT_EQ(window->f_label->text(), "1/2");
}

TEST_F(EvaluationWindow, NavigationRequestsRunThroughTheTimerAndTheLastGroupClosesTheWindow)
{
    fillTable();
    auto window = openWindow();
    window->b_naechstes->click();
    // Next is handled through the timer, so the test waits for both the new label and finished
    // loading.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->f_label->text() == "2/2" && window->loaded(); }, kHangLimitMs));
    // The second group holds two files, so six rows.
    EXPECT_EQ(window->wahlgrid->rowCount(), 6);
    EXPECT_EQ(shell().settings.dpabfragepos, 2);

    messages->expect(MessageKind::TextPrompt, "Bitte neue Abfrageposition eingeben:", Reply{true, "1"});
    window->b_springen->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->f_label->text() == "1/2" && window->loaded(); }, kHangLimitMs));
    // Page Down also moves on to the next group.
    press(window->wahlgrid, Qt::Key_PageDown);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->f_label->text() == "2/2" && window->loaded(); }, kHangLimitMs));

    messages->expect(MessageKind::Information, "Keine weiteren Dateien!");
    // Right on the last group brings up the "no more files" note and closes the window.
    press(window->wahlgrid, Qt::Key_Right);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }, kHangLimitMs));
    EXPECT_EQ(tables().ar_doppelt.getcell(0, 0), "");  // the working memory was released
}

TEST_F(EvaluationWindow, EntryPointAsksThroughItsOwnDialogAndReportsAChange)
{
    // With an empty table, the entry point reports that nothing was found and returns false
    // without opening the window.
    messages->expect(MessageKind::Information, "Funktion abgeschlossen - keine Dateien gefunden!");
    ar_doppelt_init();
    EXPECT_FALSE(Tauswerten::anzeigen(nullptr));

    const QStringList paths = fillTable();
    shell().settings.dpabfragepos = 1;
    QStringList seen;
    // Runs inside the modal window: deletes the selected file through the message dialog with its
    // box ticked, deletes the next one unasked, then closes the window.
    WhenModal<Tauswerten> inWindow(
        [&](Tauswerten* window) {
            // Set up inside the window callback so it catches the dialog raised by the first
            // delete click; the ticked, remembered Yes is why the second delete at row 3 runs
            // without a dialog.
            WhenModal<Tmessagedlgform> answer([&](Tmessagedlgform* dialog) {
                seen << dialog->windowTitle() << dialog->nichtmehranzeigen->text();
                dialog->nichtmehranzeigen->setChecked(true);
                dialog->buttons.first()->click();
            });
            window->b_loeschen->click();
            window->wahlgrid->setCurrentCell(3, 1);
            window->b_loeschen->click();
            window->close();
        },
        groupShown);
    // The entry point returns true because files were deleted.
    EXPECT_TRUE(Tauswerten::anzeigen(nullptr));
    EXPECT_EQ(seen, (QStringList{"Bestätigung", "zukünftig nicht mehr anzeigen (Ja)"}));
    EXPECT_FALSE(QFile::exists(paths[0]));
    EXPECT_FALSE(QFile::exists(paths[1]));
    // The picture was never selected, so it stays.
    EXPECT_TRUE(QFile::exists(paths[2]));
}

TEST_F(EvaluationWindow, EveryDialogItOpensIsItsChildAndSoInFrontOfIt)
{
    fillTable();
    shell().settings.dpabfragepos = 1;
    QList<QWidget*> parents;
    Tauswerten* shown = nullptr;
    bool staysOnTop = true;
    QtNotifier desktopMessages;
    // The scripted notifier is kept so it can be put back before the window closes, after
    // QtNotifier has shown real message boxes.
    Notifier& scripted = notifier();
    // Records the parent that each folder request gets.
    setFolderChooser([&](QWidget* parent, const QString&, const QString&) {
        parents << parent;
        return QString();  // cancelled
    });
    WhenModal<Tauswerten> inWindow(
        [&](Tauswerten* window) {
            shown = window;
            // The flag is read while the window is shown; the test requires it to be off.
            staysOnTop = window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            // Moving asks for a folder first; that request's parent becomes the first entry in
            // parents.
            window->b_verschieben->click();
            // "Ersetzen" confirmed in the window's own dialog, then its message box after the replacement.
            installNotifier(&desktopMessages);
            WhenModal<Tmessagedlgform> confirm([&](Tmessagedlgform* dialog) {
                parents << dialog->parentWidget();
                dialog->buttons.first()->click();
            });
            // Two notes: the new file keeps the old extension, then "OK !".
            const auto answer = [&](QMessageBox* message) {
                parents << message->parentWidget();
                message->button(QMessageBox::Ok)->click();
            };
            // Two watchers share one handler, one for each expected message box, and each clicks
            // OK.
            WhenModal<QMessageBox> note(answer), done(answer);
            window->b_ersetzen->click();
            installNotifier(&scripted);
            window->close();
        },
        groupShown);
    Tauswerten::anzeigen(nullptr);
    setFolderChooser({});
    ASSERT_NE(shown, nullptr);
    // Four parents, from the folder chooser, the confirmation dialog and both message boxes, must
    // all be the window itself.
    EXPECT_EQ(parents, (QList<QWidget*>{shown, shown, shown, shown}));
    EXPECT_FALSE(staysOnTop);
}

TEST(MessageDialogWindow, ShowsTheBoxOnlyForQuestionsWithAnId)
{
    Session testSession;
    // The id of 101 makes the remember box visible, and each \n\r pair is displayed as a plain
    // line break.
    Tmessagedlgform question({mdBestaetigung, mbJa | mbNein, "Wollen Sie?\n\r\n\r(Shortcut:ENTF-Taste)", 101});
    EXPECT_EQ(question.text->text(), "Wollen Sie?\n\n(Shortcut:ENTF-Taste)");
    EXPECT_EQ(question.size(), QSize(450, 200));
    ASSERT_EQ(question.buttons.size(), 2);
    EXPECT_EQ(question.buttons[1]->text(), "Nein");
    EXPECT_FALSE(question.nichtmehranzeigen->isHidden());
    question.nichtmehranzeigen->setChecked(true);
    question.buttons[1]->click();
    EXPECT_EQ(question.answer().button, mbNein);
    EXPECT_TRUE(question.answer().remember);

    // Id 0 hides the box, and the short warning gets the narrower 350x200 size.
    Tmessagedlgform note({mdWarnung, mbOK, "Achtung", 0});
    EXPECT_TRUE(note.nichtmehranzeigen->isHidden());
    EXPECT_EQ(note.windowTitle(), "Warnung");
    EXPECT_EQ(note.size(), QSize(350, 200));
}

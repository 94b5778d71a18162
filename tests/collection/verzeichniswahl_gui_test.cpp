/*
 * Drives the directory-selection content window inside the real main window, with files made in a
 * temporary tree and the folder dialog replaced, and checks what reaches the selection list, the
 * count label and the shared file table. The fixture registers the application's forms plus a bare
 * function form, so the Weiter button has somewhere to go. Modal dialogs opened by a click are
 * handled by WhenModal callbacks. Checks placed after the click therefore run once the dialog has
 * closed. The last test builds the ignore-tags dialog on its own, with only a Session alive.
 */
#include "app/composition/form_catalog.h"
#include "collection/directory_selection.h"
#include "collection/file_list.h"
#include "collection/gui/dateien_ignorieren_dialog.h"
#include "collection/gui/dateiwahl_simple.h"
#include "collection/gui/folder_chooser.h"
#include "collection/gui/subdirectory_window.h"
#include "collection/gui/verzeichniswahl_form.h"
#include "collection/scan_runner.h"
#include "collection/storable_name.h"
#include "session/gui/content_host.h"
#include "session/session.h"
#include "shell/gui/main_window.h"
#include "shell/language_store.h"
#include "support/main_window_start.h"
#include "support/shell_test_fixture.h"
#include "support/when_modal.h"
#include "test_tree.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
// Warning expected whenever the list is touched while the scan window is still open.
const QString busy = "Bitte warten Sie, bis der Verzeichnisscan abgeschlossen ist bevor Sie fortsetzen";

// Minimal function form that reports itself as a function window, always agrees to close and maps
// enabling onto the widget itself, so ContinueShowsTheSelectedFunction can check that Weiter opens
// it.
class TTestFunctionForm : public QWidget, public iCWInterface {
    Q_OBJECT
public:
    using QWidget::QWidget;
    bool isFunctionCW() const override { return true; }
    void statusrefresh() override {}
    QString captionText() const override { return "Testfunktion"; }
    bool isCWEnabled() const override { return isEnabled(); }
    void setCWEnabled(bool enabled) override { setEnabled(enabled); }
    QWidget* formWidget() override { return this; }
    bool closeQuery() override { return true; }
};

// Collects the row texts in order, so a list widget can be compared with a QStringList in one
// assertion.
QStringList items(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// Members are built in declaration order: config must exist before languages takes a path in it,
// and dir before root and tree use its path.
struct StepTwoFormTest : ShellTest {
    QTemporaryDir config;
    LanguageStore languages{config.filePath("sprache.ini")};
    std::unique_ptr<TMainform> window;
    QTemporaryDir dir;
    // Canonical path with a trailing slash, the form in which the expectations below show chosen
    // folders in the list.
    QString root = QFileInfo(dir.path()).canonicalFilePath() + '/';
    TTestTree tree{QFileInfo(dir.path()).canonicalFilePath()};
    // Set in SetUp; if the lookup returns no such form, ASSERT_NE ends the test there.
    TDI_Verzeichniswahl* form = nullptr;
    // Each call of the replaced folder chooser appends "prompt | start folder" here.
    QStringList prompts;

    void SetUp() override
    {
        ShellTest::SetUp();
        registerAllForms();
        registerForm("TTestFunctionForm", [](QWidget* parent) { return new TTestFunctionForm(parent); });
        window = std::make_unique<TMainform>(languages);
        // The window must be shown and started before ShowCW can open a content window in it.
        ASSERT_TRUE(showAndAwaitStart(*window));
        ShowCW("TDI_Verzeichniswahl");
        form = dynamic_cast<TDI_Verzeichniswahl*>(GetCW("TDI_Verzeichniswahl"));
        ASSERT_NE(form, nullptr);
    }
    void TearDown() override
    {
        // The window is destroyed before the shell fixture tears down, since it was built after
        // it.
        window.reset();
        ShellTest::TearDown();
    }
    void answerFolderDialog(const QString& folder)
    {
        // Replaces the folder dialog for the rest of the test: every later call records its prompt
        // and start folder and returns the same folder.
        setFolderChooser([this, folder](QWidget*, const QString& prompt, const QString& start) {
            prompts << prompt + " | " + start;
            return folder;
        });
    }
    void drop(const QList<QUrl>& urls)
    {
        QMimeData mime;
        mime.setUrls(urls);
        // Mirrors a real drag: the enter event must be accepted, or the test stops before the drop
        // is sent.
        QDragEnterEvent enter(QPoint(500, 300), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent event(QPointF(500, 300), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &event);
    }
};
}  // namespace

TEST_F(StepTwoFormTest, ControlsAndDefaults)
{
    EXPECT_EQ(form->captionText(), "Verzeichniswahl");
    EXPECT_FALSE(form->isFunctionCW());
    EXPECT_EQ(form->btnVerz->text(), "Verzeichnis hinzufügen");
    EXPECT_EQ(form->btnVerz->toolTip(), "Hinzufügen eines Verzeichnisses zum durchsuchen");
    EXPECT_EQ(form->btnDateien->text(), "Dateiauswahl hinzufügen");
    EXPECT_EQ(form->btnletztezusammenstellung->text(), "Zusammenstellung wiederholen");
    EXPECT_EQ(form->btnzusammenstellungneustarten->text(), "Neu beginnen");
    EXPECT_EQ(form->btnfertig->text(), "Weiter");
    EXPECT_EQ(form->cbmitUnterverz->text(), "mit Unterverzeichnissen lesen");
    EXPECT_EQ(form->cbohneunterverz->text(), "nur Dateien in gewähltem Verz.");
    EXPECT_TRUE(form->cbmitUnterverz->isChecked());
    EXPECT_EQ(form->cbleereunterverzloeschen->text(), "leere Verzeichnisse löschen");
    EXPECT_FALSE(form->cbleereunterverzloeschen->isChecked());
    // Audio and video start checked, image and all-files do not, which decides what the later
    // folder scans count.
    for (auto [box, text, on] : {std::tuple{form->cbAudio, "Audio", true},
                                 {form->cbVideo, "Video", true},
                                 {form->cbImage, "Bild", false},
                                 {form->cbAllFiles, "Alle (auch nicht registrierte)", false}}) {
        EXPECT_EQ(box->text(), text);
        EXPECT_EQ(box->isChecked(), on) << text;
    }
    EXPECT_EQ(form->Dateicountlabel->text(), "=> keine Dateien gewählt");
    EXPECT_FALSE(form->btnletztezusammenstellung->isEnabled());
    // A stored previous selection enables the repeat button only once the content windows are
    // refreshed.
    shell().settings.letztezusammenstellung = {"!/musik/"};
    RefreshAllCW();
    EXPECT_TRUE(form->btnletztezusammenstellung->isEnabled());
}

TEST_F(StepTwoFormTest, AddingAFolderFillsTheListAndTheCount)
{
    // With the default filters a.mp3, b.flac and c.avi count and cover.jpg does not, giving 3; the
    // cd subfolder is read because subdirectories are on.
    for (const char* name : {"music/a.mp3", "music/cd/b.flac", "music/cd/c.avi", "music/cover.jpg"})
        tree.add(name);
    answerFolderDialog(root + "music");
    form->btnVerz->click();
    EXPECT_EQ(form->Dateicountlabel->text(), "=> 3 Datei(n)");
    EXPECT_EQ(items(form->LB_verzgewaehlt), QStringList{root + "music/"});
    // A scan without problems never shows the scan window and leaves no scan active.
    EXPECT_FALSE(form->scanWindow()->isVisible());
    EXPECT_FALSE(isDirectoryScanActive(session().collection));

    tree.add("more/d.jpg");
    answerFolderDialog(root + "more");
    // Turning on images and the only-this-folder option makes d.jpg count, so the total rises by
    // one to 4 and the list keeps both folders in order.
    form->cbImage->setChecked(true);
    form->cbohneunterverz->setChecked(true);
    form->btnVerz->click();
    EXPECT_EQ(form->Dateicountlabel->text(), "=> 4 Datei(n)");
    EXPECT_EQ(items(form->LB_verzgewaehlt), (QStringList{root + "music/", root + "more/"}));
    // The first prompt starts with no folder, the second at the folder chosen before.
    EXPECT_EQ(prompts, (QStringList{"Bitte Verzeichnis wählen | ", "Bitte Verzeichnis wählen | " + root + "music/"}));

    // Neu beginnen clears both the list and the count.
    form->btnzusammenstellungneustarten->click();
    EXPECT_EQ(form->Dateicountlabel->text(), "=> keine Dateien gewählt");
    EXPECT_EQ(form->LB_verzgewaehlt->count(), 0);
}

TEST_F(StepTwoFormTest, WhileTheScanWindowIsOpenNothingElseTouchesTheList)
{
    // The scan logs the second music file's name as not storable, so the scan window stays open at
    // the end.
    for (const char* name : {"music/a.mp3", "music/x\xC2\xA1.mp3", "other/b.mp3"})
        tree.add(name);
    answerFolderDialog(root + "music");
    // One information message after the scan, then one busy warning each for the drop and the
    // Weiter click made inside the callback.
    messages
        ->expect(MessageKind::Information,
                 "Verzeichnisse und Dateien wurden erfasst.\n\r"
                 "Aufgrund von Berechtigungsbeschränkungen nicht eingelesene Verzeichnisse werden angezeigt!")
        .expect(MessageKind::Warning, busy)
        .expect(MessageKind::Warning, busy);
    bool checked = false;
    // The WhenModal callback fires only once the title says the scan is finished, not when the
    // window first appears.
    const auto scanned = [](Tsubdirectory* scan) { return scan->windowTitle().endsWith("(abgeschlossen)"); };
    WhenModal<Tsubdirectory> whenScanned(
        [&](Tsubdirectory* scan) {
            EXPECT_EQ(scan, form->scanWindow());
            EXPECT_TRUE(scan->isVisible());
            EXPECT_EQ(scan->windowTitle(), "Lese Verzeichnisse (abgeschlossen)");
            EXPECT_EQ(scan->abbrechen->text(), "schließen");
            EXPECT_EQ(scan->Log->toPlainText(), unstorableNameLogLine("x¡.mp3", root + "music/"));
            // Both actions are refused: Weiter keeps this form current, and the shared file table
            // stays empty until the scan window closes.
            drop({QUrl::fromLocalFile(root + "other/b.mp3")});
            form->btnfertig->click();
            EXPECT_EQ(GetCW(), form);
            EXPECT_TRUE(isFileListEmpty(tables().ar_Dateien));
            checked = true;
            scan->abbrechen->click();
        },
        scanned);
    // Returns only after the callback has closed the scan window.
    form->btnVerz->click();
    EXPECT_TRUE(checked);
    EXPECT_FALSE(form->scanWindow()->isVisible());
    // Only a.mp3 is taken: the logged name and the refused drop of other/b.mp3 leave the count at
    // 1.
    EXPECT_EQ(tables().ar_Dateien.getcell(0, 0), root + "music/a.mp3");
    EXPECT_EQ(form->Dateicountlabel->text(), "=> 1 Datei(n)");
}

TEST_F(StepTwoFormTest, DropsOntoTheMainWindowReachTheList)
{
    for (const char* name : {"d/a.mp3", "d/b.txt", "e/c.txt"})
        tree.add(name);
    // The same file URL twice beside a folder URL: the count shows 2, the folder is listed with a
    // trailing slash, and the dropped files appear after it under one manual-selection entry.
    drop({QUrl::fromLocalFile(root + "d/a.mp3"), QUrl::fromLocalFile(root + "d/a.mp3"),
          QUrl::fromLocalFile(root + "e")});
    EXPECT_EQ(form->Dateicountlabel->text(), "=> 2 Datei(n)");
    EXPECT_EQ(items(form->LB_verzgewaehlt), (QStringList{root + "e/", "[manuelle Dateiauswahl]"}));
}

TEST_F(StepTwoFormTest, HandPickedFilesAreAppended)
{
    for (const char* name : {"d/a.mp3", "d/b.txt", "d/c.flac", "d/sub/x.mp3"})
        tree.add(name);
    answerFolderDialog(root + "d");
    bool picked = false;
    // The dialog lists only files lying directly in d, of any type: b.txt is shown, sub/x.mp3 is
    // not.
    WhenModal<Tdateiwahl_simple> pick([&](Tdateiwahl_simple* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Dateien wählen");
        EXPECT_EQ(items(dialog->lbDateien), (QStringList{"a.mp3", "b.txt", "c.flac"}));
        EXPECT_EQ(dialog->lblinfc->text(), "3 Dateien");
        dialog->actAlleWaehlen->trigger();
        EXPECT_EQ(dialog->lblinfs->text(), "3 gewählt");
        // Clearing, then selecting rows 0 and 2 and applying the selection, leaves a.mp3 and
        // c.flac chosen.
        dialog->actAuswahlAufheben->trigger();
        dialog->lbDateien->item(0)->setSelected(true);
        dialog->lbDateien->item(2)->setSelected(true);
        dialog->actAuswahlWaehlen->trigger();
        EXPECT_EQ(dialog->lblinfs->text(), "2 gewählt");
        picked = true;
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    // The folder prompt comes first, with an empty start folder, and the file dialog follows for
    // the chosen folder.
    form->btnDateien->click();
    ASSERT_TRUE(picked);
    EXPECT_EQ(prompts,
              QStringList{"Bitte wählen Sie zunächst das Verzeichnis, die Dateiauswahl folgt im Anschluss: | "});
    EXPECT_EQ(tables().ar_Dateien.getcell(0, 0), root + "d/a.mp3");
    EXPECT_EQ(tables().ar_Dateien.getcell(0, 1), root + "d/c.flac");
    EXPECT_EQ(items(form->LB_verzgewaehlt), QStringList{"[manuelle Dateiauswahl]"});
    // The session keeps the hand-pick folder without a trailing slash.
    EXPECT_EQ(session().collection.handPickFolder, root + "d");
}

TEST_F(StepTwoFormTest, ContinueShowsTheSelectedFunction)
{
    SetSelectedFunction("TTestFunctionForm");
    // With no folders chosen, Weiter asks for confirmation before switching.
    messages->expect(MessageKind::ConfirmYesNo, "Es wurden keine Verzeichnisse gewählt, trotzdem schließen?");
    form->btnfertig->click();
    // Lets a switch posted by Weiter run before the function form is looked up.
    QCoreApplication::processEvents();
    EXPECT_NE(GetCW("TTestFunctionForm"), nullptr);
}

TEST(DateienAusschliessenGui, PresetsAndOk)
{
    Session testSession;
    Tzusatzoptionen_dateienignorieren dialog;
    EXPECT_EQ(dialog.windowTitle(), "Dateien ausschließen");
    EXPECT_NE(dialog.findChild<QLabel*>()->text().indexOf("Dateien ignorieren, die folgende Tags beinhalten:"), -1);
    // Nine preset tags fill E1 to E9; E10 to E12 start empty.
    const QStringList expected = {"Various",  "Track",     "Artist",  "Audiotrack", "Title", "Titel",
                                  "untitled", "unbekannt", "unknown", "",           "",      ""};
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(dialog.E[i]->objectName(), QString("E%1").arg(i + 1));
        EXPECT_EQ(dialog.E[i]->text(), expected[i]);
    }
    dialog.show();
    // Clicking the first push button found closes the dialog.
    dialog.findChild<QPushButton*>()->click();
    EXPECT_FALSE(dialog.isVisible());
}

#include "verzeichniswahl_gui_test.moc"

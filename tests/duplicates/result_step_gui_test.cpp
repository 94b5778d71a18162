/*
 * Tests step five of the duplicate search through the GUI: the result form TDI_dpAuswerten and
 * what it drives, namely the options dialog for automatic selection folders, automatic selection
 * with its log shown in the text editor, deletion through the status dialog, finishing with a
 * backup of the work file, manual evaluation in Tauswerten, and the status texts after an aborted
 * or failed search. The form's state follows files in the data folder: dp_work.tmp for a pending
 * result and dp_autowahl_log.txt for a finished automatic selection. The form reads these again on
 * refresh and on every show. TearDown resets the folder chooser and the session's folder lists, so
 * no test carries them over into the next.
 */
#include "app/composition/form_catalog.h"
#include "collection/gui/folder_chooser.h"
#include "exec/gui/status_dialog.h"
#include "exec/gui/text_editor.h"
#include "exec/processing_status.h"
#include "functions/duplicates/auto_selection_directories.h"
#include "functions/duplicates/duplicate_search_run.h"
#include "functions/duplicates/duplicate_table.h"
#include "functions/duplicates/gui/autowahl_options_dialog.h"
#include "functions/duplicates/gui/dp_auswerten_form.h"
#include "functions/duplicates/result_step.h"
#include "session/gui/content_host.h"
#include "session/session.h"
#include "shell/gui/main_window.h"
#include "shell/language_store.h"
#include "support/main_window_start.h"
#include "support/shell_test_fixture.h"
#include "support/test_environment.h"
#include "support/when_modal.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {
struct ResultStep : ShellTest {
    QTemporaryDir files;

    void TearDown() override
    {
        setFolderChooser({});
        session().state<AutoSelectionDirectories>() = AutoSelectionDirectories{};
        ShellTest::TearDown();
    }
    QString file(const QString& name, int size)
    {
        const QString path = files.filePath(name);
        writeFile(path, QByteArray(size, 'x'));
        return path;
    }
    void pendingResult(const QStringList& paths)
    {
        // Writes a header line and then one CRLF-terminated record per path, encoded as UTF-8,
        // into the work file the form reads.
        QByteArray text = "\xEF\xBB\xBF#DOPPELT\r\n";
        for (const QString& path : paths)
            text += (path + "¡¡¡1¡9999¡¡\r\n").toUtf8();
        writeFile(dataFolderFile("dp_work.tmp"), text);
    }
    // Collects the object names of enabled buttons, sorted, so comparisons do not depend on the
    // order of children.
    static QStringList enabledButtons(const TDI_dpAuswerten& form)
    {
        QStringList names;
        for (const QPushButton* button : form.findChildren<QPushButton*>())
            if (button->isEnabled())
                names << button->objectName();
        names.sort();
        return names;
    }
};
}  // namespace

TEST_F(ResultStep, ButtonsFollowThePendingResultAndTheList)
{
    TDI_dpAuswerten form;
    EXPECT_FALSE(form.isFunctionCW());
    EXPECT_EQ(form.captionText(), "Ergebnis der Duplikatsuche auswerten");
    EXPECT_TRUE(form.cbVerschiebenMitVerzeichnissen->isChecked());
    // Without a work file only finishing is possible, and the status says no duplicates were found
    // and shows the OK image.
    EXPECT_EQ(enabledButtons(form), QStringList{"b_fertig"});
    EXPECT_EQ(form.P_Status->text(), "Es wurden keine Duplikate gefunden!");
    EXPECT_FALSE(form.imgStatusOk->isHidden());
    EXPECT_TRUE(form.imgStatusAchtung->isHidden());

    // An empty work file is enough to count as a pending result.
    writeFile(dataFolderFile("dp_work.tmp"), "");
    form.statusrefresh();
    EXPECT_EQ(enabledButtons(form),
              (QStringList{"auto_auswahlfortsetzen", "auto_optionen", "b_fertig", "man_auswahlfortsetzen"}));
    EXPECT_EQ(form.P_Status->text(), "Duplikate gefunden, wählen Sie eine der folgenden Möglichkeiten:");
    EXPECT_FALSE(form.imgStatusAchtung->isHidden());
    EXPECT_TRUE(form.imgStatusOk->isHidden());

    // A selection log without a work file enables the actions on a finished automatic selection
    // instead.
    writeFile(dataFolderFile("dp_autowahl_log.txt"), "");
    QFile::remove(dataFolderFile("dp_work.tmp"));
    form.show();  // every show refreshes
    EXPECT_EQ(enabledButtons(form), (QStringList{"auto_betrachten", "auto_loeschen", "auto_verschieben", "b_fertig"}));
}

TEST_F(ResultStep, OptionsDialogEditsTheListsKeptForTheProgramsRun)
{
    QString answer = files.filePath("del");
    QDir().mkpath(answer);
    QDir().mkpath(files.filePath("keep"));
    setFolderChooser([&](QWidget*, const QString& prompt, const QString&) {
        EXPECT_EQ(prompt, "Bitte Verzeichnis wählen");
        return answer;
    });
    {
        Tzusatzoptionen_autowahl dialog;
        EXPECT_EQ(dialog.windowTitle(), "Einstellungen zur automatischen Auswahl");
        // Traced: these clicks add "del" and "keep" to the preferred list and "keep" to
        // verz_nicht, h2 with an empty answer adds nothing, and lastChosenFolder ends at the last
        // non-empty choice; a trailing slash is added to each entry.
        dialog.h1->click();
        answer = files.filePath("keep");
        dialog.h3->click();
        dialog.h1->click();
        answer.clear();  // cancelled
        dialog.h2->click();
        EXPECT_EQ(dialog.verz_bevorzugt->count(), 2);
        EXPECT_EQ(dialog.verz_moeglichstnicht->count(), 0);
    }
    // The lists live in the session, so they outlast the dialog, and a new dialog starts from
    // them.
    const AutoSelectionDirectories& lists = session().state<AutoSelectionDirectories>();
    EXPECT_EQ(lists.verz_bevorzugt, (QStringList{files.filePath("del") + "/", files.filePath("keep") + "/"}));
    EXPECT_EQ(lists.verz_nicht, QStringList{files.filePath("keep") + "/"});
    EXPECT_EQ(lists.lastChosenFolder, files.filePath("keep"));

    Tzusatzoptionen_autowahl again;
    EXPECT_EQ(again.verz_nicht->item(0)->text(), files.filePath("keep") + "/");
    // l1 empties the preferred list both in the dialog and in the session state.
    again.l1->click();
    EXPECT_EQ(again.verz_bevorzugt->count(), 0);
    EXPECT_TRUE(lists.verz_bevorzugt.isEmpty());
    EXPECT_EQ(lists.verz_nicht.size(), 1);
}

TEST_F(ResultStep, TheSelectionIsShownThenDeletedThroughTheStatusDialog)
{
    const QString small = file("small.mp3", 10), large = file("large.mp3", 20);
    pendingResult({small, large});
    TDI_dpAuswerten form;

    // Of the two files only the smaller one is marked, and the message reports its size.
    messages->expect(
        MessageKind::Information,
        "Automatische Auswahl abgeschlossen!\n\r1 Dateien (" + megabytes(10) + " MB) wurden zum Entfernen vorgemerkt.");
    QString shown;
    WhenModal<TTextEditor> closer([&](TTextEditor* editor) {  // the editor opens modally at the end of the selection
        shown = editor->fileName();
        editor->reject();
    });
    form.auto_auswahlfortsetzen->click();
    EXPECT_EQ(shown, dataFolderFile("dp_autowahl_log.txt"));
    EXPECT_TRUE(form.auto_loeschen->isEnabled());

    messages->expect(
        MessageKind::ConfirmYesNo,
        "Diese Funktion löscht alle Dateien die als doppelt erkannt worden sind. "
        "(Inhalt dp_autowahl_log.txt)\n\r\n\r\n\rDie Dateien werden in den "
        "Papierkorb geschoben.\n\rWollen Sie jetzt diese Funktion jetzt starten?\n\r\n\rBetroffene Dateien: 1");
    // The confirmation counts one affected file; afterwards the status dialog, a child of the
    // form, logs the path with a progress of 1, deleting is disabled again and no function is left
    // active.
    form.auto_loeschen->click();
    EXPECT_FALSE(QFile::exists(small));
    EXPECT_TRUE(QFile::exists(large));
    auto* dialog = form.findChild<TStatusdlg*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->logText(), "\nVorgang läuft ...\n" + small + "\n\n*** Vorgang abgeschlossen");
    EXPECT_EQ(dialog->Progress(), 1);
    EXPECT_FALSE(form.auto_loeschen->isEnabled());
    EXPECT_FALSE(IsFunctionActive());
}

TEST_F(ResultStep, StepFiveShowsThePendingResultAndFinishingPutsItAway)
{
    writeFile(dataFolderFile("dp_work.tmp"), "");
    QTemporaryDir config;
    LanguageStore languages{config.filePath("sprache.ini")};
    // All forms are registered, so the main window can open step five on its own at start.
    registerAllForms();
    auto window = std::make_unique<TMainform>(languages);
    ASSERT_TRUE(showAndAwaitStart(*window));
    ASSERT_NE(GetCW("TDI_dpAuswerten"), nullptr) << "a pending result opens step 5 at start";
    auto* note = window->findChild<QLabel*>("I_Schritt5_note");
    EXPECT_FALSE(note->isHidden());

    messages->expect(MessageKind::ConfirmYesNo,
                     "Auswertung abschließen (Fortsetzen nicht mehr möglich)?\n\r"
                     "(wenn Sie später fortsetzen wollen, schließen Sie das Menü einfach)");
    // Once confirmed, finishing closes the step and moves the work file into Backup under a name
    // starting with dp_work.tmp2.
    window->findChild<QPushButton*>("b_fertig")->click();
    EXPECT_TRUE(QTest::qWaitFor([] { return GetCW("TDI_dpAuswerten") == nullptr; }, kHangLimitMs));
    EXPECT_FALSE(QFile::exists(dataFolderFile("dp_work.tmp")));
    EXPECT_EQ(QDir(dataFolderFile("Backup")).entryList({"dp_work.tmp2*"}, QDir::Files).size(), 1);
    // After a refresh with no pending result, the step five note is hidden.
    RefreshAllCW();
    EXPECT_TRUE(note->isHidden());
    // The window is destroyed inside the test, before the fixture tears down.
    window.reset();
}

TEST_F(ResultStep, ManualEvaluationOpensOnThePendingResult)
{
    TDI_dpAuswerten form;
    messages->expect(MessageKind::Information, missingResultText());
    // Without a result, clicking the button after forcing it enabled reports that there is no
    // result instead of opening anything.
    form.man_auswahlfortsetzen->setEnabled(true);
    form.man_auswahlfortsetzen->click();

    pendingResult({file("a.mp3", 10), file("b.mp3", 10)});
    form.show();  // a shown form reads the state of the data folder again
    ASSERT_TRUE(form.man_auswahlfortsetzen->isEnabled());
    QString opened;
    // Catches any modal widget and records its class name, which proves the evaluation window
    // opened.
    WhenModal<QWidget> closer([&](QWidget* window) {  // the evaluation window opens modally
        opened = QString::fromLatin1(window->metaObject()->className());
        window->close();
    });
    form.man_auswahlfortsetzen->click();
    EXPECT_EQ(opened, "Tauswerten");
}

TEST_F(ResultStep, AfterAnAbortOrAFailureTheStepSaysSoAndWhetherAPartialResultWasKept)
{
    ProcessingStatus frame;
    // A status frame is installed so that closedByUser can mark the run as aborted by the user.
    testSession.installStatusFrame(&frame);
    frame.showframe("Duplikatsuche");
    frame.closedByUser();  // the user aborts; two copies were found until then
    ar_doppelt_init();
    ar_doppelt_add(file("a.mp3", 10), {}, {}, file("b.mp3", 10), {}, {});
    // Finishing after the abort is recorded as Aborted, and the partial table of one pair is kept
    // as one group of two files.
    finishDuplicateSearch(false);
    EXPECT_EQ(lastSearchOutcome(), RunOutcome::Aborted);
    TDI_dpAuswerten form;
    EXPECT_EQ(form.P_Status->text(),
              "Die Suche wurde abgebrochen!\nDie bis dahin gefundenen Duplikate wurden als "
              "Teilergebnis behalten, wählen Sie eine der folgenden Möglichkeiten:\n1 Gruppen mit 2 Dateien, "
              "zusammen "
                  + megabytes(20) + " MB");
    EXPECT_FALSE(form.imgStatusAchtung->isHidden());
    EXPECT_TRUE(form.man_auswahlfortsetzen->isEnabled());

    // A failed search without a find: nothing kept, and no "no duplicates" either.
    ASSERT_TRUE(prepareDuplicateSearch());
    frame.showframe("Duplikatsuche");
    frame.pos({.akt = 0, .max = 2});  // a new run: the abort is forgotten
    // With nothing found, the failure text says nothing was kept, and manual evaluation stays
    // disabled.
    finishDuplicateSearch(false);
    form.statusrefresh();
    EXPECT_EQ(form.P_Status->text(),
              "Die Suche ist fehlgeschlagen, Einzelheiten stehen im Protokoll des Statusfensters!\nBis dahin wurden "
              "keine Duplikate gefunden, es wurde kein Teilergebnis behalten.");
    EXPECT_FALSE(form.imgStatusAchtung->isHidden());
    EXPECT_FALSE(form.man_auswahlfortsetzen->isEnabled());
    // The frame is removed before it goes out of scope, so the session keeps no pointer to a
    // destroyed object.
    testSession.installStatusFrame(nullptr);
}

/*
 * Drives the real TTageditor dialog. WhenModal and OnEachShow run the test's clicks and typing
 * inside the dialog's modal loop, and leaveWith closes it with a button. Once anzeigen,
 * editTagsOfFiles or editTagsOfFile returns, the test reloads the file to check what was saved.
 * File dialogs are replaced through the editor's chooseFile and chooseSaveFile members, and the
 * messages fixture must expect each message first.
 */
#include "exec/file_facts.h"
#include "fingerprint/afp_memory.h"
#include "functions/tags/gui/tageditor_cover_dialog.h"
#include "functions/tags/gui/tageditor_launch.h"
#include "functions/tags/gui/tageditor_window.h"
#include "shell/language_store.h"
#include "support/when_modal.h"
#include "tags/tag_run_fixture.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>

namespace {
// Acts each time the editor is shown (n = 0, 1, ...), from inside its event loop.
class OnEachShow : public QObject {
public:
    OnEachShow(QWidget* window, std::function<void(int)> act) : act_(std::move(act))
    {
        window->installEventFilter(this);
    }
    int shows = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            // n is taken before counting and captured by value, so each show gets its own index
            // even when several are pending.
            const int n = shows++;
            // Deferring until after Show lets the dialog finish showing and start its event loop
            // before the clicks.
            QTimer::singleShot(0, this, [this, n] { act_(n); });
        }
        // The Show event is never swallowed.
        return false;
    }

private:
    std::function<void(int)> act_;
};

struct TagEditorWindow : TagRunTest {
    // The language store reads a file inside the test folder.
    LanguageStore languages{files.filePath("sprache.ini")};
    TTageditor editor{languages};

    QLineEdit* field(TTageditor* window, EditorField f, TagSide side = TagSide::Advanced)
    {
        return window->lineEdit(side, f);
    }
    static RAdvancedTags loaded(const QString& path)
    {
        TAdvancedTag tag;
        EXPECT_TRUE(tag.loadfromfile(path, true));
        return tag.supportedtags();
    }
    static const QString caption;
};

// Leaves the editor with the button; an editor that stays open fails the test instead of hanging it.
void leaveWith(TTageditor* window, QPushButton* button)
{
    button->click();
    if (window->isVisible()) {
        ADD_FAILURE() << "the editor stayed open";
        // reject() ends the modal loop so the calling function returns and the test goes on.
        window->reject();
    }
}
const QString TagEditorWindow::caption = QStringLiteral("Dateiinformationen / Tageditor");
}  // namespace

TEST_F(TagEditorWindow, ShowsTheFileTypingChangesAFieldAndOkSavesIt)
{
    RSimpleTags v1;
    v1.Title = "Yesterday";
    v1.genre = "Pop";
    const QString path = mp3("Beatles - Yesterday.mp3", artistTitle("Beatles", "Yesterday"), v1);
    WhenModal<TTageditor> act([&](TTageditor* w) {
        EXPECT_EQ(w->windowTitle(), caption);
        EXPECT_EQ(field(w, EditorField::Title)->text(), "Yesterday");
        EXPECT_EQ(field(w, EditorField::Artist)->text(), "Beatles");
        EXPECT_EQ(field(w, EditorField::Title, TagSide::Simple)->text(), "Yesterday");
        EXPECT_EQ(w->ID3v1typ->currentText(), "Pop");
        EXPECT_EQ(w->pagecontrol->currentWidget(), w->tsid3v2);
        EXPECT_GT(w->lbinfo->topLevelItemCount(), 0);
        // With a single file the position label is hidden and previous is disabled.
        EXPECT_TRUE(w->lbposinf->isHidden());
        EXPECT_FALSE(w->b_vorherige->isEnabled());
        EXPECT_FALSE(w->b_erkennen->isEnabled());  // no fingerprint store given

        QLineEdit* title = field(w, EditorField::Title);
        // Selecting first makes the typed text replace the title.
        title->selectAll();
        QTest::keyClicks(title, "Help");
        EXPECT_EQ(w->windowTitle(), caption + " (geändert)");
        QLineEdit* year = field(w, EditorField::Year);
        QTest::keyClicks(year, "19651");  // four characters at most
        EXPECT_EQ(year->text(), "1965");
        leaveWith(w, w->b_ok);
    });
    // The result is true here after an edit and false below for Ok without an edit, even when the
    // edit was cancelled.
    EXPECT_TRUE(editor.anzeigen(path, nullptr));
    const RAdvancedTags saved = loaded(path);
    EXPECT_EQ(saved.Title, "Help");
    EXPECT_EQ(saved.Year, "1965");
    EXPECT_EQ(saved.Artist, "Beatles");
}

TEST_F(TagEditorWindow, CancelWritesNothingAndReportsTheEdit)
{
    const QString path = mp3("a.mp3", artistTitle("Beatles", "Yesterday"));
    const QByteArray before = readFile(path);
    WhenModal<TTageditor> act([&](TTageditor* w) {
        QTest::keyClicks(field(w, EditorField::Album), "Help!");
        leaveWith(w, w->b_abbruch);
    });
    EXPECT_TRUE(editor.anzeigen(path, nullptr));
    EXPECT_EQ(readFile(path), before);

    WhenModal<TTageditor> unchanged([](TTageditor* w) { leaveWith(w, w->b_ok); });
    EXPECT_FALSE(editor.anzeigen(path, nullptr));
    EXPECT_EQ(readFile(path), before);
}

// "Mehr" asks the file manager for its properties dialog; where none answers, the file's facts are
// shown as a message.
TEST_F(TagEditorWindow, MoreShowsTheFileFactsWhereNoFileManagerAnswers)
{
    const QString path = mp3("a.mp3", artistTitle("Beatles", "Yesterday"));
    const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    // A bus address that leads nowhere means no file manager can answer, so the facts message
    // appears; the old address is restored afterwards.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
    messages->expect(MessageKind::Information, fileFactsText(path));
    WhenModal<TTageditor> act([&](TTageditor* w) {
        w->b_mehr->click();
        leaveWith(w, w->b_abbruch);
    });
    editor.anzeigen(path, nullptr);
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
}

TEST_F(TagEditorWindow, PicturesAreAddedWithTheirTypeExportedAndRemoved)
{
    const QString path = mp3("Beatles - Help.mp3", artistTitle("Beatles", "Help"));
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString cover = files.filePath("cover.png");
    ASSERT_TRUE(picture.save(cover));
    // The picked file is always the red PNG, and the save hook accepts the proposal while
    // recording it.
    editor.chooseFile = [&](QWidget*, const QString&, const QString&, const QString&) { return cover; };
    QString exportProposal;
    editor.chooseSaveFile = [&](QWidget*, const QString&, const QString& proposal) {
        exportProposal = proposal;
        return proposal;
    };

    WhenModal<TTagEditorCoverDlg> type([](TTagEditorCoverDlg* d) {
        EXPECT_EQ(d->windowTitle(), "Cover hinzufügen/ändern");
        EXPECT_EQ(d->covertypen->count(), 21);
        // The type dialog lists 21 types, starts on front cover and here picks row 4, which the
        // combo box and the saved tag must show.
        EXPECT_EQ(d->covertypen->currentItem()->text(), "Cover (front)");
        d->covertypen->setCurrentRow(4);
        d->accept();
    });
    WhenModal<TTageditor> add([&](TTageditor* w) {
        EXPECT_EQ(w->cbxCover->count(), 0);
        w->b_coverhinzu->click();
        EXPECT_EQ(w->cbxCover->count(), 1);
        EXPECT_EQ(w->cbxCover->currentText(), CoverTypeText(4));
        EXPECT_FALSE(w->imgcover->pixmap().isNull());
        EXPECT_EQ(w->windowTitle(), caption + " (geändert)");
        w->b_coverexport->click();
        leaveWith(w, w->b_ok);
    });
    editor.anzeigen(path, nullptr);
    // The proposal is built from the audio file's base name plus "_Cover".
    EXPECT_EQ(exportProposal, files.filePath("Beatles - Help_Cover.png"));
    EXPECT_EQ(QImage(exportProposal).pixel(0, 0), picture.pixel(0, 0));
    TAdvancedTag tag;
    ASSERT_TRUE(tag.loadfromfile(path, true));
    ASSERT_EQ(tag.Covers().size(), 1);
    EXPECT_EQ(tag.Covers().first().CoverType, 4);

    WhenModal<TTageditor> removeAll([](TTageditor* w) {
        EXPECT_EQ(w->cbxCover->count(), 1);
        w->b_coverloeschen->click();
        EXPECT_EQ(w->cbxCover->count(), 0);
        EXPECT_TRUE(w->imgcover->pixmap().isNull());
        leaveWith(w, w->b_ok);
    });
    editor.anzeigen(path, nullptr);
    ASSERT_TRUE(tag.loadfromfile(path, true));
    EXPECT_TRUE(tag.Covers().isEmpty());
}

TEST_F(TagEditorWindow, PreviousAndNextStepThroughTheFilesSavingEach)
{
    const QStringList paths = {mp3("a.mp3", artistTitle("A", "Eins")), mp3("b.mp3", artistTitle("B", "Zwei")),
                               mp3("c.mp3", artistTitle("C", "Drei"))};
    QStringList shown;
    OnEachShow steps(&editor, [&](int n) {
        shown << editor.model().path();
        // With three files each show has a position. The fourth show (n = 3) is back on the second
        // file, and previous is enabled even on the first.
        EXPECT_EQ(editor.lbposinf->text(), QStringLiteral("Datei %1 von 3").arg(n == 3 ? 2 : n + 1));
        EXPECT_TRUE(editor.b_vorherige->isEnabled());
        switch (n) {
            case 0:
                leaveWith(&editor, editor.b_naechste);
                break;
            case 1:
                // Next saves this edit, so the fourth show already sees "Zwei!".
                QTest::keyClicks(field(&editor, EditorField::Title), "!");
                leaveWith(&editor, editor.b_naechste);
                break;
            case 2:
                leaveWith(&editor, editor.b_vorherige);
                break;
            default:
                EXPECT_EQ(field(&editor, EditorField::Title)->text(), "Zwei!");
                leaveWith(&editor, editor.b_ok);
        }
    });
    editTagsOfFiles(editor, paths, {});
    EXPECT_EQ(shown, (QStringList{paths[0], paths[1], paths[2], paths[1]}));
    EXPECT_EQ(loaded(paths[1]).Title, "Zwei!");
    // The third file was only passed through and keeps its title.
    EXPECT_EQ(loaded(paths[2]).Title, "Drei");
}

TEST_F(TagEditorWindow, ADroppedMediaFileIsOpenedInTheEditor)
{
    const QString first = mp3("a.mp3", artistTitle("A", "Eins"));
    const QString dropped = mp3("b.mp3", artistTitle("B", "Zwei"));
    WhenModal<TTageditor> act([&](TTageditor* w) {
        QTest::keyClicks(field(w, EditorField::Title), "!");
        QMimeData dragged;
        dragged.setUrls({QUrl::fromLocalFile(dropped)});
        // A local media file dragged in is accepted.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &enter);
        EXPECT_TRUE(enter.isAccepted());
        // Dropping with unsaved changes asks whether to save. The first file afterwards holds
        // "Eins!", and the editor then shows the dropped file unchanged.
        messages->expect(MessageKind::ConfirmYesNo, "Sollen die Änderungen an der Datei gespeichert werden?");
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &drop);
        EXPECT_EQ(w->model().path(), dropped);
        EXPECT_EQ(field(w, EditorField::Title)->text(), "Zwei");
        EXPECT_EQ(w->windowTitle(), caption);
        leaveWith(w, w->b_abbruch);
    });
    editor.anzeigen(first, nullptr);
    EXPECT_EQ(loaded(first).Title, "Eins!");
}

TEST_F(TagEditorWindow, RecognitionNeedsTheFingerprintStoreOfTheCall)
{
    const QString path = mp3("a.mp3", artistTitle("A", "Eins"));
    const QString store = files.filePath("store/");
    QDir().mkpath(store);
    QList<bool> enabled;
    const auto look = [&] {
        WhenModal<TTageditor> act([&](TTageditor* w) {
            enabled << w->b_erkennen->isEnabled();
            leaveWith(w, w->b_abbruch);
        });
        // The call names the folder that may hold a fingerprint store.
        editTagsOfFile(editor, {path, store, files.filePath("x.ini")});
    };
    // Recognition is disabled while the folder has no store and enabled once TAFPmemory has
    // initialised one there.
    look();  // no store in the folder yet
    TAFPmemory memory;
    ASSERT_TRUE(memory.Init(store));
    look();
    EXPECT_EQ(enabled, (QList<bool>{false, true}));
}

TEST_F(TagEditorWindow, AnAutomaticCallSavesWithoutWaitingForTheUser)
{
    const QString path = mp3("a.mp3", artistTitle("A", "Eins"));
    // Any modal showing of the editor fails this test.
    WhenModal<TTageditor> never([](TTageditor* w) {
        ADD_FAILURE() << "an automatic call waited for the user";
        w->reject();
    });
    RTagEditExt call;
    call.i_aktion = ia_AutoMergeRating;
    call.i_wertung = 3;
    call.i_gruppen = "Rock";
    // The call's rating 3 and group Rock are saved and reported as oa_AutoOk without the window
    // staying visible.
    EXPECT_TRUE(editor.anzeigen(path, &call));
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(call.o_aktion, oa_AutoOk);
    const RAdvancedTags saved = loaded(path);
    EXPECT_EQ(saved.v_rating, 3);
    EXPECT_EQ(saved.v_groups, "Rock");
}

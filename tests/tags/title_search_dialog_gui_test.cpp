/*
 * Fingerprints two WAV files into a temporary store, then opens the title search dialog for a
 * third file. The dialog lists the stored files with the same audio, and a double click copies
 * that file's advanced tags into the caller's values. WhenModal steps in while the modal dialog is
 * up. A second search with no match shows a message and returns false.
 */
#include "fingerprint/afp_decoder.h"
#include "fingerprint/afp_memory.h"
#include "functions/tags/gui/tageditor_fingerprint_dialog.h"
#include "support/generated_recordings.h"
#include "support/shell_test_fixture.h"
#include "support/test_environment.h"
#include "support/when_modal.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// The same audio with an INFO list holding the title.
QByteArray withTitle(QByteArray wav, const QByteArray& title)
{
    // Appends the INFO chunk and rewrites the RIFF size at byte 4 as the whole length minus 8,
    // little-endian, so a 1000-byte result stores 992.
    wav += chunk("LIST", "INFO" + chunk("INAM", title + '\0'));
    qToLittleEndian<quint32>(static_cast<quint32>(wav.size() - 8), wav.data() + 4);
    return wav;
}
}  // namespace

using TitleSearchDialog = ShellTest;

TEST_F(TitleSearchDialog, ListsTheSameAudioAndTakesTheTagsOfTheDoubleClickedFile)
{
    QTemporaryDir dir;
    const QString store = dir.filePath("store");
    ASSERT_TRUE(QDir().mkpath(store));
    const QString searched = dir.filePath("gesucht.wav");
    const QString copy = dir.filePath("kopie.wav");
    const QString other = dir.filePath("anders.wav");
    writeFile(searched, melodyWav(7));
    writeFile(copy, withTitle(melodyWav(7), "Gefunden"));
    writeFile(other, melodyWav(8));
    {
        TAFPDecoder decoder;
        TAFPmemory memory;
        ASSERT_TRUE(memory.Init(store));
        // Only copy and other go into the store; the searched file does not, so its one hit is
        // copy, made from the same melodyWav(7) audio.
        for (const QString& file : {copy, other}) {
            RAFP afp;
            ASSERT_TRUE(decoder.AFPDecode(file, afp)) << decoder.LastError().toStdString();
            memory.Add(file, afp);
        }
    }

    TTageditorFingerprintDlg dialog;
    RAdvancedTags advanced;
    RSimpleTags simple;
    simple.Title = "bleibt";
    QString status;
    QStringList listed;
    // Acts once the list is filled, which the condition below requires; an empty list is rejected
    // so the test cannot hang.
    WhenModal<TTageditorFingerprintDlg> chooser(
        [&](TTageditorFingerprintDlg* shown) {
            status = shown->lbstatus->text();
            for (int i = 0; i < shown->lbdateien->count(); ++i)
                listed << shown->lbdateien->item(i)->text();
            if (listed.isEmpty())
                return shown->reject();
            QWidget* view = shown->lbdateien->viewport();
            const QPoint first = shown->lbdateien->visualItemRect(shown->lbdateien->item(0)).center();
            // A double click as the mouse makes it: press and release, then the second press.
            QTest::mouseClick(view, Qt::LeftButton, {}, first);
            QTest::mouseDClick(view, Qt::LeftButton, {}, first);
            if (shown->isVisible())  // not closed by the double click: fail instead of hanging
                shown->reject();
        },
        [](TTageditorFingerprintDlg* shown) { return shown->lbdateien->count() > 0; });
    // The settings path names a file that does not exist.
    EXPECT_TRUE(dialog.anzeigen(searched, store, advanced, simple, dir.filePath("fehlt.ini")));
    EXPECT_EQ(dialog.windowTitle(), "Titelsuche");
    EXPECT_EQ(status, "Identische Titel gefunden");
    EXPECT_EQ(listed, QStringList{copy});
    EXPECT_EQ(advanced.Title, "Gefunden");
    EXPECT_EQ(simple.Title, "bleibt");  // a WAV file carries no simple tag

    // The same dialog searches again; without a match it says so and closes by itself.
    messages->expect(MessageKind::Information, "Es wurde leider kein Treffer in der Datenbank gefunden");
    WhenModal<TTageditorFingerprintDlg> hangGuard([](TTageditorFingerprintDlg* shown) { shown->reject(); },
                                                  [](TTageditorFingerprintDlg*) { return false; });
    advanced = {};
    // No match returns false and leaves advanced untouched.
    EXPECT_FALSE(dialog.anzeigen(other, store, advanced, simple, {}));
    EXPECT_EQ(dialog.lbstatus->text(), "Keine Übereinstimmung gefunden");
    EXPECT_EQ(dialog.lbdateien->count(), 0);
    EXPECT_EQ(advanced, RAdvancedTags{});
}

/*
 * Drives three tag-editing forms the way a user would. Each form is built directly, its controls
 * are clicked, the expected messages are queued on the fixture, and the effect of a run is checked
 * in the tags, the file tree or the run journal. The last test checks that all three forms are
 * registered by registerAllForms.
 */
#include "app/composition/form_catalog.h"
#include "exec/journal_undo.h"
#include "functions/tags/gui/dateinamentagsbearbeiten_form.h"
#include "functions/tags/gui/tagsausdateinamen_form.h"
#include "functions/tags/gui/tagskopierenentfernen_form.h"
#include "session/gui/content_host.h"
#include "session/run_journal.h"
#include "tags/tag_run_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {
using TagEditForms = TagRunTest;
}  // namespace

TEST_F(TagEditForms, TagsFromNamesFollowsItsControlRulesAndRuns)
{
    TDI_funktion_tagsausdateinamen form;
    EXPECT_EQ(form.captionText(), "Eintragen von ID3-Tags / aus Dateinamen");
    EXPECT_EQ(form.wahl[0]->currentText(), "Titel");
    EXPECT_EQ(form.wahl[1]->currentText(), "Artist");
    EXPECT_EQ(form.wahlsonst->currentText(), "Titel");
    EXPECT_EQ(form.e_Cover->text(), "<firstimageinfolder>");
    EXPECT_FALSE(form.e_Cover->isEnabled());
    EXPECT_FALSE(form.E_album->isEnabled());
    // The genre box starts with nothing chosen.
    EXPECT_EQ(form.E_genre->currentIndex(), -1);
    EXPECT_TRUE(form.tagmerge->isChecked());
    EXPECT_TRUE(form.id3v2erstellen->isChecked());

    // album_eintragen enables E_album. Unchecking it disables the field again and clears its text.
    form.album_eintragen->click();
    EXPECT_TRUE(form.E_album->isEnabled());
    form.E_album->setText("Help!");
    form.album_eintragen->click();
    EXPECT_FALSE(form.E_album->isEnabled());
    EXPECT_EQ(form.E_album->text(), "");
    form.gruppewertung_eintragen->click();
    form.e_wertung->setValue(4);
    form.id3v2loeschen->click();  // not while the advanced tag is created
    EXPECT_FALSE(form.id3v2loeschen->isChecked());
    // After id3v2erstellen is unchecked, id3v2loeschen reads checked, the rating choice is cleared
    // and e_wertung falls back to 1.
    form.id3v2erstellen->click();
    EXPECT_TRUE(form.id3v2loeschen->isChecked());
    EXPECT_FALSE(form.gruppewertung_eintragen->isChecked());
    EXPECT_EQ(form.e_wertung->value(), 1);
    form.gruppewertung_eintragen->click();  // rating needs the advanced tag
    EXPECT_FALSE(form.gruppewertung_eintragen->isChecked());
    // Creating the advanced tag again turns deleting it off.
    form.id3v2erstellen->click();
    EXPECT_FALSE(form.id3v2loeschen->isChecked());

    form.Cover_eintragen->click();
    form.e_Cover->setText("Cover.jpg");
    messages->expect(MessageKind::Information,
                     "Die Autocover Funktion übernimmt die erste gefundene Bilddatei im Ordner der Mediendatei als "
                     "Cover.\rAlternativ können Sie auch einen Dateinamen angeben (z.B. Cover.jpg)");
    // The auto button shows its explanation and puts the placeholder name back in place of
    // "Cover.jpg".
    form.btnCoverAuto->click();
    EXPECT_EQ(form.e_Cover->text(), "<firstimageinfolder>");
    form.Cover_eintragen->click();

    // With Titel as the first field and Artist as the second, splitting this name on "-" gives
    // title "Yesterday" and artist "Beatles", replacing the tags x and y.
    const QString path = listed("Yesterday - Beatles.mp3", artistTitle("x", "y"));
    // An empty first separator makes the start refuse with a warning.
    form.separator[0]->clear();
    messages->expect(MessageKind::Warning, "Einer der benötigten Separatoren wurde nicht angegeben !");
    form.id3nachtragen_start->click();
    form.separator[0]->setText("-");
    form.id3ausdateiname->click();
    form.genre_eintragen->click();
    form.E_genre->setCurrentText("Rock");
    expectRun("Wollen die gewählte Funktion jetzt starten?");
    form.id3nachtragen_start->click();
    TAdvancedTag tag;
    ASSERT_TRUE(tag.loadfromfile(path, true));
    EXPECT_EQ(tag.Title(), "Yesterday");
    EXPECT_EQ(tag.Artist(), "Beatles");
    EXPECT_EQ(tag.Genre(), "Rock");
}

TEST_F(TagEditForms, CopyTagsClearsTheTargetForDeletingAndRefusesLikeTheCore)
{
    TDI_funktion_tagskopierenentfernen form;
    EXPECT_EQ(form.captionText(), "ID3-Tags kopieren oder entfernen");
    // The source box starts with nothing chosen and holds seven entries.
    EXPECT_EQ(form.tk_einzeltag_vontag->currentIndex(), -1);
    EXPECT_EQ(form.tk_einzeltag_vontag->count(), 7);
    // Index 1 is Title, 2 is Artist and 3 is SwapWith, as the options read back below show.
    form.tk_einzeltag_vontag->setCurrentIndex(1);
    form.tk_einzeltag_nachtag->setCurrentIndex(2);
    form.tk_einzeltag_funktion->setCurrentIndex(3);
    form.tk_einzeltag->setChecked(true);
    const CopyTagsOptions swap = form.options();
    EXPECT_EQ(swap.einzeltag.source, TagField::Title);
    EXPECT_EQ(swap.einzeltag.target, TagField::Artist);
    EXPECT_EQ(swap.einzeltag.operation, SingleFieldOperation::SwapWith);
    // Operation 0 clears the target box and disables it.
    form.tk_einzeltag_funktion->setCurrentIndex(0);
    EXPECT_EQ(form.tk_einzeltag_nachtag->currentIndex(), -1);
    EXPECT_FALSE(form.tk_einzeltag_nachtag->isEnabled());
    form.tk_einzeltag_funktion->setCurrentIndex(1);
    EXPECT_TRUE(form.tk_einzeltag_nachtag->isEnabled());

    listed("a.mp3", artistTitle("A", "T"));
    // Operation 1 now has no target, so the start is refused as incomplete.
    messages->expect(MessageKind::Warning, "Einzeltag kopieren unvollständig ausgefüllt!");
    form.tagskopieren_start->click();
    form.tk_einzeltag->setChecked(false);
    form.tk_1to2->setChecked(true);
    form.tk_2to1->setChecked(true);
    messages->expect(MessageKind::Warning,
                     "Fehlerhafte Einstellung: ID3v1 zu ID3v2 kopieren + ID3v2 zu ID3v1 kopieren!");
    form.tagskopieren_start->click();
}

TEST_F(TagEditForms, SchemaTestsTheChainOnASampleAndRenamesWithoutReplacing)
{
    TDI_funktion_dateinamentagsbearbeiten form;
    EXPECT_EQ(form.captionText(), "Ändern von Dateinamen / Tags nach definiertem Schema");
    EXPECT_EQ(form.DUE_auswahl->currentText(), "Dateiname");
    EXPECT_FALSE(form.c_immerrueckschreiben->isEnabled());
    // Only a tag target, such as index 2, enables c_immerrueckschreiben. Switching back to the
    // file name unchecks it.
    form.DUE_auswahl->setCurrentIndex(2);
    EXPECT_EQ(form.DUE_auswahl->currentText(), "Tag \"Artist\"");
    EXPECT_TRUE(form.c_immerrueckschreiben->isEnabled());
    form.c_immerrueckschreiben->setChecked(true);
    form.DUE_auswahl->setCurrentIndex(0);
    EXPECT_FALSE(form.c_immerrueckschreiben->isChecked());
    const EditSchema defaults = form.schema();
    EXPECT_EQ(defaults.DUE_1b, "_");
    EXPECT_EQ(defaults.DUE_1c, "-");
    EXPECT_TRUE(defaults.DUE_1d);
    EXPECT_EQ(defaults.DUE_5b, 2);
    EXPECT_EQ(defaults.DUE_13a, 1);
    EXPECT_TRUE(defaults.DUE_7b);

    form.DUE_16->setChecked(true);
    form.DUE_16a->setCurrentIndex(2);
    form.DUE_8->setChecked(true);
    // The test prompt takes a sample name that need not exist; with these settings "01  Intro"
    // becomes "Intro".
    messages
        ->expect(MessageKind::TextPrompt, "Bitte Testdateiname eingeben (muss nicht existieren)",
                 Reply{true, "01  Intro"})
        .expect(MessageKind::Information, "Dateiname ändern von auf:\n\r01  Intro\n\rIntro");
    form.Dateinamenbearbeiten_test->click();

    listed("01 Intro.mp3", {});
    listed("02 Intro.mp3", {});
    listed("03 Outro.mp3", {});
    // The preview lists only 01 and 03. 02 would take "Intro", the name 01 gets.
    messages->expect(MessageKind::Information,
                     "Vorschau für die ersten 10 Dateien:\n\r" + files.filePath("01 Intro.mp3") + " -> "
                         + files.filePath("Intro.mp3") + "\n\r" + files.filePath("03 Outro.mp3") + " -> "
                         + files.filePath("Outro.mp3"));
    expectRun("Wollen die gewählte Funktion jetzt starten?");
    form.Dateinamenbearbeiten_start->click();
    // The second "Intro" finds its name taken and keeps its own.
    EXPECT_EQ(tree(), QStringList({"02 Intro.mp3", "Intro.mp3", "Outro.mp3"}));
    EXPECT_EQ(frame.lines, QStringList({files.filePath("02 Intro.mp3") + " | Fehler beim Umbenennen zu Intro.mp3"}));

    // The run's journal takes the renames back; the refused one never happened.
    const std::optional<JournalRun> run = lastUndoableRun(journalFolder());
    ASSERT_TRUE(run);
    EXPECT_EQ(run->title, "Dateinamen und Tags bearbeiten");
    // Progress reports from the undo are ignored. restored counts the two renames that were
    // journaled.
    const UndoTally undone = undoJournalRun(journalFolder(), run->id, [](const QString&, bool) {});
    EXPECT_EQ(undone.restored, 2);
    EXPECT_EQ(undone.leftAlone, 0);
    EXPECT_EQ(tree(), QStringList({"01 Intro.mp3", "02 Intro.mp3", "03 Outro.mp3"}));
}

TEST_F(TagEditForms, TheThreeFunctionsAreRegisteredForTheWizard)
{
    // Registers every form, so each of the three names can be looked up.
    registerAllForms();
    for (const char* form : {"TDI_funktion_tagsausdateinamen", "TDI_funktion_dateinamentagsbearbeiten",
                             "TDI_funktion_tagskopierenentfernen"})
        EXPECT_TRUE(isFormRegistered(form)) << form;
}

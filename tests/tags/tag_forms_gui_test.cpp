/*
 * Drives the tag forms through their widgets as a user would: the names-from-tags form's defaults,
 * how each field box enables the separator after it and clears the boxes behind an empty one, and
 * the checks that refuse a start. It also covers the two sort forms reading their controls into
 * options, including the target panel and its folder chooser, and a sorting run opened through the
 * main window. Each message a click raises is queued on messages before that click.
 */
#include "app/composition/form_catalog.h"
#include "collection/gui/folder_chooser.h"
#include "functions/tags/gui/dateinamenaustags_form.h"
#include "functions/tags/gui/sort_target_panel.h"
#include "functions/tags/gui/sortierennachdateinamen_form.h"
#include "functions/tags/gui/sortierennachtags_form.h"
#include "session/gui/content_host.h"
#include "shell/gui/main_window.h"
#include "shell/gui/wizard_menu.h"
#include "shell/language_store.h"
#include "tags/tag_run_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {
using TagForms = TagRunTest;

// Joins each separator's text with a '+' when it is enabled, so one list compares both: '-+' is an
// enabled '-', a bare '-' a disabled one.
QStringList separatorStates(const TDI_funktion_dateinamenaustags& form)
{
    QStringList states;
    for (const QLineEdit* separator : form.n_separator)
        states << separator->text() + (separator->isEnabled() ? "+" : "");
    return states;
}
}  // namespace

TEST_F(TagForms, NamesFromTagsStartsWithItsDefaultsAndChainsTheFieldBoxes)
{
    TDI_funktion_dateinamenaustags form;
    EXPECT_TRUE(form.isFunctionCW());
    EXPECT_EQ(form.captionText(), "Ändern von Dateinamen aus den Tags");
    EXPECT_EQ(form.n_wahl[0]->currentText(), "Artist");
    EXPECT_EQ(form.n_wahl[1]->currentText(), "Titel");
    EXPECT_EQ(form.n_wahl[2]->currentIndex(), 0);
    EXPECT_EQ(form.n_wahl[0]->count(), 8);
    // Only the first separator starts enabled, because only the first two fields are chosen; a
    // separator is enabled once the field after it is set.
    EXPECT_EQ(separatorStates(form), QStringList({"-+", "-", "-"}));
    EXPECT_EQ(form.nur_dateinamensrep_zeichen->text(), "~");
    EXPECT_FALSE(form.cbTrennermitLeerzeichen->isChecked());

    form.n_separator[0]->setText("_");
    form.n_wahl[3]->setCurrentIndex(5);  // no third field: the fourth is reset
    EXPECT_EQ(form.n_wahl[3]->currentIndex(), 0);
    form.n_wahl[2]->setCurrentIndex(4);
    EXPECT_EQ(separatorStates(form), QStringList({"_+", "-+", "-"}));
    form.n_wahl[3]->setCurrentIndex(5);
    EXPECT_EQ(separatorStates(form), QStringList({"_+", "-+", "-+"}));
    form.n_wahl[1]->setCurrentIndex(0);  // emptied: every later field goes
    EXPECT_EQ(form.n_wahl[2]->currentIndex(), 0);
    EXPECT_EQ(form.n_wahl[3]->currentIndex(), 0);
    // The typed '_' survives the emptying; only the enabled marks go.
    EXPECT_EQ(separatorStates(form), QStringList({"_", "-", "-"}));
    // options() reads the boxes back, so the emptied second field and the cleared later ones all
    // come out as None.
    EXPECT_EQ(form.options().n_wahl, (std::array{TagField::Artist, TagField::None, TagField::None, TagField::None}));
}

TEST_F(TagForms, NamesFromTagsChecksItsInputsVerbatim)
{
    TDI_funktion_dateinamenaustags form;
    // The file list is still empty, so this first click is refused before any separator is looked
    // at.
    messages->expect(MessageKind::Information, "Es muß mindestens ein zu bearbeitendes Laufwerk angegeben werden!");
    form.dateinamennachtragen_start->click();
    listed("a.mp3", artistTitle("ABBA", "Waterloo"));
    // With Artist and Titel chosen the first separator is needed, so clearing it is refused with a
    // warning.
    form.n_separator[0]->clear();
    messages->expect(MessageKind::Warning, "Einer der benötigten Separatoren wurde nicht angegeben !");
    form.dateinamennachtragen_start->click();
    form.n_separator[0]->setText("-");
    form.cbnurdateinamensrep->setChecked(true);
    form.nur_dateinamensrep_zeichen->clear();
    messages->expect(MessageKind::Warning,
                     "Für die Option \"Nur Dateinamensreparatur\" müssen Sie genau ein Zeichen wählen!");
    form.dateinamennachtragen_start->click();
    // None of the three refused starts renamed the file.
    EXPECT_EQ(tree(), QStringList({"a.mp3"}));
}

TEST_F(TagForms, SortFormsReadTheirControlsAndChooseTheTargetFolder)
{
    TDI_funktion_sortierennachtags tags;
    EXPECT_EQ(tags.captionText(), "Mediendateien nach den Tags sortieren (Verzeichnisse erzeugen)");
    EXPECT_EQ(tags.ID3_sort1->currentText(), "Artist");
    EXPECT_TRUE(tags.ziel->usequell_check->isChecked());
    EXPECT_FALSE(tags.ziel->zielverzeingabe->isEnabled());
    EXPECT_TRUE(tags.ziel->c_einzeldateiennichtsortieren->isChecked());
    // Both sort forms carry a target panel, each under its own object names: 'usequell_check1'
    // here and 'zielverzeingabe_2' in the other form.
    EXPECT_EQ(tags.ziel->usequell_check->objectName(), "usequell_check1");

    QString prompt, start;
    // Replaces the folder dialog with a lambda that records its prompt and start folder and
    // answers with the temporary folder; it is removed again right after the one click that needs
    // it.
    setFolderChooser([&](QWidget*, const QString& text, const QString& folder) {
        prompt = text;
        start = folder;
        return files.path();
    });
    // Clicking the checked source option unchecks it, and that is what enables the target entry.
    tags.ziel->usequell_check->click();
    EXPECT_TRUE(tags.ziel->zielverzeingabe->isEnabled());
    tags.ziel->zielverzeingabe->setText("/nowhere");
    tags.ziel->zielpfadwaehlen->click();
    setFolderChooser({});
    EXPECT_EQ(prompt, "Bitte Verzeichnis wählen");
    EXPECT_EQ(start, "/nowhere");
    tags.ID3_sort2->setCurrentIndex(4);
    tags.ID3_sort2_eb->setChecked(true);
    tags.ziel->c_einzeldateiensortieren->setChecked(true);
    const SortByTagsOptions read = tags.options();
    EXPECT_EQ(read.ID3_sort2.field, TagField::Album);
    EXPECT_TRUE(read.ID3_sort2.firstLetter);
    EXPECT_FALSE(read.target.usequell);
    // The chosen folder is held in canonical form, so the expectation canonicalizes the temporary
    // path as well.
    EXPECT_EQ(read.target.zielverzeichnis, QFileInfo(files.path()).canonicalFilePath());
    EXPECT_TRUE(read.target.einzeldateiensortieren);

    TDI_funktion_sortierennachdateinamen names;
    EXPECT_EQ(names.captionText(), "Mediendateien nach Teilen der Dateinamen sortieren (Verzeichnisse erzeugen)");
    const SortByNamesOptions defaults = names.options();
    // The name-sort form starts with '-' and '_' as its first two separators, the other two empty,
    // and a minimum of '3' kept as text.
    EXPECT_EQ(defaults.trennzeichen, (std::array<QString, 4>{"-", "_", "", ""}));
    EXPECT_EQ(defaults.mindestanzzeichen, "3");
    EXPECT_TRUE(defaults.target.usequell);
    EXPECT_EQ(names.ziel->zielverzeingabe->objectName(), "zielverzeingabe_2");
}

TEST_F(TagForms, AFormReachedThroughTheWizardRunsClosesAndTheWizardShowsTheEnd)
{
    QTemporaryDir config;
    LanguageStore languages{config.filePath("sprache.ini")};
    // Registers the forms so the window can create them by name; the loop checks the three under
    // test are among them.
    registerAllForms();
    for (const char* form :
         {"TDI_funktion_dateinamenaustags", "TDI_funktion_sortierennachtags", "TDI_funktion_sortierennachdateinamen"})
        EXPECT_TRUE(isFormRegistered(form)) << form;
    auto window = std::make_unique<TMainform>(languages);
    window->show();
    ASSERT_TRUE(QTest::qWaitFor([] { return GetCW("TDI_aktionsauswahl") != nullptr; }));  // the start is over
    const QString a = listed("In/a.mp3", artistTitle("ABBA", "Waterloo"));
    const QString b = listed("In/b.mp3", artistTitle("ABBA", "SOS"));
    // Selects the function first, then shows its form, and fetches the instance the window
    // created.
    SetSelectedFunction("TDI_funktion_sortierennachtags");
    ShowCW("TDI_funktion_sortierennachtags");
    auto* form = dynamic_cast<TDI_funktion_sortierennachtags*>(GetCW("TDI_funktion_sortierennachtags"));
    ASSERT_NE(form, nullptr);
    // The form shows what the run will do with the first files before it asks.
    messages->expect(MessageKind::Information,
                     "Vorschau für die ersten 10 Dateien:\n\r" + a + " -> " + files.filePath("In/ABBA/a.mp3") + "\n\r"
                         + b + " -> " + files.filePath("In/ABBA/b.mp3"));
    expectRun("Achtung: Diese Funktion benötigt etwas Zeit, wollen Sie jetzt beginnen ?");
    form->nachalbensortieren_start->click();
    // Both files carry the artist ABBA, so the run moved them into In/ABBA.
    EXPECT_EQ(tree(), QStringList({"In/ABBA/a.mp3", "In/ABBA/b.mp3"}));
    // The form closes at the end; the function chooser takes its place.
    ASSERT_TRUE(QTest::qWaitFor([] { return GetCW("TDI_aktionsauswahl") != nullptr; }));
    auto* menu = dynamic_cast<TDI_Menue*>(GetMenuCW("TDI_Menue"));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([menu] { return menu->states()[3] == 3; }));
    EXPECT_FALSE(IsFunctionActive());
    // Destroys the window inside the test, while the fixture's frame and temporary folder still
    // exist.
    window.reset();
}

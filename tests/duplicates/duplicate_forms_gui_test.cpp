/*
 * Exercises the two duplicate-search forms and their option dialogs in a shell test session. The
 * forms report their function kind and captions, and their start buttons refuse with an empty file
 * list or stop after "No". Option dialogs store their values in session state on apply, and a new
 * dialog reads them back. Both option states are reset at the end so later tests start from
 * defaults.
 */
#include "collection/file_list.h"
#include "functions/duplicates/copy_search.h"
#include "functions/duplicates/gui/aehnliche_form.h"
#include "functions/duplicates/gui/aehnliche_options_dialog.h"
#include "functions/duplicates/gui/kopien_form.h"
#include "functions/duplicates/gui/kopien_options_dialog.h"
#include "functions/duplicates/similar_search.h"
#include "session/session.h"
#include "support/shell_test_fixture.h"
#include "support/test_environment.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>

using DuplicateForms = ShellTest;

TEST_F(DuplicateForms, FormsAreStepThreeAndRefuseToStartWithoutFiles)
{
    TDI_funktion_dpkopien copies;
    TDI_funktion_dpdateiinformationen similar;
    EXPECT_TRUE(copies.isFunctionCW());
    EXPECT_TRUE(similar.isFunctionCW());
    EXPECT_EQ(copies.captionText(), "Suche Kopien gleicher Dateien über Inhaltsvergleich");
    EXPECT_EQ(similar.captionText(), "Suche nach doppelten (auch ähnlichen) Mediendateien über Dateiinformationen");
    // Each click with an empty file list shows this information once, so it is queued twice.
    messages->expect(MessageKind::Information, "Es muß mindestens ein zu bearbeitendes Laufwerk angegeben werden!")
        .expect(MessageKind::Information, "Es muß mindestens ein zu bearbeitendes Laufwerk angegeben werden!");
    copies.dateigroessenvergleichen_start->click();
    similar.doppeltefinden_start->click();

    QTemporaryDir music;
    writeFile(music.filePath("a.mp3"), "a");
    appendToFileList(tables().ar_Dateien, music.filePath("a.mp3"));
    // Answering "No" must leave no function active.
    messages->expect(MessageKind::ConfirmYesNo, "Wollen die gewählte Funktion jetzt starten?", Reply{false, {}});
    similar.doppeltefinden_start->click();
    EXPECT_FALSE(IsFunctionActive());
}

TEST_F(DuplicateForms, OptionDialogsKeepTheirValuesForTheNextSearch)
{
    {
        Tzusatzoptionen_kopienfinden dialog;
        // Defaults are content checking on, complete contents, and the thread count at its
        // maximum.
        EXPECT_TRUE(dialog.c_inhaltpruefen->isChecked());
        EXPECT_TRUE(dialog.c_inhalt_vollst->isChecked());
        EXPECT_EQ(dialog.trThreads->value(), dialog.trThreads->maximum());
        dialog.c_inhalt_ohnetags->setChecked(true);
        dialog.trThreads->setValue(1);
        // The dialog is destroyed at the end of the block, so the checks below show the values
        // survive in the session.
        dialog.apply();
    }
    EXPECT_EQ(session().state<CopySearchOptions>().mode, CopySearchMode::ContentsWithoutTags);
    EXPECT_EQ(session().state<CopySearchOptions>().threads, 1);
    Tzusatzoptionen_kopienfinden again;
    EXPECT_TRUE(again.c_inhalt_ohnetags->isChecked());
    // Turning content checking off gives SizeOnly, although without-tags was chosen before.
    again.c_inhaltpruefen->setChecked(false);
    again.apply();
    EXPECT_EQ(session().state<CopySearchOptions>().mode, CopySearchMode::SizeOnly);

    TZusatzoptionen_doppeltesuchenaehnliche similar;
    EXPECT_EQ(similar.e_proz->value(), 90);
    EXPECT_EQ(similar.e_proz->minimum(), 75);
    EXPECT_EQ(similar.e_mingr->value(), 3);
    EXPECT_TRUE(similar.c_tagsverwenden->isChecked());
    // Switching tag use off shows this warning.
    messages->expect(MessageKind::Warning,
                     "Die Verwendung der Tags, die Sie grade abgeschaltet haben, erhöht erheblich "
                     "die Trefferquote und sollte nur in Sonderfällen abgeschaltet werden!!");
    similar.c_tagsnichtverwenden->click();
    similar.e_proz->setValue(80);
    similar.apply();
    EXPECT_FALSE(session().state<SimilarSearchOptions>().useTags);
    EXPECT_EQ(session().state<SimilarSearchOptions>().percent, 80);
    // Restores both option states to their defaults, because session state would otherwise carry
    // into later tests.
    session().state<SimilarSearchOptions>() = SimilarSearchOptions{};
    session().state<CopySearchOptions>() = CopySearchOptions{};
}

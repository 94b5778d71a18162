/*
 * GUI tests for the content-analysis duplicate search form and its options dialog. The form shows
 * a decoder hint depending on the codec settings, and it refuses to start without files or without
 * a decoder command. Values applied in the options dialog are kept in session state as
 * ContentSearchOptions and appear again in a newly opened dialog.
 */
#include "collection/file_list.h"
#include "functions/duplicates/content_search.h"
#include "functions/duplicates/gui/inhalt_form.h"
#include "functions/duplicates/gui/inhalt_options_dialog.h"
#include "session/session.h"
#include "support/shell_test_fixture.h"
#include "support/test_environment.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>

using ContentForms = ShellTest;

TEST_F(ContentForms, FormShowsTheDecoderHintAndRefusesToStartWithoutFiles)
{
    TDI_funktion_dpinhaltsvergleich form;
    EXPECT_TRUE(form.isFunctionCW());
    EXPECT_EQ(form.captionText(), "Suche nach doppelten Mediendateien über Inhaltsanalyse");
    EXPECT_FALSE(form.labeldecoderhint->isHidden());
    shell().settings.codecs.ExtDecoderVerwenden = true;
    shell().settings.codecs.ExtDecoderCMD = "/usr/bin/ffmpeg -i \"%i\" -f wav \"%o\"";
    // After the settings change, refreshDecoderHint is called so the label reflects an external
    // decoder with a command.
    form.refreshDecoderHint();
    EXPECT_TRUE(form.labeldecoderhint->isHidden());

    // With an empty file list, the start is refused with this notice.
    messages->expect(MessageKind::Information, "Es muß mindestens ein zu bearbeitendes Laufwerk angegeben werden!");
    form.b_inhaltsvergleich_start->click();
    // An external decoder without a command is refused before anything is deleted.
    shell().settings.codecs.ExtDecoderCMD.clear();
    const QString file = data.filePath("a.mp3");
    writeFile(file, "a");
    appendToFileList(tables().ar_Dateien, file);
    // With a file present, the user confirms, and then the check for the missing decoder command
    // warns. The function does not become active.
    messages->expect(MessageKind::ConfirmYesNo, "Wollen die gewählte Funktion jetzt starten?")
        .expect(MessageKind::Warning,
                "Der Decoder wurde nicht richtig konfiguriert, bitte prüfen Sie die Einstellungen");
    form.b_inhaltsvergleich_start->click();
    EXPECT_FALSE(IsFunctionActive());
}

TEST_F(ContentForms, DialogKeepsItsValuesForTheSession)
{
    {
        TZusatzoptionen_doppeltesuchenafp dialog;
        EXPECT_EQ(dialog.windowTitle(), "Einstellungen Inhaltsanalyse");
        EXPECT_TRUE(dialog.c_gespeicherteafpsverwenden->isChecked());
        EXPECT_EQ(dialog.e_proz_audio->value(), 85);
        EXPECT_EQ(dialog.e_proz_image->value(), 95);
        EXPECT_EQ(dialog.e_proz_audio->minimum(), 75);
        // The thread slider starts at its maximum.
        EXPECT_EQ(dialog.trThreads->value(), dialog.trThreads->maximum());
        dialog.c_gespeicherteafpsnichtverwenden->setChecked(true);
        dialog.e_proz_audio->setValue(90);
        dialog.e_proz_image->setValue(80);
        dialog.trThreads->setValue(1);
        // apply() stores the values in session state. Reset then reports that nothing stored can
        // be deleted.
        dialog.apply();
        messages->expect(MessageKind::Information, "Keine Informationen zum Löschen vorhanden!");
        dialog.b_zuruecksetzen->click();
    }
    // The dialog was destroyed at the end of the block, so these values outlive it.
    const ContentSearchOptions& options = session().state<ContentSearchOptions>();
    EXPECT_FALSE(options.useStored);
    EXPECT_EQ(options.percentAudio, 90);
    EXPECT_EQ(options.percentImage, 80);
    EXPECT_EQ(options.threads, 1);
    // A new dialog reads the stored choices back.
    TZusatzoptionen_doppeltesuchenafp again;
    EXPECT_TRUE(again.c_gespeicherteafpsnichtverwenden->isChecked());
    EXPECT_EQ(again.e_proz_audio->value(), 90);
}

/*
 * Drives the TfrmKonfig codec settings dialog. The fixture's show() queues the test's work on a
 * zero timer, so it runs once anzeigen() has opened the dialog. If the work leaves the dialog
 * open, show() clicks Cancel, then returns anzeigen()'s result. storedCodecs() reads the codec
 * settings back from the settings file. The tests cover four things: a preset filling the fields
 * without saving before OK; OK being refused for a missing decoder command or for characters the
 * file cannot store; the decoder test using unsaved field values; and the folder button showing a
 * tip before the folder chooser opens.
 */
#include "collection/gui/folder_chooser.h"
#include "media/codec_presets.h"
#include "session/session.h"
#include "session/startup.h"
#include "shell/gui/konfig_dialog.h"
#include "storage/ini_file.h"
#include "support/shell_test_fixture.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QLineEdit>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTimer>

#include <functional>

namespace {
const QString presetMessage =
    "Aufruf für Decoder/Encoder wurde eingefügt. Nach der Installation des externen Decoders sollten Sie die "
    "Konfiguration über das \"Testen\" Button überprüfen.";

struct KonfigDialog : ShellTest {
    // Shows the dialog with anzeigen() and does `work` in it while it is open.
    bool show(const std::function<void(TfrmKonfig&)>& work)
    {
        // The dialog is local, and the timer lambda captures it by reference.
        TfrmKonfig dialog;
        // The dialog is the timer's context object, so the call is dropped if the dialog is gone
        // before the timer fires.
        QTimer::singleShot(0, &dialog, [&] {
            work(dialog);
            // Cancel is clicked only when the work did not close the dialog, so anzeigen always
            // returns instead of waiting.
            if (dialog.isVisible())
                dialog.btnAbbrechen->click();
        });
        // True after an accepted OK, false after Cancel, including a refused OK followed by the
        // fallback Cancel.
        return dialog.anzeigen();
    }
    CodecSettings storedCodecs() const
    {
        IniFile ini(settingsFilePath());
        EXPECT_TRUE(ini.load());
        CodecSettings stored;
        // Loaded from the file, not from the session, so this shows what was persisted.
        loadCodecSettings(ini, stored);
        return stored;
    }
};
}  // namespace

TEST_F(KonfigDialog, OnePresetFillsTheFieldsAndOkStoresThem)
{
    CodecSettings expected;
    // The expected values come from the same preset functions the dialog uses.
    applyFfmpegDecoderPreset(expected, systemFfmpeg());
    applyFfmpegEncoderPreset(expected, systemFfmpeg());
    // The encoder command is trimmed to match the value OK stores.
    expected.ExtEncoderCMD = expected.ExtEncoderCMD.trimmed();
    messages->expect(MessageKind::Information, presetMessage);
    EXPECT_TRUE(show([&](TfrmKonfig& d) {
        EXPECT_EQ(d.pages->currentIndex(), 0);
        EXPECT_EQ(d.encoderPages->currentIndex(), 0);
        // Exactly one preset button must exist, matched by object name prefix.
        EXPECT_EQ(d.findChildren<QPushButton*>(QRegularExpression("^btnVoreinstellung")).size(), 1);
        EXPECT_TRUE(d.btnVoreinstellung2->isVisible());
        EXPECT_EQ(d.btnVoreinstellung2->text(), "Veltrasond Voreinstellungen anwenden");
        EXPECT_TRUE(d.pnlffmpeg->isVisible());
        EXPECT_TRUE(d.rgDefaultDecoder->isChecked());
        d.btnVoreinstellung2->click();
        // Right after the preset click the session still holds default codecs; only OK copies the
        // fields.
        EXPECT_EQ(shell().settings.codecs, CodecSettings{}) << "a preset only fills the fields";
        EXPECT_TRUE(d.rgExtDecoder->isChecked());
        EXPECT_TRUE(d.rgExtDecoderPipeMode->isChecked());
        EXPECT_EQ(d.encoderField("EdtCrosscodingScaleParams")->text(), expected.ExtEncoderAuswahlScale);
        EXPECT_FALSE(d.cbEndgueltigLoeschen->isChecked());
        // Checking the box shows that OK also stores settings outside the codec group.
        d.cbEndgueltigLoeschen->setChecked(true);
        d.btnOk->click();
    }));
    EXPECT_TRUE(shell().settings.endgueltigloeschen);
    EXPECT_EQ(shell().settings.codecs, expected);
    EXPECT_EQ(storedCodecs(), expected);
    // As the file keeps them: '"' as '#', '=' of the scale values as '$'.
    IniFile ini(settingsFilePath());
    ASSERT_TRUE(ini.load());
    // The quotes around the ffmpeg path are stored as '#'.
    EXPECT_EQ(ini.readString("ENCODER", "ExtEncoderCMD", {}), "#" + systemFfmpeg() + "#");
    // "scale=800:600;" is stored with '$' in place of '='.
    EXPECT_TRUE(ini.readString("ENCODER", "ExtEncoderAuswahlScale", {}).startsWith("scale$800:600;"));
    EXPECT_EQ(ini.readString("DECODER", "ExtDecoderPipeoutParam", {}), "pipe:1");
    EXPECT_TRUE(ini.readBool("KONFIG", "EndgueltigLoeschen", false));
}

TEST_F(KonfigDialog, OkWithoutDecoderCommandOrWithAnUnstorableCharacterTakesNothing)
{
    // A known value, so the unchanged "before" proves the typed "flac" was not taken.
    shell().settings.codecs.ExtEncoderFormats = "mp3;ogg";
    const CodecSettings before = shell().settings.codecs;
    // An external decoder without a command is refused with this notice.
    messages->expect(MessageKind::Information, "Kein externer Decoder konfiguriert");
    EXPECT_FALSE(show([](TfrmKonfig& d) {
        d.encoderField("edtCrosscodingOutputFormats")->setText("flac");
        d.rgExtDecoder->setChecked(true);
        d.btnOk->click();
    }));
    EXPECT_EQ(shell().settings.codecs, before);

    // Both offending fields are named: '#' in the free parameters, '$' in the scale values.
    messages->expect(MessageKind::Warning,
                     "Diese Einstellungen enthalten ein Zeichen, das die Einstellungsdatei nicht speichern kann "
                     "(\"#\", bei der Skalierung \"$\"):\n\rExtEncoderParamFrei, ExtEncoderAuswahlScale");
    EXPECT_FALSE(show([](TfrmKonfig& d) {
        d.encoderField("EdtCrosscodingFrei")->setText("-metadata track=#1");
        d.encoderField("EdtCrosscodingScaleParams")->setText("scale=$W:600");
        d.btnOk->click();
        EXPECT_TRUE(d.isVisible()) << "the dialog stays open for a correction";
    }));
    EXPECT_EQ(shell().settings.codecs, before);
}

TEST_F(KonfigDialog, TheTestUsesTheUnsavedFieldsAndCancelKeepsTheSettings)
{
    QTemporaryDir dir;
    const QString decoder = dir.filePath("decoder");
    // A decoder script that writes "RIFF" into its second argument, the output file; the test
    // expects the read error after running it.
    writeExecutable(decoder, "#!/bin/sh\nprintf 'RIFF' > \"$2\"\n");
    // Two test clicks: the first asks for a file and stops at the missing decoder, the second asks
    // again and reports the unreadable output.
    messages
        ->expect(MessageKind::Information,
                 "Bitte wählen Sie eine Mediendatei eines beliebigen Formates um den Decoder zu testen")
        .expect(MessageKind::Information, "Kein externer Decoder konfiguriert")
        .expect(MessageKind::Information,
                "Bitte wählen Sie eine Mediendatei eines beliebigen Formates um den Decoder zu testen")
        .expect(MessageKind::Error, "Die Deocoder Ausgabedatei konnte nicht gelesen werden");
    int picked = 0;
    EXPECT_FALSE(show([&](TfrmKonfig& d) {
        // Replaces the file dialog; picked counts how often a file was requested.
        d.chooseMediaFile = [&] {
            ++picked;
            return dir.filePath("song.mp3");
        };
        d.btnTesten->click();
        // %i and %o are the decoder's input and output placeholders; the command sits only in the
        // unsaved field.
        d.edtExtDecoderCmd->setText("\"" + decoder + "\" \"%i\" \"%o\"");
        d.rgExtDecoderFileMode->setChecked(true);
        d.btnTesten->click();
    }));
    // A single pick shows the first click stopped before asking for a file.
    EXPECT_EQ(picked, 1);
    EXPECT_EQ(shell().settings.codecs, CodecSettings{});
}

TEST_F(KonfigDialog, TheWorkingFolderIsChosenAfterTheTip)
{
    QTemporaryDir dir;
    // The folder chooser is replaced; its prompt and start folder must match, the start folder
    // being the configured ExtDecoderTempDir.
    setFolderChooser([&](QWidget*, const QString& prompt, const QString& start) {
        EXPECT_EQ(prompt, "Bitte Verzeichnis wählen");
        EXPECT_EQ(start, "/alt/");
        return dir.path();
    });
    shell().settings.codecs.ExtDecoderTempDir = "/alt/";
    messages->expect(MessageKind::Information,
                     "Tuning Tipp: Legen Sie diesen Pfad auf ein möglichst schnelles lokales Laufwerk damit die "
                     "Verarbeitung nicht durch langsame Festplattenzugriffe für temporäre Decoderdaten ausgebremst "
                     "wird. Derzeit konfiguriert ist /alt/");
    EXPECT_TRUE(show([](TfrmKonfig& d) {
        // Read-only, so only the folder button can change the path.
        EXPECT_TRUE(d.edtextDecoderTempDir->isReadOnly());
        d.btnVerz->click();
        d.btnOk->click();
    }));
    // Restores the default chooser for later tests.
    setFolderChooser({});
    // The chosen folder is stored as its canonical path with a trailing "/".
    EXPECT_EQ(shell().settings.codecs.ExtDecoderTempDir, QFileInfo(dir.path()).canonicalFilePath() + "/");
}

/*
 * GUI tests for the crosscoding form. The fixture sets the codec settings to an ffmpeg preset
 * whose encoder is a shell script in a temporary folder. This happens before any form is built,
 * and each test rewrites that script to choose how the encoder behaves. The tests check the
 * choices the form reads from the settings, how the check boxes enable their fields, the warning
 * when no encoder exists, a full start over the file list, and the encoder help viewer with its
 * failure message.
 */
#include "collection/file_list.h"
#include "exec/gui/text_editor.h"
#include "functions/conversion/encoder_choices.h"
#include "functions/conversion/gui/crosscoding_form.h"
#include "media/codec_presets.h"
#include "session/session.h"
#include "support/shell_test_fixture.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {
struct CrosscodingForm : ShellTest {
    QTemporaryDir dir;
    // Members are initialised in declaration order, so dir exists before its path is taken here.
    QString encoder = dir.filePath("encoder");

    void SetUp() override
    {
        ShellTest::SetUp();
        // The form reads its choices when it is built, so the preset must be in place before any
        // test constructs one.
        applyFfmpegEncoderPreset(shell().settings.codecs, encoder);
    }
    // The encoder's script: "$1" is the first argument after the program.
    void encoderDoes(const QByteArray& script) { writeExecutable(encoder, "#!/bin/sh\n" + script + "\n"); }
};
}  // namespace

TEST_F(CrosscodingForm, ChoicesComeFromTheSettingsAndEachFieldFollowsItsCheckBox)
{
    TDI_funktion_crosscoding form;
    EXPECT_TRUE(form.isFunctionCW());
    EXPECT_EQ(form.captionText(), "Dateien umwandeln / Formatkonvertierung");
    EXPECT_EQ(form.edOutputformat->currentText(), "mp3");
    // The test expects the preset to supply 11 output formats.
    EXPECT_EQ(form.edOutputformat->count(), 11);
    EXPECT_EQ(form.edBitrate->currentText(), "256k");
    EXPECT_EQ(form.edSamplingrate->currentText(), "44100");
    EXPECT_EQ(form.edChannels->currentText(), "2");
    EXPECT_EQ(form.edFrames->currentText(), "25");
    EXPECT_EQ(form.edResolution->currentText(), "scale=800:600");
    EXPECT_EQ(form.edOffset->text(), "00:00:00.00");
    EXPECT_EQ(form.edLimit->text(), "00:00:00.00");
    EXPECT_TRUE(form.cbDestpath->isChecked());
    EXPECT_FALSE(form.edDestpath->isEnabled());
    EXPECT_FALSE(form.btndestpfadwaehlen->isEnabled());

    // Each check box is paired with the field it controls. Only cbBitrate starts checked.
    const std::pair<QCheckBox*, QWidget*> pairs[] = {
        {form.cbBitrate, form.edBitrate},       {form.cbSamplingrate, form.edSamplingrate},
        {form.cbChannels, form.edChannels},     {form.cbFrames, form.edFrames},
        {form.cbResolution, form.edResolution}, {form.cbOffset, form.edOffset},
        {form.cbLimit, form.edLimit},           {form.cbUserParameter, form.edUserParameter}};
    for (const auto& [box, field] : pairs) {
        SCOPED_TRACE(box->objectName().toStdString());
        // The comparison is true only for the bitrate row, so every other box must start
        // unchecked.
        EXPECT_EQ(box->isChecked(), box == form.cbBitrate);
        EXPECT_EQ(field->isEnabled(), box->isChecked());
        // After one click per row, bitrate is off and every other field is on. The options checked
        // below reflect that state.
        box->click();
        EXPECT_EQ(field->isEnabled(), box->isChecked());
    }
    // cbDestpath starts checked, which means writing next to the source. Unchecking it enables the
    // folder field and its button, and options() then reports nextToSource as false.
    form.cbDestpath->click();
    EXPECT_TRUE(form.edDestpath->isEnabled());
    EXPECT_TRUE(form.btndestpfadwaehlen->isEnabled());

    form.edDestpath->setText("/ziel");
    form.edUserParameter->setText("-vn");
    const ConversionOptions o = form.options();
    EXPECT_FALSE(o.nextToSource);
    EXPECT_EQ(o.destpath, "/ziel");
    EXPECT_FALSE(o.bitrate.on);
    EXPECT_TRUE(o.samplingrate.on);
    EXPECT_EQ(o.samplingrate.value, "44100");
    EXPECT_EQ(o.userParameter.value, "-vn");
}

TEST_F(CrosscodingForm, WithoutEncoderTheFormWarnsWhenItOpens)
{
    shell().settings.codecs = CodecSettings{};
    // The expectation is registered before construction because the warning comes from opening the
    // form. processEvents lets it run if it was posted through the event loop.
    messages->expect(MessageKind::Warning, noEncoderText());
    TDI_funktion_crosscoding form;
    QCoreApplication::processEvents();
    EXPECT_EQ(form.edOutputformat->count(), 0);
}

TEST_F(CrosscodingForm, TheStartConvertsTheFileList)
{
    // The script walks to its last argument and writes "converted" there. The space in the source
    // name checks that the path reaches the encoder as a single argument.
    encoderDoes("for last; do :; done\nprintf converted > \"$last\"");
    const QString source = dir.filePath("a b.flac");
    writeFile(source, "source");
    appendToFileList(tables().ar_Dateien, source);
    TDI_funktion_crosscoding form;
    // Expectations are consumed in order: first the start confirmation, then the completion
    // notice.
    messages->expect(MessageKind::ConfirmYesNo, "Wollen die gewählte Funktion jetzt starten?")
        .expect(MessageKind::Information, "Fertig!");
    form.b_crosscoding_start->click();
    // Polls for up to 30 s until neither the function nor the run is still active.
    EXPECT_TRUE(QTest::qWaitFor([] { return !IsFunctionActive() && !mca_runactive(); }, 30000));
    // The output lands beside the source with the mp3 extension, and the source keeps its content.
    EXPECT_EQ(readFile(dir.filePath("a b.mp3")), "converted");
    EXPECT_EQ(readFile(source), "source");
}

TEST_F(CrosscodingForm, TheEncoderHelpIsShownInTheViewerAndItsFailureExplained)
{
    // Only the arguments "-h full" print the help and succeed. Anything else writes "kaputt" to
    // stderr and exits 1.
    encoderDoes("[ \"$1 $2\" = '-h full' ] && echo 'Hilfe des Encoders' && exit 0\necho kaputt >&2\nexit 1");
    TDI_funktion_crosscoding form;
    QString shown;
    QTimer closer;
    // The viewer is modal, so click() blocks. The timer fires inside the modal loop, copies the
    // shown text and rejects the dialog so that click() returns.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* viewer = qobject_cast<TTextEditor*>(QApplication::activeModalWidget())) {
            shown = viewer->editor()->toPlainText();
            EXPECT_TRUE(viewer->fileName().endsWith("/helpfile.txt"));
            viewer->reject();
        }
    });
    closer.start(10);
    form.btnEncoderHelp->click();
    closer.stop();
    EXPECT_EQ(shown.trimmed(), "Hilfe des Encoders");

    // A different help argument sends the script down its failing branch. The warning must then
    // carry both the stderr text and the exit code.
    shell().settings.codecs.ExtEncoderHelp = "--hilfe";
    messages->expect(MessageKind::Warning,
                     "Die Hilfe des Encoders konnte nicht abgerufen werden:\n\rkaputt\nprocess exit code 1");
    form.btnEncoderHelp->click();
}

/*
 * Settings dialog for the external decoder and encoder, with two tab pages and an information
 * panel with a preset button. textFields_ pairs CodecSettings string members with their line
 * edits. This lets values() and setValues() copy every text field in one loop, while the two radio
 * choices and the delete checkbox are handled on their own. anzeigen loads the shared settings
 * into the widgets and runs the dialog modally. Only on acceptance does it store the edited values
 * and save the program settings. btnOkClick checks the entries before it accepts.
 */
#include "shell/gui/konfig_dialog.h"

#include "collection/gui/folder_chooser.h"
#include "exec/shell_open.h"
#include "media/codec_presets.h"
#include "media/decoder_check.h"
#include "platform/notifier.h"
#include "session/gui/form_hook.h"
#include "session/gui/named_widget.h"
#include "session/session.h"
#include "session/startup.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// Shown as a clickable label on the information panel and opened with the default application.
const QString ffmpegDownload = QStringLiteral("https://ffmpeg.org/download.html");

QLabel* wrapped(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

// The encoder keys on the inner pages: a caption, then one field (the option text) or two (the
// option text and its values).
struct EncoderRow {
    const char* caption;
    const char* field;
    // Member pointers let one loop read and write any string setting without naming it.
    QString CodecSettings::*member;
    const char* valuesField;
    QString CodecSettings::*values;
};
struct EncoderPage {
    const char* caption;
    std::vector<EncoderRow> rows;
};
// Built once on first call and kept for the program's life. The captions are marked with
// QT_TRANSLATE_NOOP in the TfrmKonfig context, so tr() in this class finds their translations
// later.
const std::vector<EncoderPage>& encoderPageRows()
{
    using S = CodecSettings;
    static const std::vector<EncoderPage> pages = {
        {QT_TRANSLATE_NOOP("TfrmKonfig", "Allgemein"),
         {{QT_TRANSLATE_NOOP("TfrmKonfig", "Aufruf"), "edtCrosscodingCmd", &S::ExtEncoderCMD, nullptr, nullptr},
          {QT_TRANSLATE_NOOP("TfrmKonfig", "Freiparameter"), "EdtCrosscodingFrei", &S::ExtEncoderParamFrei, nullptr,
           nullptr},
          {QT_TRANSLATE_NOOP("TfrmKonfig", "Eingabedatei"), "EdtCrosscodingInput", &S::ExtEncoderParamIn, nullptr,
           nullptr},
          {QT_TRANSLATE_NOOP("TfrmKonfig", "Ausgabedatei"), "edtCrosscodingOutput", &S::ExtEncoderParamOut, nullptr,
           nullptr},
          {QT_TRANSLATE_NOOP("TfrmKonfig", "Ausgabeformate"), "edtCrosscodingOutputFormats", &S::ExtEncoderFormats,
           nullptr, nullptr},
          {QT_TRANSLATE_NOOP("TfrmKonfig", "Hilfe"), "EdtCrosscodingEncoderHelp", &S::ExtEncoderHelp, nullptr, nullptr},
          {QT_TRANSLATE_NOOP("TfrmKonfig", "Startpunkt"), "EdtCrosscodingOffset", &S::ExtEncoderParamOffset,
           "EdtCrosscodingOffsetParams", &S::ExtEncoderAuswahlOffset},
          {QT_TRANSLATE_NOOP("TfrmKonfig", "Endpunkt"), "EdtCrosscodingLimit", &S::ExtEncoderParamLimit,
           "EdtCrosscodingLimitParams", &S::ExtEncoderAuswahlLimit}}},
        {QT_TRANSLATE_NOOP("TfrmKonfig", "Audio"),
         {{QT_TRANSLATE_NOOP("TfrmKonfig", "Samplingrate"), "EdtCrosscodingSamplingrate",
           &S::ExtEncoderParamSamplingrate, "EdtCrosscodingSamplingrateParams", &S::ExtEncoderAuswahlSamplingrate},
          {QT_TRANSLATE_NOOP("TfrmKonfig", "Kanäle"), "EdtCrosscodingChannels", &S::ExtEncoderParamChannels,
           "EdtCrosscodingChannelsParam", &S::ExtEncoderAuswahlChannels},
          {QT_TRANSLATE_NOOP("TfrmKonfig", "Bitrate"), "EdtCrosscodingBitrate", &S::ExtEncoderParamBitrate,
           "EdtCrosscodingBitrateParams", &S::ExtEncoderAuswahlBitrate}}},
        {QT_TRANSLATE_NOOP("TfrmKonfig", "Video"),
         {{QT_TRANSLATE_NOOP("TfrmKonfig", "Framerate"), "EdtCrosscodingFrameRate", &S::ExtEncoderParamFramerate,
           "EdtCrosscodingFrameRateParams", &S::ExtEncoderAuswahlFramerate},
          {QT_TRANSLATE_NOOP("TfrmKonfig", "Skalierung"), "EdtCrosscodingScale", &S::ExtEncoderParamScale,
           "EdtCrosscodingScaleParams", &S::ExtEncoderAuswahlScale}}},
    };
    return pages;
}
}  // namespace

TfrmKonfig::TfrmKonfig(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmKonfig"));
    setWindowTitle(tr("Einstellungen"));
    // The test button asks through this member for the file to decode; an empty string means no
    // file was chosen.
    chooseMediaFile = [this] {
        return QFileDialog::getOpenFileName(this, QString(), QString(), tr("Audio-/Video dateien (*)"));
    };
    pages = new QTabWidget(this);
    // The page builders create the edits, so the decoder fields can only be registered in
    // textFields_ after buildDecoderPage has run; the encoder page registers its own fields while
    // it is built.
    pages->addTab(buildDecoderPage(), tr("Akustischer Fingerabdruck"));
    pages->addTab(buildEncoderPage(), tr("Formatumwandlung"));
    textFields_.emplace_back(&CodecSettings::ExtDecoderCMD, edtExtDecoderCmd);
    textFields_.emplace_back(&CodecSettings::ExtDecoderPipeoutParam, edtExtDecoderPipeParam);
    textFields_.emplace_back(&CodecSettings::ExtDecoderTempDir, edtextDecoderTempDir);
    // Created by object name, so other code can find the buttons through that name.
    btnOk = namedWidget<QPushButton>(QStringLiteral("btnOk"), this, tr("Ok"));
    btnAbbrechen = namedWidget<QPushButton>(QStringLiteral("btnAbbrechen"), this, tr("Abbrechen"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnAbbrechen);
    auto* row = new QHBoxLayout;
    row->addWidget(pages, 1);
    row->addWidget(buildInformationPanel());
    cbEndgueltigLoeschen = namedWidget<QCheckBox>(QStringLiteral("cbEndgueltigLoeschen"), this,
                                                  tr("Dateien endgültig löschen statt in den Papierkorb"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row, 1);
    layout->addWidget(cbEndgueltigLoeschen);
    layout->addLayout(buttons);

    // The default size gives the command-line fields enough width.
    resize(900, 500);  // room for the long command lines

    // These connections come after the builders, because btnTesten, btnVerz and btnVoreinstellung2
    // only exist once their pages are built.
    connect(btnOk, &QPushButton::clicked, this, &TfrmKonfig::btnOkClick);
    connect(btnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnTesten, &QPushButton::clicked, this, &TfrmKonfig::btnTestenClick);
    connect(btnVerz, &QPushButton::clicked, this, &TfrmKonfig::btnVerzClick);
    connect(btnVoreinstellung2, &QPushButton::clicked, this, &TfrmKonfig::btnVoreinstellung2Click);
    TFormHook::hook(this);
}

QWidget* TfrmKonfig::buildDecoderPage()
{
    auto* page = new QWidget(this);
    rgDefaultDecoder = namedWidget<QRadioButton>(QStringLiteral("rgDefaultDecoder"), page,
                                                 tr("Standard Decoder des Betriebssystems verwenden"));
    rgExtDecoder = namedWidget<QRadioButton>(QStringLiteral("rgExtDecoder"), page, tr("Externen Decoder verwenden"));
    // Two separate button groups keep the decoder choice and the storage-mode choice independent,
    // each exclusive within itself.
    auto* decoderChoice = new QButtonGroup(page);
    decoderChoice->addButton(rgDefaultDecoder);
    decoderChoice->addButton(rgExtDecoder);

    auto* external = new QGroupBox(tr("Einstellungen für externer Decoder"), page);
    edtExtDecoderCmd = namedWidget<QLineEdit>(QStringLiteral("edtExtDecoderCmd"), external);
    btnTesten = namedWidget<QPushButton>(QStringLiteral("btnTesten"), external, tr("Einstellungen testen"));
    auto* externalLayout = new QVBoxLayout(external);
    externalLayout->addWidget(
        wrapped(tr("Decoderaufruf, verwenden Sie folgende Platzhalter: %i=Eingabedatei %o=Ausgabedatei"), external));
    auto* commandRow = new QHBoxLayout;
    commandRow->addWidget(edtExtDecoderCmd, 1);
    commandRow->addWidget(btnTesten);
    externalLayout->addLayout(commandRow);

    auto* performance = new QGroupBox(tr("Performance- und Speichereinstellung"), page);
    rgExtDecoderPipeMode = namedWidget<QRadioButton>(QStringLiteral("rgExtDecoderPipeMode"), performance,
                                                     tr("Hohe Performance, Decoderdaten im Speicher ablegen"));
    rgExtDecoderFileMode =
        namedWidget<QRadioButton>(QStringLiteral("rgExtDecoderFileMode"), performance,
                                  tr("Niedrige Performance, Decoderdaten auf der Festplatte ablegen"));
    auto* modeChoice = new QButtonGroup(performance);
    modeChoice->addButton(rgExtDecoderPipeMode);
    modeChoice->addButton(rgExtDecoderFileMode);
    edtExtDecoderPipeParam = namedWidget<QLineEdit>(QStringLiteral("edtExtDecoderPipeParam"), performance);
    edtextDecoderTempDir = namedWidget<QLineEdit>(QStringLiteral("edtextDecoderTempDir"), performance);
    // Read-only, so the folder changes only through btnVerz, which also adds the trailing slash.
    edtextDecoderTempDir->setReadOnly(true);
    btnVerz = namedWidget<QPushButton>(QStringLiteral("btnVerz"), performance, tr("Arbeitsverzeichnis"));
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(edtextDecoderTempDir, 1);
    folderRow->addWidget(btnVerz);
    auto* performanceLayout = new QVBoxLayout(performance);
    performanceLayout->addWidget(rgExtDecoderPipeMode);
    performanceLayout->addWidget(edtExtDecoderPipeParam);
    performanceLayout->addWidget(rgExtDecoderFileMode);
    performanceLayout->addLayout(folderRow);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(
        wrapped(tr("Der Decoder wird zum Zugriff auf die Audiodaten der verschiedenen Dateiformat benötigt.  Sie "
                   "können hier optional einen externen Decoder konfigurieren der es Ihnen ermöglicht weitere "
                   "Formate zu verarbeiten die mit Windows normalerweise nicht lesen kann."),
                page));
    layout->addWidget(rgDefaultDecoder);
    layout->addWidget(wrapped(
        tr("Es werden keine weiteren Einstellungen benötigt, installierte ACM Decoder werden verwendet."), page));
    layout->addWidget(rgExtDecoder);
    layout->addWidget(external);
    layout->addWidget(performance);
    layout->addStretch();
    return page;
}

QWidget* TfrmKonfig::buildEncoderPage()
{
    // Kept as a member so anzeigen can turn it back to its first tab.
    encoderPages = new QTabWidget(this);
    for (const EncoderPage& page : encoderPageRows()) {
        auto* widget = new QWidget(encoderPages);
        auto* form = new QFormLayout(widget);
        for (const EncoderRow& row : page.rows) {
            auto* fields = new QHBoxLayout;
            // Each row offers its option field and its values field; a null name means the row has
            // no such field and it is skipped.
            for (const auto& [name, member] :
                 {std::pair{row.field, row.member}, std::pair{row.valuesField, row.values}}) {
                if (name == nullptr)
                    continue;
                auto* edit = namedWidget<QLineEdit>(QString::fromLatin1(name), widget);
                // The values field gets three parts of the width to one for the option field: on
                // the "Startpunkt" row EdtCrosscodingOffsetParams is three times as wide as
                // EdtCrosscodingOffset.
                fields->addWidget(edit, member == row.values ? 3 : 1);
                // Once registered, the edit is read and filled by values() and setValues() with no
                // further code.
                textFields_.emplace_back(member, edit);
            }
            // tr() looks the caption up in this class's context, which matches the
            // QT_TRANSLATE_NOOP marks in the table.
            form->addRow(tr(row.caption), fields);
        }
        encoderPages->addTab(widget, tr(page.caption));
    }
    return encoderPages;
}

QWidget* TfrmKonfig::buildInformationPanel()
{
    auto* panel = new QWidget(this);
    // The fixed width keeps the side panel steady while the tab pages take the rest of the row.
    panel->setFixedWidth(280);
    // One preset: the programs are wherever the system installed them, there is no 32 or 64 bit choice.
    btnVoreinstellung2 = namedWidget<QPushButton>(QStringLiteral("btnVoreinstellung2"), panel,
                                                  tr("Veltrasond Voreinstellungen anwenden"));
    // Its visibility is set on each anzeigen call and depends on the shell's isUWP flag.
    pnlffmpeg = namedWidget<QGroupBox>(QStringLiteral("pnlffmpeg"), panel);
    auto* url = namedWidget<QLabel>(QStringLiteral("lblffmpegUrl"), pnlffmpeg,
                                    QStringLiteral("<a href=\"%1\">%1</a>").arg(ffmpegDownload));
    url->setTextInteractionFlags(Qt::TextBrowserInteraction);
    connect(url, &QLabel::linkActivated, this, [](const QString& address) { OpenWithDefaultApp(address); });
    auto* ffmpegLayout = new QVBoxLayout(pnlffmpeg);
    ffmpegLayout->addWidget(
        wrapped(tr("Ein möglicher externer Decoder ist FFmpeg (ebenfalls kostenlos). Dieser ermöglicht es RADA "
                   "basierende Funktionen wie die Duplikatsuche mit nahezu jedem beliebigen Audio- und Videoformat "
                   "zu verwenden. "),
                pnlffmpeg));
    ffmpegLayout->addWidget(new QLabel(tr("FFmpeg Download"), pnlffmpeg));
    ffmpegLayout->addWidget(url);

    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(wrapped(tr("Klicken Sie auf das Konfigurationsbutton für den Encoder, alle nötigen "
                                 "Einstellungen werden damit automatisch eingetragen."),
                              panel));
    layout->addWidget(btnVoreinstellung2);
    layout->addWidget(wrapped(tr("Tuning Tipp: Verwenden Sie die 64 Bit Version dieser Anwendung und des "
                                 "Decoders sowie von Veltrasond."),
                              panel));
    layout->addWidget(pnlffmpeg);
    layout->addStretch();
    return panel;
}

// The name is the object name given by the table, such as "EdtCrosscodingOffset"; findChild
// returns null when no edit has that name.
QLineEdit* TfrmKonfig::encoderField(const QString& name) const { return findChild<QLineEdit*>(name); }

CodecSettings TfrmKonfig::values() const
{
    // Members that no text field or radio button covers keep CodecSettings' default values.
    CodecSettings settings;
    settings.ExtDecoderVerwenden = rgExtDecoder->isChecked();
    settings.ExtDecoderPipeModus = rgExtDecoderPipeMode->isChecked();
    for (const auto& [member, edit] : textFields_)
        settings.*member = edit->text().trimmed();
    return settings;
}

void TfrmKonfig::setValues(const CodecSettings& settings)
{
    (settings.ExtDecoderVerwenden ? rgExtDecoder : rgDefaultDecoder)->setChecked(true);
    (settings.ExtDecoderPipeModus ? rgExtDecoderPipeMode : rgExtDecoderFileMode)->setChecked(true);
    for (const auto& [member, edit] : textFields_)
        edit->setText((settings.*member).trimmed());
}

bool TfrmKonfig::anzeigen()
{
    // Each showing starts on the first tab of both tab widgets, whichever tabs were open last
    // time.
    pages->setCurrentIndex(0);
    encoderPages->setCurrentIndex(0);
    pnlffmpeg->setVisible(!shell().isUWP);
    setValues(shell().settings.codecs);
    cbEndgueltigLoeschen->setChecked(shell().settings.endgueltigloeschen);
    // Cancel, closing the window or the reject from btnOkClick all return false and leave the
    // shared settings untouched.
    if (exec() != QDialog::Accepted)
        return false;
    // Both values are stored before saving, so the single save writes the codec settings and the
    // delete choice together.
    shell().settings.codecs = values();
    shell().settings.endgueltigloeschen = cbEndgueltigLoeschen->isChecked();
    saveProgramSettings();
    return true;
}

void TfrmKonfig::btnOkClick()
{
    // An external decoder without a command is not accepted: the dialog is rejected and all edits
    // of this showing are dropped.
    if (rgExtDecoder->isChecked() && edtExtDecoderCmd->text().trimmed().isEmpty()) {
        showInformation(noDecoderText());
        reject();
        return;
    }
    // unstorableCodecKeys gets the current field contents and lists the keys whose text the
    // settings file cannot hold.
    const QStringList unstorable = unstorableCodecKeys(values());
    if (!unstorable.isEmpty()) {
        showWarning(tr("Diese Einstellungen enthalten ein Zeichen, das die Einstellungsdatei nicht "
                       "speichern kann (\"#\", bei der Skalierung \"$\"):\n\r")
                    + unstorable.join(QStringLiteral(", ")));
        // The dialog stays open, neither accepted nor rejected, so the listed fields can be
        // corrected.
        return;
    }
    accept();
}

void TfrmKonfig::btnTestenClick()
{
    // This prompt is shown first, so it appears even when the missing command then stops the test.
    showInformation(tr("Bitte wählen Sie eine Mediendatei eines beliebigen Formates um den Decoder zu testen"));
    if (edtExtDecoderCmd->text().trimmed().isEmpty()) {
        showInformation(noDecoderText());
        return;
    }
    const QString file = chooseMediaFile();
    // An empty result means the file dialog was cancelled, and nothing is tested.
    if (file.isEmpty())
        return;
    // testDecoder runs synchronously; the wait cursor covers it and is restored before any message
    // box appears.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The test uses the unsaved field contents, so edits can be checked before they are accepted.
    const DecoderTestResult result = testDecoder(values(), file);
    QApplication::restoreOverrideCursor();
    for (const Message& message : result.messages)
        notifier().show(message);
}

void TfrmKonfig::btnVerzClick()
{
    const QString current = edtextDecoderTempDir->text();
    showInformation(tr("Tuning Tipp: Legen Sie diesen Pfad auf ein möglichst schnelles lokales Laufwerk damit die "
                       "Verarbeitung nicht durch langsame Festplattenzugriffe für temporäre Decoderdaten ausgebremst "
                       "wird. Derzeit konfiguriert ist %1")
                        .arg(current));
    // The dialog opens at the current folder; an empty result means it was cancelled and the field
    // stays as it was.
    const QString folder = chooseFolder(this, tr("Bitte Verzeichnis wählen"), current);
    if (!folder.isEmpty())
        edtextDecoderTempDir->setText(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
}

void TfrmKonfig::btnVoreinstellung2Click()
{
    // Starting from the current fields keeps any edits the presets do not overwrite.
    CodecSettings settings = values();
    const QString ffmpeg = systemFfmpeg();
    // Both presets get the same program path, which systemFfmpeg finds where the system installed
    // it.
    applyFfmpegDecoderPreset(settings, ffmpeg);
    applyFfmpegEncoderPreset(settings, ffmpeg);
    // The presets reach only the fields here; they are stored only if the dialog is then accepted.
    setValues(settings);
    showInformation(
        tr("Aufruf für Decoder/Encoder wurde eingefügt. Nach der Installation des externen "
           "Decoders sollten Sie die Konfiguration über das \"Testen\" Button überprüfen."));
}

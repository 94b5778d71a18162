/*
 * Builds the conversion form: a choice box for each encoder list, a check box coupled to each
 * option field, the output folder fields, the help button and the start button. The constructor
 * fills the widgets from conversionChoices and defaultConversionOptions. When the start button is
 * pressed, options() reads them back into a ConversionOptions, and beginConversion takes over,
 * closing the form through CloseCW after a complete run. The help button writes the encoder's help
 * to a file and shows it in a modal text viewer.
 */
#include "functions/conversion/gui/crosscoding_form.h"

#include "collection/gui/folder_chooser.h"
#include "exec/gui/text_editor.h"
#include "functions/conversion/conversion_run.h"
#include "functions/conversion/encoder_choices.h"
#include "functions/conversion/encoder_help.h"
#include "platform/notifier.h"
#include "session/gui/content_host.h"
#include "session/gui/form_hook.h"
#include "session/gui/named_widget.h"
#include "session/session.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The box is editable, so the user may type a value the list lacks; a selected of -1 (an empty
// list) leaves the box with no current entry.
QComboBox* choiceBox(const QString& name, const EncoderChoice& choice, QWidget* parent)
{
    auto* box = namedWidget<QComboBox>(name, parent);
    box->setEditable(true);
    box->addItems(choice.items);
    box->setCurrentIndex(static_cast<int>(choice.selected));
    return box;
}

// The value field is usable exactly while its check box is on.
void couple(QCheckBox* box, QWidget* value, bool on)
{
    // The connection is made before setChecked, so the field follows the box from then on. The
    // explicit setEnabled covers the case where setChecked changes nothing and no signal fires.
    QObject::connect(box, &QCheckBox::toggled, value, &QWidget::setEnabled);
    box->setChecked(on);
    value->setEnabled(on);
}

// The value is taken whether or not the box is on; kommando_bauen reads it only when the box is
// on.
EncoderOption optionOf(const QCheckBox* box, const QString& value) { return {box->isChecked(), value}; }
}  // namespace

TDI_funktion_crosscoding::TDI_funktion_crosscoding(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TDI_funktion_crosscoding"));
    // The choices are read from the shell's codec settings once, when the form is built; an open
    // form does not pick up later changes.
    const ConversionChoices choices = conversionChoices(shell().settings.codecs);
    const ConversionOptions defaults = defaultConversionOptions(choices);

    edOutputformat = choiceBox(QStringLiteral("edOutputformat"), choices.formats, this);
    cbDestpath = namedWidget<QCheckBox>(QStringLiteral("cbDestpath"), this, tr("Quellverzeichnis der Mediendateien"));
    edDestpath = namedWidget<QLineEdit>(QStringLiteral("edDestpath"), this);
    btndestpfadwaehlen = namedWidget<QPushButton>(QStringLiteral("btndestpfadwaehlen"), this, tr("Wählen"));
    cbBitrate = namedWidget<QCheckBox>(QStringLiteral("cbBitrate"), this, tr("Audio Bitrate"));
    edBitrate = choiceBox(QStringLiteral("edBitrate"), choices.bitrates, this);
    cbSamplingrate = namedWidget<QCheckBox>(QStringLiteral("cbSamplingrate"), this, tr("Audio: Samplingrate"));
    edSamplingrate = choiceBox(QStringLiteral("edSamplingrate"), choices.samplingrates, this);
    cbChannels = namedWidget<QCheckBox>(QStringLiteral("cbChannels"), this, tr("Audio: Kanalanzahl "));
    edChannels = choiceBox(QStringLiteral("edChannels"), choices.channels, this);
    cbFrames = namedWidget<QCheckBox>(QStringLiteral("cbFrames"), this, tr("Video: Bilder/Sekunde"));
    edFrames = choiceBox(QStringLiteral("edFrames"), choices.framerates, this);
    cbResolution = namedWidget<QCheckBox>(QStringLiteral("cbResolution"), this, tr("Video: Auflösung"));
    edResolution = choiceBox(QStringLiteral("edResolution"), choices.resolutions, this);
    cbOffset = namedWidget<QCheckBox>(QStringLiteral("cbOffset"), this, tr("Startpunkt "));
    edOffset = namedWidget<QLineEdit>(QStringLiteral("edOffset"), this);
    // Offset and limit are plain text fields, filled with the default values from the settings.
    edOffset->setText(defaults.offset.value);
    cbLimit = namedWidget<QCheckBox>(QStringLiteral("cbLimit"), this, tr("Endpunkt"));
    edLimit = namedWidget<QLineEdit>(QStringLiteral("edLimit"), this);
    edLimit->setText(defaults.limit.value);
    cbUserParameter = namedWidget<QCheckBox>(QStringLiteral("cbUserParameter"), this, tr("Frei-Parameter"));
    edUserParameter = namedWidget<QLineEdit>(QStringLiteral("edUserParameter"), this);
    btnEncoderHelp = namedWidget<QPushButton>(QStringLiteral("btnEncoderHelp"), this, QStringLiteral("?"));
    b_crosscoding_start = namedWidget<QPushButton>(QStringLiteral("b_crosscoding_start"), this, tr("Beginnen"));

    // Checked means "next to the source": the folder fields are for the other case.
    connect(cbDestpath, &QCheckBox::toggled, this, [this](bool nextToSource) {
        edDestpath->setEnabled(!nextToSource);
        btndestpfadwaehlen->setEnabled(!nextToSource);
    });
    // The enabled states are also set directly, because setChecked emits toggled only when the
    // state changes.
    cbDestpath->setChecked(defaults.nextToSource);
    edDestpath->setEnabled(!defaults.nextToSource);
    btndestpfadwaehlen->setEnabled(!defaults.nextToSource);
    // Each field starts enabled exactly when its box starts checked, with the on states taken from
    // the defaults.
    couple(cbBitrate, edBitrate, defaults.bitrate.on);
    couple(cbSamplingrate, edSamplingrate, defaults.samplingrate.on);
    couple(cbChannels, edChannels, defaults.channels.on);
    couple(cbFrames, edFrames, defaults.framerate.on);
    couple(cbResolution, edResolution, defaults.resolution.on);
    couple(cbOffset, edOffset, defaults.offset.on);
    couple(cbLimit, edLimit, defaults.limit.on);
    couple(cbUserParameter, edUserParameter, defaults.userParameter.on);

    // The panel, labels and layouts are parented to the panel or to this form, so Qt deletes them
    // together with the form.
    auto* panel = new QGroupBox(this);
    auto* text = new QLabel(
        tr("Diese Funktion ermöglicht es Dateien in verschiedene Formate Umzuwandeln. Dies ist manchmal nötig da nicht "
           "alle Abspielgeräte mit allen Formaten korrekt umgehen können. Zusätzlich können noch einige Einstellungen "
           "am Zielformat vorgenommen werden. Die Originaldatei bleibt unverändert."),
        panel);
    text->setWordWrap(true);
    auto* grid = new QGridLayout;
    int row = 0;
    grid->addWidget(new QLabel(tr("Ausgabeformat:"), panel), row, 0);
    grid->addWidget(edOutputformat, row, 1);
    // row++ on the last widget of a grid line moves the next widgets one line down.
    grid->addWidget(btnEncoderHelp, row++, 2);
    grid->addWidget(cbDestpath, row++, 0, 1, 3);
    grid->addWidget(new QLabel(tr("Ausgabeverzeichnis:"), panel), row, 0);
    grid->addWidget(edDestpath, row, 1);
    grid->addWidget(btndestpfadwaehlen, row++, 2);
    grid->addWidget(new QLabel(tr("(freie Eingabe möglich)"), panel), row++, 1);
    // Each option gets one grid line, with its check box in column 0 and its field in column 1.
    const std::pair<QCheckBox*, QWidget*> optionRows[] = {
        {cbBitrate, edBitrate}, {cbSamplingrate, edSamplingrate},  {cbChannels, edChannels},
        {cbFrames, edFrames},   {cbResolution, edResolution},      {cbOffset, edOffset},
        {cbLimit, edLimit},     {cbUserParameter, edUserParameter}};
    for (const auto& [box, value] : optionRows) {
        grid->addWidget(box, row, 0);
        grid->addWidget(value, row++, 1);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(b_crosscoding_start);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->addWidget(text);
    panelLayout->addLayout(grid);
    panelLayout->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addStretch();

    connect(btndestpfadwaehlen, &QPushButton::clicked, this, [this] {
        const QString folder = chooseFolder(this, tr("Bitte Verzeichnis wählen"), edDestpath->text());
        if (!folder.isEmpty())
            edDestpath->setText(folder);
    });
    connect(btnEncoderHelp, &QPushButton::clicked, this, &TDI_funktion_crosscoding::showEncoderHelp);
    // The outcome returned by beginConversion is not kept here; CloseCW runs only after a complete
    // run.
    connect(b_crosscoding_start, &QPushButton::clicked, this,
            [this] { beginConversion(shell().settings.codecs, options(), [] { CloseCW(); }); });
    TFormHook::hook(this);
    // The call is queued, so the warning shows once control is back in the event loop, after the
    // constructor has returned.
    if (choices.fehlt)
        QMetaObject::invokeMethod(
            this, [] { showWarning(noEncoderText()); }, Qt::QueuedConnection);
    // Also queued, so the refresh runs after the form is fully built and hooked.
    QMetaObject::invokeMethod(
        this, [] { RefreshAllCW(); }, Qt::QueuedConnection);
}

ConversionOptions TDI_funktion_crosscoding::options() const
{
    ConversionOptions o;
    o.format = edOutputformat->currentText();
    // Checked means next to the source. destpath is still read then, but kommando_bauen does not
    // check it and startConversion passes an empty folder instead.
    o.nextToSource = cbDestpath->isChecked();
    o.destpath = edDestpath->text();
    o.bitrate = optionOf(cbBitrate, edBitrate->currentText());
    o.samplingrate = optionOf(cbSamplingrate, edSamplingrate->currentText());
    o.channels = optionOf(cbChannels, edChannels->currentText());
    o.framerate = optionOf(cbFrames, edFrames->currentText());
    o.resolution = optionOf(cbResolution, edResolution->currentText());
    o.offset = optionOf(cbOffset, edOffset->text());
    o.limit = optionOf(cbLimit, edLimit->text());
    o.userParameter = optionOf(cbUserParameter, edUserParameter->text());
    return o;
}

void TDI_funktion_crosscoding::showEncoderHelp()
{
    // An empty path means a warning has already been shown.
    const QString helpFile = writeEncoderHelp(shell().settings.codecs);
    if (helpFile.isEmpty())
        return;
    // The viewer is modal and lives only for this call; nothing is shown when the file cannot be
    // opened.
    TTextEditor viewer(this);
    if (viewer.openFile(helpFile))
        viewer.exec();
}

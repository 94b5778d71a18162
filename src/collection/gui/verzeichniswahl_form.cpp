/*
 * Builds the directory-selection form and passes each user action to selection_. Buttons add a
 * chosen folder or hand-picked files, repeat the last composition or start over. Radio buttons and
 * checkboxes set how folders are read and which file kinds count. Almost every action first copies
 * the controls into the selection's options through readOptions, then calls the selection, then
 * changed(). changed() redraws this form through statusrefresh and then every form through
 * RefreshAllCW. Drops come in one path at a time through addDroppedPath and finish with endOfDrop.
 * selection_ is built from scanWindow_, which works only because the header declares scanWindow_
 * before selection_.
 */
#include "collection/gui/verzeichniswahl_form.h"

#include "collection/add_directory.h"
#include "collection/gui/dateiwahl_simple.h"
#include "collection/gui/folder_chooser.h"
#include "collection/gui/subdirectory_window.h"
#include "collection/scan_runner.h"
#include "exec/debug_log.h"
#include "platform/notifier.h"
#include "session/gui/content_host.h"
#include "session/gui/form_hook.h"
#include "session/session.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// Sets the object name and returns the same pointer, so a control is created and named in one
// expression. The name is read as Latin-1.
template <typename Control>
Control* named(Control* control, const char* name)
{
    control->setObjectName(QString::fromLatin1(name));
    return control;
}
}  // namespace

// The scan window is a child of this form, so Qt deletes it together with the form. The selection
// gets that window and the saved last composition from the shell settings.
TDI_Verzeichniswahl::TDI_Verzeichniswahl(QWidget* parent)
    : QWidget(parent),
      scanWindow_(new Tsubdirectory(session().collection, this)),
      selection_(*scanWindow_, shell().settings.letztezusammenstellung)
{
    setObjectName(QStringLiteral("TDI_Verzeichniswahl"));
    setWindowTitle(captionText());
    buildControls();
    // Runs after buildControls because it fills the label, the list and the repeat button, which
    // must exist by then.
    statusrefresh();
    TFormHook::hook(this);
}

void TDI_Verzeichniswahl::buildControls()
{
    btnVerz = named(new QPushButton(tr("Verzeichnis hinzufügen"), this), "btnVerz");
    btnVerz->setToolTip(tr("Hinzufügen eines Verzeichnisses zum durchsuchen"));
    btnDateien = named(new QPushButton(tr("Dateiauswahl hinzufügen"), this), "btnDateien");
    btnletztezusammenstellung =
        named(new QPushButton(tr("Zusammenstellung wiederholen"), this), "btnletztezusammenstellung");
    btnzusammenstellungneustarten = named(new QPushButton(tr("Neu beginnen"), this), "btnzusammenstellungneustarten");
    btnfertig = named(new QPushButton(tr("Weiter"), this), "btnfertig");

    auto* reading = new QGroupBox(tr("Verzeichnisse lesen"), this);
    cbmitUnterverz = named(new QRadioButton(tr("mit Unterverzeichnissen lesen"), reading), "cbmitUnterverz");
    cbohneunterverz = named(new QRadioButton(tr("nur Dateien in gewähltem Verz."), reading), "cbohneunterverz");
    cbleereunterverzloeschen =
        named(new QCheckBox(tr("leere Verzeichnisse löschen"), reading), "cbleereunterverzloeschen");
    // Both radio buttons share a parent, so Qt keeps them mutually exclusive; the checkbox beside
    // them is independent.
    cbmitUnterverz->setChecked(true);
    auto* readingLayout = new QVBoxLayout(reading);
    // The casts give the initializer list one element type, since it mixes radio buttons and a
    // checkbox.
    for (QWidget* control : {static_cast<QWidget*>(cbmitUnterverz), static_cast<QWidget*>(cbohneunterverz),
                             static_cast<QWidget*>(cbleereunterverzloeschen)})
        readingLayout->addWidget(control);

    auto* kinds = new QGroupBox(tr("Dateitypen"), this);
    cbAudio = named(new QCheckBox(tr("Audio"), kinds), "cbAudio");
    cbVideo = named(new QCheckBox(tr("Video"), kinds), "cbVideo");
    cbImage = named(new QCheckBox(tr("Bild"), kinds), "cbImage");
    cbAllFiles = named(new QCheckBox(tr("Alle (auch nicht registrierte)"), kinds), "cbAllFiles");
    // Audio and video start checked; image and all files start unchecked.
    cbAudio->setChecked(true);
    cbVideo->setChecked(true);
    auto* kindsLayout = new QVBoxLayout(kinds);
    for (QCheckBox* control : {cbAudio, cbVideo, cbImage, cbAllFiles})
        kindsLayout->addWidget(control);

    LB_verzgewaehlt = named(new QListWidget(this), "LB_verzgewaehlt");
    Dateicountlabel = named(new QLabel(this), "Dateicountlabel");

    auto* adding = new QVBoxLayout;
    for (QPushButton* button : {btnVerz, btnDateien, btnletztezusammenstellung, btnzusammenstellungneustarten})
        adding->addWidget(button);
    adding->addWidget(reading);
    adding->addWidget(kinds);
    adding->addStretch();
    auto* chosen = new QVBoxLayout;
    chosen->addWidget(new QLabel(tr("Folgende Verzeichnisse sind ausgewählt:"), this));
    // Stretch 1 lets the list take the spare height, and the layout at 96 gives this column the
    // spare width.
    chosen->addWidget(LB_verzgewaehlt, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Dateicountlabel, 1);
    bottom->addWidget(btnfertig);
    chosen->addLayout(bottom);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(adding);
    layout->addLayout(chosen, 1);

    connect(btnVerz, &QPushButton::clicked, this, &TDI_Verzeichniswahl::addDirectoryClicked);
    connect(btnDateien, &QPushButton::clicked, this, &TDI_Verzeichniswahl::addFilesClicked);
    // Reads the options before repeating, so the repeat uses the current checkboxes. The restart
    // at 105 does not read them.
    connect(btnletztezusammenstellung, &QPushButton::clicked, this, [this] {
        readOptions();
        selection_.repeatComposition();
        changed();
    });
    connect(btnzusammenstellungneustarten, &QPushButton::clicked, this, [this] {
        selection_.restart();
        changed();
    });
    connect(btnfertig, &QPushButton::clicked, this, &TDI_Verzeichniswahl::continueClicked);
}

QString TDI_Verzeichniswahl::captionText() const { return tr("Verzeichniswahl"); }

void TDI_Verzeichniswahl::statusrefresh()
{
    // The list is rebuilt from scratch on every refresh, which is why show and resize events call
    // this method.
    Dateicountlabel->setText(selection_.fileCountText());
    LB_verzgewaehlt->clear();
    const QFontMetrics metrics(LB_verzgewaehlt->font());
    // Paths are elided to the viewport width minus 8, with a floor of 40 pixels. A 300-pixel
    // viewport gives 292; a 20-pixel one gives 40.
    const int width = std::max(40, LB_verzgewaehlt->viewport()->width() - 8);
    for (const QString& folder : selection_.chosenDirectories()) {
        // Middle elision keeps both the start and the end of each path visible. The tooltip holds
        // the full path.
        auto* item = new QListWidgetItem(metrics.elidedText(folder, Qt::ElideMiddle, width), LB_verzgewaehlt);
        item->setToolTip(folder);
    }
    // Repeat is available only when the selection has a saved composition.
    btnletztezusammenstellung->setEnabled(selection_.hasSavedComposition());
}

bool TDI_Verzeichniswahl::closeQuery()
{
    if (!selection_.scanActive())
        return true;
    showWarning(scanBusyText());
    return false;
}

void TDI_Verzeichniswahl::addDroppedPath(const QString& path)
{
    readOptions();
    selection_.addDroppedPath(path);
}

void TDI_Verzeichniswahl::endOfDrop()
{
    selection_.endOfDrop();
    changed();
}

// The viewport has its real width only once the form is shown, so the elided texts are redone
// here.
void TDI_Verzeichniswahl::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    statusrefresh();
}

void TDI_Verzeichniswahl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    statusrefresh();
}

void TDI_Verzeichniswahl::addDirectoryClicked()
{
    // Adding is ignored while a scan runs, so the user gets no dialog at all.
    if (selection_.scanActive())
        return;
    DebugLog(QStringLiteral("Aufräumfunktionen-Verzeichniswahl"));
    const QString folder = chooseFolder(this, tr("Bitte Verzeichnis wählen"), selection_.lastChosenFolder());
    // An empty result, such as a cancelled dialog, ends here and leaves the selection unchanged.
    if (folder.isEmpty())
        return;
    readOptions();
    selection_.addChosenDirectory(folder);
    changed();
}

void TDI_Verzeichniswahl::addFilesClicked()
{
    // A reference into the selection, so clearing it here also clears the stored folder once it no
    // longer names a directory.
    QString& folder = selection_.handPickFolder();
    if (!QFileInfo(folder).isDir())
        folder.clear();
    RDateiliste names;
    // A false return ends here, leaving the selection and the display unchanged.
    if (!Tdateiwahl_simple::anzeigen(folder, true, this, names))
        return;
    selection_.addPickedFiles(folder, names);
    changed();
}

void TDI_Verzeichniswahl::continueClicked()
{
    readOptions();
    // If confirmContinue refuses, the || short-circuits, so closeQuery and its busy-scan warning
    // do not run.
    if (!selection_.confirmContinue() || !closeQuery())
        return;
    // Opens the next chosen form only when no function is active and that form is registered;
    // otherwise this form just closes.
    const QString next = GetSelectedFunction();
    if (!IsFunctionActive() && isFormRegistered(next))
        ShowCW(next);  // closes this form
    else
        CloseCW();
}

void TDI_Verzeichniswahl::readOptions()
{
    DirectorySelectionOptions& o = selection_.options;
    // cbohneunterverz is never read; because it is exclusive with cbmitUnterverz, this one flag
    // carries the choice.
    o.mitUnterverz = cbmitUnterverz->isChecked();
    o.leereUnterverzLoeschen = cbleereunterverzloeschen->isChecked();
    o.audio = cbAudio->isChecked();
    o.video = cbVideo->isChecked();
    o.image = cbImage->isChecked();
    o.allFiles = cbAllFiles->isChecked();
}

void TDI_Verzeichniswahl::changed()
{
    statusrefresh();
    RefreshAllCW();
}

/*
 * Shows the plain files of one folder as a check list. The static `anzeigen()` asks for the folder
 * when needed, fills a fresh dialog through `showFolder()` and returns `checkedNames()` after OK.
 * The "gewählt" count follows single clicks through the itemChanged signal. Bulk changes run with
 * that signal blocked and then recount once.
 */
#include "collection/gui/dateiwahl_simple.h"

#include "collection/gui/folder_chooser.h"
#include "collection/storable_name.h"
#include "exec/debug_log.h"
#include "platform/notifier.h"
#include "session/gui/form_hook.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>

Tdateiwahl_simple::Tdateiwahl_simple(QWidget* parent)
    : QDialog(parent),
      lbDateien(new QListWidget(this)),
      lblPfad(new QLabel(this)),
      lblinfc(new QLabel(this)),
      lblinfs(new QLabel(this)),
      actAuswahlWaehlen(new QAction(tr("Auswahl wählen"), this)),
      actAlleWaehlen(new QAction(tr("Alle wählen"), this)),
      actAuswahlAufheben(new QAction(tr("Auswahl aufheben"), this))
{
    setObjectName(QStringLiteral("Tdateiwahl_simple"));
    setWindowTitle(tr("Dateien wählen"));
    resize(520, 440);
    lbDateien->setObjectName(QStringLiteral("lbDateien"));
    // Extended selection lets the user mark many rows, which "Auswahl wählen" then ticks together.
    lbDateien->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lbDateien->setContextMenuPolicy(Qt::ActionsContextMenu);
    lbDateien->addActions({actAuswahlWaehlen, actAlleWaehlen, actAuswahlAufheben});
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    auto* counts = new QHBoxLayout;
    counts->addWidget(lblinfc);
    counts->addStretch();
    counts->addWidget(lblinfs);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblPfad);
    layout->addWidget(lbDateien, 1);
    layout->addLayout(counts);
    layout->addWidget(buttons);

    connect(actAuswahlWaehlen, &QAction::triggered, this, [this] {
        // Blocked so that itemChanged does not recount for every item; one count follows the loop.
        const QSignalBlocker quiet(lbDateien);
        for (QListWidgetItem* item : lbDateien->selectedItems())
            item->setCheckState(Qt::Checked);
        countChecked();
    });
    connect(actAlleWaehlen, &QAction::triggered, this, [this] { setAllChecked(true); });
    connect(actAuswahlAufheben, &QAction::triggered, this, [this] { setAllChecked(false); });
    connect(lbDateien, &QListWidget::itemChanged, this, &Tdateiwahl_simple::countChecked);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    TFormHook::hook(this);
}

bool Tdateiwahl_simple::anzeigen(QString& vorgabeverz, bool verzwahlanzeigen, QWidget* ParentForm,
                                 RDateiliste& resdateiliste)
{
    QString folder = vorgabeverz;
    // A cancelled folder dialog returns false and leaves vorgabeverz unchanged.
    if (verzwahlanzeigen || !QFileInfo(folder).isDir()) {
        folder = chooseFolder(
            ParentForm, tr("Bitte wählen Sie zunächst das Verzeichnis, die Dateiauswahl folgt im Anschluss:"), folder);
        if (folder.isEmpty())
            return false;
    }
    // Written back before the file dialog, so the folder is kept even when the file choice is
    // cancelled.
    vorgabeverz = folder;
    Tdateiwahl_simple dialog(ParentForm);
    dialog.showFolder(folder);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    resdateiliste = dialog.checkedNames();
    // OK with nothing ticked also returns false.
    return !resdateiliste.isEmpty();
}

void Tdateiwahl_simple::showFolder(const QString& folder)
{
    fverz = folder;
    const PlainFileListing listing = listPlainFiles(folder);
    lbDateien->clear();
    for (const QString& name : listing.names) {
        auto* item = new QListWidgetItem(name, lbDateien);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    showPath();
    // The total counts only listed names; unstorable names are not included.
    lblinfc->setText(tr("%1 Dateien").arg(listing.names.size()));
    countChecked();
    // Each unstorable name is logged, then one warning names them all.
    for (const QString& name : listing.unstorable)
        DebugLog(unstorableNameLogLine(name, folder));
    if (!listing.unstorable.isEmpty())
        showWarning(unstorableNamesMessage(listing.unstorable));
}

RDateiliste Tdateiwahl_simple::checkedNames() const
{
    RDateiliste names;
    for (int i = 0; i < lbDateien->count(); ++i)
        if (lbDateien->item(i)->checkState() == Qt::Checked)
            names << lbDateien->item(i)->text();
    return names;
}

void Tdateiwahl_simple::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The path is elided again to fit the new width.
    showPath();
}

void Tdateiwahl_simple::setAllChecked(bool checked)
{
    const QSignalBlocker quiet(lbDateien);
    for (int i = 0; i < lbDateien->count(); ++i)
        lbDateien->item(i)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    countChecked();
}

void Tdateiwahl_simple::showPath()
{
    // Elided in the middle to the label's width, at least 40 pixels; the tooltip keeps the full
    // path.
    lblPfad->setText(lblPfad->fontMetrics().elidedText(fverz, Qt::ElideMiddle, std::max(40, lblPfad->width())));
    lblPfad->setToolTip(fverz);
}

// Walks every item, so each call is linear in the list length.
void Tdateiwahl_simple::countChecked() { lblinfs->setText(tr("%1 gewählt").arg(checkedNames().size())); }

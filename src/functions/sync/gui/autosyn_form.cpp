/*
 * Builds the form for matching two media collections. In its upper half the user creates or
 * chooses the two inventory files and creates the missing lists from them. In its lower half the
 * user opens a missing list and copies chosen folders of it to a target. The buttons mostly
 * forward to the sync workflow functions. view_ holds the opened missing list and the folder level
 * shown in ar_copywahl: double click or Enter moves into a row and redraws the grid, and each
 * selection change recomputes the marked sums. Inventory creation spans a recreation of the form,
 * and the constructor resumes it when an action is pending and the file list has a first entry.
 */
#include "functions/sync/gui/autosyn_form.h"

#include "collection/gui/folder_chooser.h"
#include "collection/similar_search_options.h"
#include "exec/gui/status_dialog.h"
#include "exec/gui/status_dialog_run_log.h"
#include "functions/sync/inventory_files.h"
#include "functions/sync/missing_copy.h"
#include "functions/sync/missing_list_run.h"
#include "functions/sync/sync_workflow.h"
#include "platform/notifier.h"
#include "session/gui/content_host.h"
#include "session/gui/form_hook.h"
#include "session/gui/named_widget.h"
#include "session/run_journal.h"
#include "session/session.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <exception>

namespace {
// Shown in every sum label until a missing list is open.
const QString unset = QStringLiteral("--");
// Shown in the marked sums while no row is selected.
const QString recalculating = QStringLiteral("- -");

// Enter on the level grid acts as a double click.
class EnterActivates : public QObject {
public:
    // The filter is a child of the grid and is deleted with it.
    EnterActivates(QTableWidget* grid, std::function<void()> activate) : QObject(grid), activate_(std::move(activate))
    {
        grid->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Other events pass through unchanged; a handled Enter or Return returns true, so the grid
        // does not act on the key as well.
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        activate_();
        return true;
    }

private:
    std::function<void()> activate_;
};
}  // namespace

TDI_funktion_autosyn::TDI_funktion_autosyn(QWidget* parent) : QWidget(parent)
{
    setObjectName(autosynForm);
    // Both file choices of the form go through chooseFile, which by default shows Qt's open-file
    // dialog with the given folder and filter.
    chooseFile = [](QWidget* owner, const QString& folder, const QString& filter) {
        return QFileDialog::getOpenFileName(owner, tr("Datei öffnen"), folder, filter);
    };
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(4);
    layout->addWidget(upperHalf());
    // The lower half takes all the spare height.
    layout->addWidget(lowerHalf(), 1);
    TFormHook::hook(this);

    // The naming step waits until this form, recreated after the directory step, is shown.
    if (GetCWValue(autosynForm, QStringLiteral("autosyn_aktion")).toInt() > 0
        && !tables().ar_Dateien.getcell(0, 0).isEmpty())
        QTimer::singleShot(0, this, &TDI_funktion_autosyn::resumeInventoryCreation);
    // Queued, so it runs after construction has finished.
    QMetaObject::invokeMethod(
        this, [] { RefreshAllCW(); }, Qt::QueuedConnection);
}

QWidget* TDI_funktion_autosyn::upperHalf()
{
    auto* panel = new QGroupBox(this);
    panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    // The inventory fields start with the paths remembered for collections 1 and 2.
    bestand_server1 = namedWidget<QLineEdit>(QStringLiteral("bestand_server1"), panel, rememberedInventoryPath(1));
    bestand_server2 = namedWidget<QLineEdit>(QStringLiteral("bestand_server2"), panel, rememberedInventoryPath(2));
    bestand1_erstellen = namedWidget<QPushButton>(QStringLiteral("bestand1_erstellen"), panel, tr("Erstellen"));
    bestand2_erstellen = namedWidget<QPushButton>(QStringLiteral("bestand2_erstellen"), panel, tr("Erstellen"));
    bestand1_laden = namedWidget<QPushButton>(QStringLiteral("bestand1_laden"), panel, tr("Wählen"));
    bestand2_laden = namedWidget<QPushButton>(QStringLiteral("bestand2_laden"), panel, tr("Wählen"));
    bestand2_leer = namedWidget<QPushButton>(QStringLiteral("bestand2_leer"), panel, tr("Leer"));
    c_autosyn_komplex = namedWidget<QCheckBox>(QStringLiteral("c_autosyn_komplex"), panel, tr("komplexer Vergleich"));
    c_autosyn_komplex->setToolTip(tr("komplexer Vergleich zum kopieren ohne doppelte Mediendateien"));
    c_autosyn_komplex->setChecked(true);
    fehlbestand1_erstellen = namedWidget<QPushButton>(QStringLiteral("fehlbestand1_erstellen"), panel, tr("Erstellen"));
    fehlbestand2_erstellen = namedWidget<QPushButton>(QStringLiteral("fehlbestand2_erstellen"), panel, tr("Erstellen"));
    fehlbestand1_label = namedWidget<QLabel>(QStringLiteral("fehlbestand1_label"), panel, unset);
    fehlbestand2_label = namedWidget<QLabel>(QStringLiteral("fehlbestand2_label"), panel, unset);

    auto* intro =
        new QLabel(tr("Diese Funktion ermöglicht das Abgleichen von Medienbeständen ohne Duplikate.") + QLatin1Char(' ')
                       + tr("Sie müssen zunächst für beide Mediendateibestände je eine Bestandsdatei erstellen, dies "
                            "bildet die Grundlage für die spätere Fehlbestandsermittlung für beide Bestände."),
                   panel);
    intro->setWordWrap(true);
    auto* grid = new QGridLayout;
    int row = 0;
    grid->addWidget(new QLabel(tr("Zuerst müssen die Bestandsdateien beider Bestände erstellen und wählen"), panel),
                    row++, 0, 1, 5);
    grid->addWidget(new QLabel(tr("Bestand 1:"), panel), row, 0);
    grid->addWidget(bestand_server1, row, 1);
    grid->addWidget(bestand1_erstellen, row, 2);
    grid->addWidget(bestand1_laden, row++, 3);
    grid->addWidget(new QLabel(tr("Bestand 2:"), panel), row, 0);
    grid->addWidget(bestand_server2, row, 1);
    grid->addWidget(bestand2_erstellen, row, 2);
    grid->addWidget(bestand2_laden, row, 3);
    grid->addWidget(bestand2_leer, row++, 4);
    grid->addWidget(
        new QLabel(tr("Als nächstes müssen die Bestände vergleichen werden um den Fehlbedestand zu ermitteln"), panel),
        row++, 0, 1, 5);
    grid->addWidget(new QLabel(tr("Fehlbestand 1:"), panel), row, 0);
    grid->addWidget(fehlbestand1_label, row, 1);
    grid->addWidget(fehlbestand1_erstellen, row, 2);
    grid->addWidget(c_autosyn_komplex, row++, 3, 1, 2);
    grid->addWidget(new QLabel(tr("Fehlbestand 2:"), panel), row, 0);
    grid->addWidget(fehlbestand2_label, row, 1);
    grid->addWidget(fehlbestand2_erstellen, row++, 2);
    grid->setColumnStretch(1, 1);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->addWidget(intro);
    panelLayout->addLayout(grid);

    connect(bestand1_erstellen, &QPushButton::clicked, this, [] { beginInventoryCreation(1); });
    connect(bestand2_erstellen, &QPushButton::clicked, this, [] { beginInventoryCreation(2); });
    connect(bestand1_laden, &QPushButton::clicked, this, [this] { chooseInventoryFile(1); });
    connect(bestand2_laden, &QPushButton::clicked, this, [this] { chooseInventoryFile(2); });
    // An empty path from useEmptyInventory leaves the field unchanged.
    connect(bestand2_leer, &QPushButton::clicked, this, [this] {
        if (const QString path = useEmptyInventory(); !path.isEmpty())
            setInventoryField(2, path);
    });
    // Only typing is remembered; setText from setInventoryField does not emit textEdited.
    for (int k : {1, 2})
        connect(inventoryField(k), &QLineEdit::textEdited, this,
                [k](const QString& text) { rememberInventoryPath(k, text); });
    connect(fehlbestand1_erstellen, &QPushButton::clicked, this, [this] { startMissingListRun(1); });
    connect(fehlbestand2_erstellen, &QPushButton::clicked, this, [this] { startMissingListRun(2); });
    return panel;
}

QWidget* TDI_funktion_autosyn::lowerHalf()
{
    auto* panel = new QGroupBox(tr("Fehlbestand kopieren"), this);
    fehlbestand_work = namedWidget<QLineEdit>(QStringLiteral("fehlbestand_work"), panel);
    fehlbestand_work->setReadOnly(true);
    fehlbestand_ladenzumkopieren =
        namedWidget<QPushButton>(QStringLiteral("fehlbestand_ladenzumkopieren"), panel, tr("Öffnen"));
    ar_copywahl = namedWidget<QTableWidget>(QStringLiteral("ar_copywahl"), panel, 0, 4);
    ar_copywahl->setHorizontalHeaderLabels({tr("Ordner"), tr("Pfad"), tr("MB"), tr("Dateien")});
    ar_copywahl->setSelectionBehavior(QAbstractItemView::SelectRows);
    ar_copywahl->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ar_copywahl->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ar_copywahl->verticalHeader()->hide();
    ar_copywahl->horizontalHeader()->setStretchLastSection(true);
    ar_copywahl->verticalHeader()->setDefaultSectionSize(ar_copywahl->fontMetrics().height() + 6);
    // Rows are the font height plus 6 pixels tall, and the grid keeps room for at least five of
    // them.
    ar_copywahl->setMinimumHeight(5 * (ar_copywahl->fontMetrics().height() + 6));
    glabel1 = namedWidget<QLabel>(QStringLiteral("glabel1"), panel, unset);
    glabel2 = namedWidget<QLabel>(QStringLiteral("glabel2"), panel, unset);
    mlabel1 = namedWidget<QLabel>(QStringLiteral("mlabel1"), panel, unset);
    mlabel2 = namedWidget<QLabel>(QStringLiteral("mlabel2"), panel, unset);
    quelllaufwerk_aendern =
        namedWidget<QPushButton>(QStringLiteral("quelllaufwerk_aendern"), panel, tr("Quelllaufwerk ändern"));
    edtZielpfad = namedWidget<QLineEdit>(QStringLiteral("edtZielpfad"), panel);
    btnwaehlen = namedWidget<QPushButton>(QStringLiteral("btnwaehlen"), panel, tr("Wählen"));
    erzeugeverz = namedWidget<QCheckBox>(QStringLiteral("erzeugeverz"), panel,
                                         tr("Verzeichnisstrukturen auf Ziellaufwerk erzeugen"));
    erzeugeverz->setChecked(true);
    fehlbestand_kopieren =
        namedWidget<QPushButton>(QStringLiteral("fehlbestand_kopieren"), panel, tr("Dateien kopieren"));

    auto* sums = new QHBoxLayout;
    for (QWidget* widget : std::initializer_list<QWidget*>{new QLabel(tr("Fehlbestand:"), panel), glabel1, glabel2,
                                                           new QLabel(tr("markiert:"), panel), mlabel1, mlabel2}) {
        sums->addWidget(widget);
        sums->addSpacing(8);
    }
    sums->addStretch();
    auto* grid = new QGridLayout(panel);
    grid->setVerticalSpacing(4);
    int row = 0;
    grid->addWidget(new QLabel(tr("Nun können die jeweiligen Fehlbestände kopiert werden"), panel), row++, 0, 1, 4);
    grid->addWidget(fehlbestand_work, row, 0, 1, 3);
    grid->addWidget(fehlbestand_ladenzumkopieren, row++, 3);
    grid->addWidget(ar_copywahl, row++, 0, 1, 4);
    grid->addLayout(sums, row, 0, 1, 3);
    grid->addWidget(quelllaufwerk_aendern, row++, 3);
    grid->addWidget(new QLabel(tr("Zielpfad:"), panel), row, 0);
    grid->addWidget(edtZielpfad, row, 1, 1, 2);
    grid->addWidget(btnwaehlen, row++, 3);
    grid->addWidget(erzeugeverz, row, 0, 1, 3);
    grid->addWidget(fehlbestand_kopieren, row++, 3);
    // Row 2 holds the grid, so the grid takes the spare height of the panel.
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(1, 1);

    // Shared by double click and Enter: view_ moves into the current row, and the grid is redrawn
    // with the new level.
    const auto activate = [this] {
        view_.activate(ar_copywahl->currentRow());
        showLevel();
    };
    connect(fehlbestand_ladenzumkopieren, &QPushButton::clicked, this, &TDI_funktion_autosyn::openMissingList);
    connect(ar_copywahl, &QTableWidget::itemSelectionChanged, this, &TDI_funktion_autosyn::auswahl_berechnen);
    connect(ar_copywahl, &QTableWidget::cellDoubleClicked, this, activate);
    new EnterActivates(ar_copywahl, activate);
    // After view_ changes the source drive, the current level is drawn again.
    connect(quelllaufwerk_aendern, &QPushButton::clicked, this, [this] {
        view_.askAndReroot();
        showLevel();
    });
    connect(btnwaehlen, &QPushButton::clicked, this, [this] {
        const QString folder = chooseFolder(this, tr("Zielpfad:"), edtZielpfad->text());
        if (!folder.isEmpty())
            edtZielpfad->setText(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
    });
    connect(fehlbestand_kopieren, &QPushButton::clicked, this, &TDI_funktion_autosyn::copyChosen);
    return panel;
}

void TDI_funktion_autosyn::resumeInventoryCreation()
{
    // The timer may fire while another form is current, and then nothing is resumed.
    if (GetCW() != this)
        return;
    const int k = takePendingInventoryCreation();
    // A zero from takePendingInventoryCreation means nothing is waiting.
    if (k == 0)
        return;
    const QString path = createInventory(k, session().state<SimilarSearchOptions>());
    // An empty path leaves the field as it was.
    if (!path.isEmpty())
        setInventoryField(k, path);
}

void TDI_funktion_autosyn::setInventoryField(int k, const QString& path)
{
    inventoryField(k)->setText(path);
    // The cursor is moved to the end, so a long path shows its file name.
    inventoryField(k)->setCursorPosition(static_cast<int>(path.size()));
}

void TDI_funktion_autosyn::chooseInventoryFile(int k)
{
    const QString file = chooseFile(this, shell().startpfad_write, tr("Autosyn Bestand (*.Bestand *.bestand)"));
    // The field is set only when chooseInventory accepts the file.
    if (chooseInventory(k, file))
        setInventoryField(k, file);
}

void TDI_funktion_autosyn::startMissingListRun(int fnr)
{
    // The field texts are passed as they stand; fnr 1 or 2 chooses which missing list is created.
    startMissingList(bestand_server1->text(), bestand_server2->text(), fnr, c_autosyn_komplex->isChecked(),
                     session().state<SimilarSearchOptions>());
}

void TDI_funktion_autosyn::openMissingList()
{
    // The old list and sums are cleared before the dialog, so a cancelled choice leaves the grid
    // empty.
    view_.clear();
    ar_copywahl->setRowCount(0);
    for (QLabel* label : {glabel1, glabel2, mlabel1, mlabel2})
        label->setText(unset);
    const QString file =
        chooseFile(this, shell().startpfad_write, tr("Autosyn Fehlbestand (*.Fehlbestand *.fehlbestand)"));
    // A file without the missing-list identifier is rejected before view_ opens it.
    if (file.isEmpty() || !hasListIdentifier(file, missingListIdentifier))
        return;
    // The field shows the chosen file even when view_ then fails to open it.
    fehlbestand_work->setText(file);
    if (!view_.open(file))
        return;
    glabel1->setText(view_.totalMegabytesLabel());
    glabel2->setText(view_.totalFilesLabel());
    showLevel();
}

void TDI_funktion_autosyn::showLevel()
{
    const std::vector<LevelRow>& rows = view_.rows();
    ar_copywahl->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const LevelRow& row = rows[static_cast<size_t>(r)];
        // The back row shows no size and no file count.
        const QString cells[] = {row.name, row.path, row.isBack() ? QString() : formatLevelMegabytes(row.megabytes),
                                 row.isBack() ? QString() : QString::number(row.files)};
        for (int c = 0; c < 4; ++c)
            ar_copywahl->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    if (!rows.empty())
        ar_copywahl->selectRow(0);
    // Called directly as well, so the marked sums also update when selecting row 0 changed nothing
    // or the grid is empty.
    auswahl_berechnen();
}

std::vector<int> TDI_funktion_autosyn::chosenRows() const
{
    std::vector<int> rows;
    for (const QModelIndex& index : ar_copywahl->selectionModel()->selectedRows())
        rows.push_back(index.row());
    return rows;
}

void TDI_funktion_autosyn::auswahl_berechnen()
{
    const std::vector<int> rows = chosenRows();
    if (rows.empty()) {
        mlabel1->setText(recalculating);
        mlabel2->setText(recalculating);
        return;
    }
    mlabel1->setText(view_.chosenMegabytesLabel(rows));
    mlabel2->setText(view_.chosenFilesLabel(rows));
}

void TDI_funktion_autosyn::copyChosen()
{
    // With an empty or invalid target the user is asked for a folder, and cancelling ends the copy
    // before the question.
    if (edtZielpfad->text().isEmpty() || !QFileInfo(edtZielpfad->text()).isDir()) {
        showInformation(tr("Bitte Zielpfad wählen!"));
        const QString folder = chooseFolder(this, tr("Zielpfad:"), edtZielpfad->text());
        if (folder.isEmpty())
            return;
        edtZielpfad->setText(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
    }
    if (!askYesNo(tr("Wollen Sie die gewählten Fehlbestände jetzt kopieren?")))
        return;
    // Checked after the question: no open list, an empty grid or another active function ends
    // without copying.
    if (!view_.isOpen() || ar_copywahl->rowCount() == 0 || IsFunctionActive())
        return;
    // The function is marked active for the whole copy and inactive again afterwards, whether the
    // copy succeeded or threw.
    SetFunctionActive();
    try {
        StatusDialogRunLog log(statusDialog());
        // The copy gets every entry of the list, the folders chosen on the current level, the
        // level itself and whether folder structures are recreated.
        copyMissingFiles(
            view_.entries(),
            {edtZielpfad->text(), view_.chosenFolders(chosenRows()), view_.level(), erzeugeverz->isChecked()}, log,
            *runJournal(QStringLiteral("Fehlbestand kopieren")));
    } catch (const std::exception& e) {
        showWarning(tr("Es ist ein Fehler aufgetreten ") + QStringLiteral(": ") + QString::fromLocal8Bit(e.what()));
    }
    SetFunctionInactive();
}

TStatusdlg& TDI_funktion_autosyn::statusDialog()
{
    // The status dialog is created on first use as a child of the form and reused for later
    // copies.
    if (!statusdlg_)
        statusdlg_ = new TStatusdlg(this);
    return *statusdlg_;
}

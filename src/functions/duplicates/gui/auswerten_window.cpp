/*
 * Runs the manual evaluation of a duplicate result, one group at a time, in a QTableWidget where
 * every file takes three rows. Two hidden columns hold each row's table index into the result and
 * its kind ('f' path, 'p' preview). start() shows the window and schedules loadGroup(), which asks
 * the session for the group's files and fills the rows while letting events run. Navigation from
 * buttons and keys only sets faktion, and a 100 ms timer carries it out. The timer first raises
 * fauswerten_stop to break off a running load, and only navigates once fauswerten_stoped says
 * loading has ended. File actions go through actions_, and any action that changes the group
 * reloads it and reselects a file.
 */
#include "functions/duplicates/gui/auswerten_window.h"

#include "collection/gui/folder_chooser.h"
#include "exec/debug_log.h"
#include "exec/gui/file_clipboard.h"
#include "exec/shell_open.h"
#include "functions/duplicates/gui/evaluation_grid_delegate.h"
#include "functions/duplicates/gui/message_dialog.h"
#include "platform/gui/dialog_parent.h"
#include "platform/notifier.h"
#include "session/gui/form_hook.h"
#include "session/gui/form_placement.h"
#include "session/gui/tag_editor_opener.h"
#include "session/memory_release.h"
#include "session/session.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <exception>

namespace {
const QString placementName = QStringLiteral("Tauswerten");
constexpr int labelColumnWidth = 100;
constexpr int gridMargin = 40;
// Hidden grid columns: the file's index into the result, and the one-letter row kind that the
// delegate and resizeEvent test.
constexpr int tableIndexColumn = 2;
constexpr int kindColumn = 3;
constexpr int timerMilliseconds = 100;
// putRows always writes three rows and loadGroup adds three per file literally; selectAfterAction
// steps by this constant, so all three must agree.
constexpr int rowsPerFile = 3;

// The folder "Verschieben" went to last, kept for the session.
struct EvaluationTargetFolder {
    QString folder;
};

// Returns a reference into session state, so the folder assigned in act() is still there when the
// window is opened again in the same session.
QString& lastTargetFolder() { return session().state<EvaluationTargetFolder>().folder; }

QPushButton* button(const QString& caption, const char* name, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    // Keeps QDialog from making these push buttons auto-default, so Return is left to the grid's
    // key handling rather than clicking a button.
    b->setAutoDefault(false);
    return b;
}
}  // namespace

// Works on a copy of the current duplicate table. When start() fails, the window is never run and
// no change is reported.
bool Tauswerten::anzeigen(QWidget* parent)
{
    Tauswerten window(TEvaluationResult::copyOf(tables().ar_doppelt), desktopServices(), parent);
    // Modal from the start: start() shows the window before exec(), and a shown window would keep
    // the modality it had then.
    window.setWindowModality(Qt::ApplicationModal);
    if (!window.start(true))
        return false;
    window.exec();
    return window.changed();
}

TEvaluationServices Tauswerten::desktopServices()
{
    TEvaluationServices services;
    services.messageDialog = &Tmessagedlgform::present;
    services.chooseFolder = [](const QString& prompt, const QString& start) {
        return chooseFolder(dialogParent(), prompt, start);
    };
    // Counts as success only when the shell reports the program as started.
    services.openFile = [](const QString& path) { return OpenWithDefaultApp(path) == kShellOpenStarted; };
    services.openFolder = [](const QString& folder) { return OpenInExplorer(folder) == kShellOpenStarted; };
    services.toClipboard = &FileToClipboard;
    // editTags stays unset when tagEditorOpener() gives an opener that tests false.
    if (const TagEditorOpener& opener = tagEditorOpener())
        services.editTags = [opener](const QString& path) { return opener(dialogParent(), tagEditorCallFor(path)); };
    return services;
}

// actions_ is built from session_.result(), which relies on session_ being declared before
// actions_ in the class.
Tauswerten::Tauswerten(TEvaluationResult result, TEvaluationServices services, QWidget* parent)
    // A window of its own, kept above the main window by being its transient child; never "stays on
    // top", which would hide the program's own dialogs behind it.
    : QDialog(parent, Qt::Window),
      wahlgrid(new QTableWidget(0, 4, this)),
      b_links(new QToolButton(this)),
      f_label(new QLabel(this)),
      f_balken(new QProgressBar(this)),
      b_rechts(new QToolButton(this)),
      b_oeffnen(button(tr("Öffnen"), "b_oeffnen", this)),
      b_verzeichnis(button(tr("Verzeichnis"), "b_verzeichnis", this)),
      b_tageditor(button(tr("Tag-Editor    "), "b_tageditor", this)),
      b_zwischenabl(button(tr("Zwischenabl."), "b_zwischenabl", this)),
      b_loeschen(button(tr("Löschen"), "b_loeschen", this)),
      b_verschieben(button(tr("Verschieben"), "b_verschieben", this)),
      b_behalten(button(tr("Behalten"), "b_behalten", this)),
      b_ersetzen(button(tr("Ersetzen"), "b_ersetzen", this)),
      G_ersetzenopt(new QGroupBox(tr("Ersetzen"), this)),
      eopt1(new QRadioButton(tr("Datei + Tag"), G_ersetzenopt)),
      eopt2(new QRadioButton(tr("Datei - Tag"), G_ersetzenopt)),
      eopt3(new QRadioButton(tr("nur Tag"), G_ersetzenopt)),
      cbEnablePreview(new QCheckBox(tr("Vorschau"), this)),
      b_zurueck(button(tr("Zurück"), "b_zurueck", this)),
      b_springen(button(tr("Springen"), "b_springen", this)),
      b_naechstes(button(tr("Nächstes"), "b_naechstes", this)),
      session_(std::move(result)),
      actions_(session_.result(), std::move(services))
{
    setObjectName(QStringLiteral("Tauswerten"));
    setWindowTitle(tr("Ergebnis einer Aufräumfunktion abarbeiten"));
    setWindowModality(Qt::ApplicationModal);
    setMinimumSize(875, 500);
    // The move target is restored from the last "Verschieben" in this session.
    actions_.setZielPfad(lastTargetFolder());

    wahlgrid->setObjectName(QStringLiteral("wahlgrid"));
    wahlgrid->horizontalHeader()->hide();
    wahlgrid->verticalHeader()->hide();
    wahlgrid->setColumnHidden(tableIndexColumn, true);
    wahlgrid->setColumnHidden(kindColumn, true);
    wahlgrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    wahlgrid->setSelectionMode(QAbstractItemView::SingleSelection);
    wahlgrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    wahlgrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    wahlgrid->setShowGrid(false);
    wahlgrid->setWordWrap(false);
    // The delegate gets three callbacks: the marker of a row, the preview image of a row, and
    // whether a row starts a new file and so needs a separator.
    wahlgrid->setItemDelegate(new TEvaluationGridDelegate(
        {[this](int row) {
             const int index = tableIndexOf(row);
             const std::optional<REvaluationFile> file = session_.result().file(index);
             if (file && !fabgespieltedatei.isEmpty() && file->path == fabgespieltedatei)
                 return TEvaluationGridDelegate::Marker::OpenedFile;
             // Rows with no index (-1) get no marker. Rows of files other than the selected one
             // are marked, so the selected file's three rows stand out.
             if (index >= 0 && index != tableIndexOf(wahlgrid->currentRow()))
                 return TEvaluationGridDelegate::Marker::OtherFile;
             return TEvaluationGridDelegate::Marker::None;
         },
         [this](int row) {
             const QTableWidgetItem* kind = wahlgrid->item(row, kindColumn);
             const std::optional<REvaluationFile> file = session_.result().file(tableIndexOf(row));
             // An image is returned only for 'p' rows whose file was added to fPreviewList;
             // otherwise a null QImage.
             if (!kind || kind->text() != QLatin1String("p") || !file)
                 return QImage();
             const TPreviewItem* item = fPreviewList.ItemByFilename(file->path);
             return item ? item->fpreviewbitmap : QImage();
         },
         [this](int row) { return row > 0 && tableIndexOf(row) != tableIndexOf(row - 1); }},
        wahlgrid));
    // Keys are filtered on the grid itself; wheel and mouse events arrive at its viewport, so both
    // are watched.
    wahlgrid->installEventFilter(this);
    wahlgrid->viewport()->installEventFilter(this);

    b_links->setArrowType(Qt::LeftArrow);
    b_rechts->setArrowType(Qt::RightArrow);
    f_label->setObjectName(QStringLiteral("f_label"));
    f_balken->setTextVisible(false);
    eopt1->setChecked(true);
    eopt1->setToolTip(tr("Datei mit Tag vollständig ersetzen"));
    eopt2->setToolTip(tr("Datei ersetzen, aber Tag behalten"));
    eopt3->setToolTip(tr("nur Tag ersetzen "));
    cbEnablePreview->setChecked(true);

    auto* navigation = new QHBoxLayout;
    navigation->addWidget(b_links);
    navigation->addWidget(f_label);
    navigation->addWidget(f_balken, 1);
    navigation->addWidget(b_rechts);
    auto* options = new QVBoxLayout(G_ersetzenopt);
    options->addWidget(eopt1);
    options->addWidget(eopt2);
    options->addWidget(eopt3);
    auto* actionButtons = new QGridLayout;
    const QList<QPushButton*> first = {b_oeffnen, b_verzeichnis, b_tageditor, b_zwischenabl};
    const QList<QPushButton*> second = {b_loeschen, b_verschieben, b_behalten, b_ersetzen};
    for (int i = 0; i < 4; ++i) {
        actionButtons->addWidget(first[i], 0, i);
        actionButtons->addWidget(second[i], 1, i);
    }
    auto* actionsRow = new QHBoxLayout;
    actionsRow->addLayout(actionButtons);
    actionsRow->addWidget(G_ersetzenopt);
    actionsRow->addWidget(cbEnablePreview);
    actionsRow->addStretch();
    auto* note = new QLabel(tr("Dieser Vorgang kann jederzeit unterbrochen und zu einem späteren Zeitpunkt "
                               "fortgesetzt werden."),
                            this);
    note->setWordWrap(true);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(note, 1);
    bottom->addWidget(b_zurueck);
    bottom->addWidget(b_springen);
    bottom->addWidget(b_naechstes);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(navigation);
    layout->addWidget(wahlgrid, 1);
    layout->addLayout(actionsRow);
    layout->addLayout(bottom);

    // Navigation only records a request; aktionstimerTimer executes it on its next tick.
    connect(b_zurueck, &QPushButton::clicked, this, [this] { requestAktion(zurueck); });
    connect(b_links, &QToolButton::clicked, this, [this] { requestAktion(zurueck); });
    connect(b_springen, &QPushButton::clicked, this, [this] { requestAktion(springen); });
    connect(b_naechstes, &QPushButton::clicked, this, [this] { requestAktion(naechstes); });
    connect(b_rechts, &QToolButton::clicked, this, [this] { requestAktion(naechstes); });
    connect(b_oeffnen, &QPushButton::clicked, this, [this] { act(Action::Oeffnen); });
    connect(b_verzeichnis, &QPushButton::clicked, this, [this] { act(Action::Verzeichnis); });
    connect(b_tageditor, &QPushButton::clicked, this, [this] { act(Action::Tageditor); });
    connect(b_zwischenabl, &QPushButton::clicked, this, [this] { act(Action::Zwischenablage); });
    connect(b_loeschen, &QPushButton::clicked, this, [this] { act(Action::Loeschen); });
    connect(b_verschieben, &QPushButton::clicked, this, [this] { act(Action::Verschieben); });
    connect(b_behalten, &QPushButton::clicked, this, [this] { act(Action::Behalten); });
    connect(b_ersetzen, &QPushButton::clicked, this, [this] { act(Action::Ersetzen); });
    connect(wahlgrid, &QTableWidget::currentCellChanged, this, [this] { updateSelection(); });
    connect(wahlgrid, &QTableWidget::cellDoubleClicked, this, [this] { act(Action::Oeffnen); });
    // Reloads the group to show or drop previews, but only while no load is running and a file is
    // selected.
    connect(cbEnablePreview, &QCheckBox::toggled, this, [this] {
        if (isVisible() && fauswerten_stoped && !selectedPath().isEmpty())
            loadGroup();
    });
    connect(&aktionstimer, &QTimer::timeout, this, &Tauswerten::aktionstimerTimer);
    aktionstimer.setInterval(timerMilliseconds);

    restoreFormPlacement(this, placementName, QSize(875, 500), false);
    TFormHook::hook(this);
}

bool Tauswerten::start(bool usestoredpos)
{
    // A result with no groups ends here; the window is never shown and the timer never started.
    if (!session_.start(usestoredpos))
        return false;
    // Clears only the minimized flag, keeping a maximized state from the restored placement.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    // The timer runs from the start, so navigation requested while the first group loads is picked
    // up.
    aktionstimer.start();
    // Loaded from the window's own event loop, so that everything it lets happen meanwhile (a
    // navigation request, closing the window) reaches a window that is already running.
    fauswerten_stoped = false;
    QTimer::singleShot(0, this, &Tauswerten::loadGroup);
    return true;
}

void Tauswerten::loadGroup()
{
    // Drops any file that a mouse press readied for dragging in the previous group.
    FDragDropQuelle.KillFiles();
    fauswerten_stop = false;
    // Marks a load as running: act(), startDrag(), F5 and the preview toggle do nothing until the
    // end of this method sets it back.
    fauswerten_stoped = false;
    const QList<REvaluationFile> files = session_.enterGroup();
    f_balken->setRange(0, session_.maxtrnr());
    f_balken->setValue(session_.trnr());
    f_label->setText(QStringLiteral("%1/%2").arg(session_.trnr()).arg(session_.maxtrnr()));
    wahlgrid->setRowCount(0);
    fPreviewList.clear();
    // Sized before rows are filled, because putRows shortens paths to the width of column 1.
    sizeColumns();
    setWindowTitle(evaluationLoadingText());

    const bool preview = cbEnablePreview->isChecked();
    QString caption;
    try {
        for (const REvaluationFile& file : files) {
            const int first = wahlgrid->rowCount();
            // Each file first gets placeholder rows, and processEvents lets those paint. The real
            // rows are then written over the same three rows.
            wahlgrid->setRowCount(first + 3);
            putRows(first, evaluationLoadingRows(file, preview));
            if (first == 0)
                wahlgrid->setCurrentCell(0, 1);
            // A timer tick that runs here finds a request, sets fauswerten_stop and returns while
            // loading. The loop then breaks, and the request runs on the first tick after loading
            // ends.
            QCoreApplication::processEvents();
            if (fauswerten_stop) {
                caption = tr("Laden abgebrochen!");
                // On a break the current file's rows keep their placeholder text, and later files
                // are not added.
                break;
            }
            // The preview is registered before the real rows are written, so the delegate finds
            // the image when the 'p' row paints.
            if (showsPreview(file.path, preview) && QFileInfo::exists(file.path))
                fPreviewList.add(file.path);
            putRows(first, evaluationRows(file, preview, reader_));
        }
        if (caption.isEmpty())
            caption = TEvaluationSession::captionFor(static_cast<int>(files.size()));
    } catch (const std::exception& e) {
        caption = QString::fromLocal8Bit(e.what());
    }
    fcaptiontext = caption;
    setWindowTitle(fcaptiontext);
    // Loading has ended, which lets actions and queued navigation through.
    fauswerten_stoped = true;
    updateSelection();
}

void Tauswerten::putRows(int firstRow, const REvaluationFileRows& rows)
{
    const auto widthOf = [this](const QString& text) { return wahlgrid->fontMetrics().horizontalAdvance(text); };
    for (int i = 0; i < 3; ++i) {
        const REvaluationRow& row = rows[static_cast<size_t>(i)];
        const int r = firstRow + i;
        // Path rows are shortened from the left to column 1's width minus 8 pixels; the full path
        // is kept as the tooltip.
        const QString value = row.kind == QLatin1Char('f')
            ? ShortenPathFromLeft(row.value, wahlgrid->columnWidth(1) - 8, widthOf)
            : row.value;
        wahlgrid->setItem(r, 0, new QTableWidgetItem(row.label));
        wahlgrid->setItem(r, 1, new QTableWidgetItem(value));
        wahlgrid->setItem(r, tableIndexColumn, new QTableWidgetItem(QString::number(row.tableIndex)));
        wahlgrid->setItem(r, kindColumn, new QTableWidgetItem(QString(row.kind)));
        if (row.kind == QLatin1Char('f'))
            wahlgrid->item(r, 1)->setToolTip(row.value);
        // Preview rows get previewHeight; the other rows keep the header's default height.
        wahlgrid->setRowHeight(
            r, row.kind == QLatin1Char('p') ? previewHeight : wahlgrid->verticalHeader()->defaultSectionSize());
    }
}

void Tauswerten::sizeColumns()
{
    wahlgrid->setColumnWidth(0, labelColumnWidth);
    // Column 1 takes the rest of the grid width after the label column and a 40-pixel margin, at
    // least 100. An 800-pixel grid gives 660; a 200-pixel grid would give 60, so it gets 100.
    wahlgrid->setColumnWidth(1, std::max(labelColumnWidth, wahlgrid->width() - labelColumnWidth - gridMargin));
}

void Tauswerten::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    sizeColumns();
    const auto widthOf = [this](const QString& text) { return wahlgrid->fontMetrics().horizontalAdvance(text); };
    for (int r = 0; r < wahlgrid->rowCount(); ++r) {
        QTableWidgetItem* value = wahlgrid->item(r, 1);
        const QTableWidgetItem* kind = wahlgrid->item(r, kindColumn);
        if (value && kind && kind->text() == QLatin1String("f"))
            value->setText(ShortenPathFromLeft(value->toolTip(), wahlgrid->columnWidth(1) - 8, widthOf));
    }
}

int Tauswerten::tableIndexOf(int row) const
{
    const QTableWidgetItem* item = row >= 0 ? wahlgrid->item(row, tableIndexColumn) : nullptr;
    // Negative rows and rows without an index item both give -1.
    return item ? item->text().toInt() : -1;
}

QString Tauswerten::selectedPath() const
{
    // Empty when there is no current row or the result has no file for that row's index.
    const std::optional<REvaluationFile> file = session_.result().file(tableIndexOf(wahlgrid->currentRow()));
    return file ? file->path : QString();
}

void Tauswerten::updateSelection()
{
    const QString path = selectedPath();
    // Every file action needs a path that still exists on disk; the tag editor also needs actions_
    // to offer one.
    const bool exists = !path.isEmpty() && QFileInfo::exists(path);
    for (QPushButton* b : {b_oeffnen, b_verzeichnis, b_zwischenabl, b_loeschen, b_verschieben, b_behalten, b_ersetzen})
        b->setEnabled(exists);
    b_tageditor->setEnabled(exists && actions_.offersTagEditor());
    wahlgrid->setToolTip(path);
    if (fauswerten_stoped && !path.isEmpty())
        setWindowTitle(fcaptiontext + QStringLiteral(" - ") + path);
    // Markers depend on the current row, so the whole viewport is repainted.
    wahlgrid->viewport()->update();
}

void Tauswerten::act(Action action)
{
    // Ignored while a group is loading, so the grid rows and session stay in step.
    if (!fauswerten_stoped)
        return;
    const QString path = selectedPath();
    if (path.isEmpty())
        return;
    wahlgrid->viewport()->update();
    // The group number is read before the action, which may change the session.
    const int group = session_.trnr();
    bool reload = false;
    QString selectAfter = path;
    switch (action) {
        case Action::Oeffnen:
            if (actions_.oeffnen(path))
                fabgespieltedatei = path;
            wahlgrid->viewport()->update();
            break;
        case Action::Verzeichnis:
            actions_.verzeichnis(path);
            break;
        case Action::Tageditor: {
            // The editor may have changed the tags or the name: the group is shown again, the file
            // under its new name.
            const QString renamed = actions_.tageditor(path);
            if (!renamed.isEmpty()) {
                session_.renameFile(tableIndexOf(wahlgrid->currentRow()), renamed);
                selectAfter = renamed;
            }
            reload = true;
            raise();
            activateWindow();
            break;
        }
        case Action::Zwischenablage:
            actions_.zwischenablage(path);
            break;
        case Action::Loeschen:
            reload = actions_.loeschen(path, group);
            break;
        case Action::Verschieben:
            reload = actions_.verschieben(path);
            // The folder is stored whether or not the move succeeded, so the next move starts
            // where the user last pointed.
            lastTargetFolder() = actions_.zielPfad();
            break;
        case Action::Behalten:
            reload = actions_.behalten(path, group);
            break;
        case Action::Ersetzen: {
            // The first checked option wins, tested in the order "nur Tag", then "Datei - Tag";
            // otherwise "Datei + Tag".
            const TErsetzenOption option = eopt3->isChecked() ? TErsetzenOption::NurTag
                : eopt2->isChecked()                          ? TErsetzenOption::DateiOhneTag
                                                              : TErsetzenOption::DateiUndTag;
            reload = actions_.ersetzen(path, group, option, shell().settings.unicodetags);
            raise();
            activateWindow();
            break;
        }
    }
    // Only actions that report a change rebuild the group; the rest just refresh buttons and
    // title.
    if (reload) {
        loadGroup();
        selectAfterAction(selectAfter);
    } else {
        updateSelection();
    }
}

void Tauswerten::selectAfterAction(const QString& actedPath)
{
    QStringList paths;
    int acted = 0;
    // Collects one path per file, read from that file's first row. Files the result no longer has
    // keep an empty slot, so positions match grid rows / 3.
    for (int row = 0; row < wahlgrid->rowCount(); row += rowsPerFile) {
        const std::optional<REvaluationFile> file = session_.result().file(tableIndexOf(row));
        // When the acted path is gone, acted stays 0. For example, a path found at row 6 gives
        // acted 2.
        if (file && file->path == actedPath)
            acted = static_cast<int>(paths.size());
        paths << (file ? file->path : QString());
    }
    const int target = TEvaluationSession::fileAfterAction(paths, acted);
    if (target >= 0)
        wahlgrid->setCurrentCell(target * rowsPerFile, 1);
}

void Tauswerten::aktionstimerTimer()
{
    // Idle ticks cost nothing: no request, or the window is hidden.
    if (!isVisible() || faktion == keine)
        return;
    // Asks a running load to break off; while it is still running, the request stays queued for
    // the next tick.
    fauswerten_stop = true;
    if (!fauswerten_stoped)
        return;
    fabgespieltedatei.clear();
    const int aktion = faktion;
    // Cleared before stepping, so a request made while loadGroup runs below is kept for the next
    // tick.
    faktion = keine;
    using Step = TEvaluationSession::Step;
    const Step step = aktion == zurueck ? session_.zurueck()
        : aktion == springen            ? session_.springen()
                                        : session_.naechstes();
    if (step == Step::Load)
        loadGroup();
    else if (step == Step::Close)
        close();
    else
        wahlgrid->viewport()->update();
}

bool Tauswerten::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == wahlgrid && event->type() == QEvent::KeyPress)
        return gridKey(static_cast<QKeyEvent*>(event));
    if (watched != wahlgrid->viewport())
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::Wheel:
            // One wheel notch moves one file (three rows), and the event is consumed so the grid
            // does not scroll by itself.
            moveSelection(static_cast<QWheelEvent*>(event)->angleDelta().y() > 0 ? -3 : 3);
            return true;
        case QEvent::MouseButtonPress: {  // the grid then selects the row as usual
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // Only a left press arms a drag, but a press with any button readies the file under
            // the cursor, or clears it on empty space.
            if (mouse->button() == Qt::LeftButton)
                pressedAt_ = mouse->pos();
            const std::optional<REvaluationFile> file =
                session_.result().file(tableIndexOf(wahlgrid->rowAt(mouse->pos().y())));
            if (file)
                FDragDropQuelle.LoadFile(file->path);
            else
                FDragDropQuelle.KillFiles();
            return false;
        }
        case QEvent::MouseMove: {  // held down and moved: the file is dragged, once per press
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (!(mouse->buttons() & Qt::LeftButton))
                return false;
            // Dragging starts once the mouse has moved the platform's drag distance, and only once
            // per press. Move events are consumed while the button is held, so the grid does not
            // select by dragging.
            if (pressedAt_ && (mouse->pos() - *pressedAt_).manhattanLength() >= QApplication::startDragDistance()) {
                pressedAt_.reset();
                startDrag();
            }
            return true;
        }
        default:
            return QDialog::eventFilter(watched, event);
    }
}

void Tauswerten::startDrag()
{
    // A drag is refused while loading, because the rows and drag source may not match yet.
    if (!fauswerten_stoped) {
        showInformation(tr("Funktion nicht möglich solange noch Daten geladen werden!"));
        return;
    }
    if (!FDragDropQuelle.CheckFiles())
        return;
    DebugLog(QStringLiteral("E_dragdrop start"));
    FDragDropQuelle.StartDragDrop(wahlgrid);
}

bool Tauswerten::gridKey(QKeyEvent* event)
{
    // The platform's copy shortcut is checked before the plain key switch.
    if (event->matches(QKeySequence::Copy)) {
        act(Action::Zwischenablage);
        return true;
    }
    switch (event->key()) {
        case Qt::Key_Backspace:
            act(Action::Verschieben);
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            act(Action::Oeffnen);
            break;
        case Qt::Key_PageUp:
        case Qt::Key_Left:
            requestAktion(zurueck);
            break;
        case Qt::Key_PageDown:
        case Qt::Key_Right:
            requestAktion(naechstes);
            break;
        // Up and Down jump a whole file (three rows) instead of one row.
        case Qt::Key_Up:
            moveSelection(-3);
            break;
        case Qt::Key_Down:
            moveSelection(3);
            break;
        case Qt::Key_Insert:
            act(Action::Behalten);
            break;
        case Qt::Key_Delete:
            act(Action::Loeschen);
            break;
        case Qt::Key_F5:
            if (fauswerten_stoped)
                loadGroup();
            break;
        default:
            // Unhandled keys return false, so the grid still processes them as usual.
            return false;
    }
    return true;
}

void Tauswerten::moveSelection(int rows)
{
    const int target = wahlgrid->currentRow() + rows;
    // A move past either end is ignored. From row 1, a move of -3 would reach -2, so the selection
    // stays.
    if (target >= 0 && target < wahlgrid->rowCount())
        wahlgrid->setCurrentCell(target, 1);
}

void Tauswerten::done(int result)
{
    DebugLog(QStringLiteral("Formclose Auswertenform"));
    // Memory is released on every close. The cleanup below runs only while the window is still
    // visible.
    Speicherfreigabe(false, QStringLiteral("tauswerten close"));
    if (isVisible()) {
        // Breaks off a load that is still running inside processEvents.
        fauswerten_stop = true;
        FDragDropQuelle.KillFiles();
        fPreviewList.clear();
        actions_.forgetAnswers();
        storeFormPlacement(this, placementName);
    }
    // The timer is stopped on every close, so no queued navigation runs after the window is gone.
    aktionstimer.stop();
    QDialog::done(result);
}

/*
 * A top-level window that shows a ProcessingStatus. viewChanged receives a bit mask of changed
 * parts and copies just those parts of view() into the labels, the bar and the buttons. Log
 * entries are collected in pendingLog_ and written out by a zero-delay timer or before any view
 * refresh, whichever comes first. Closing the window, by title bar or button, reports
 * closedByUser. The destructor removes the window from the session when it is still installed
 * there.
 */
#include "exec/gui/status_frame_window.h"

#include "session/gui/form_hook.h"
#include "session/session.h"
#include "session/window_placement.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int actionLabelWidth = 145;

// An unchanged text is not set again, so frequent refreshes do not relayout and repaint labels
// whose text stayed the same.
void setText(QLabel* label, const QString& text)
{
    if (label->text() != text)
        label->setText(text);
}
}  // namespace

Tstatusframe::Tstatusframe(QWidget* parent, StatusClock clock)
    : QWidget(parent, Qt::Window),
      ProcessingStatus(std::move(clock))
{
    setObjectName(QStringLiteral("statusframe"));
    setAttribute(Qt::WA_QuitOnClose, false);  // a log left open does not keep the program running
    setWindowTitle(view().caption);
    auto* layout = new QVBoxLayout(this);

    labels_ = new QWidget(this);
    auto* grid = new QGridLayout(labels_);
    grid->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(labels_);
    zahl_ges_ = addValueRow(tr("zu verarbeitende Dateien:"), QStringLiteral("zahl_ges"));
    zahl_verarbeitet_ = addValueRow(tr("davon schon verarbeitet:"), QStringLiteral("zahl_verarbeitet"));
    zahl_rest_ = addValueRow(tr("=> verbleibende Dateien:"), QStringLiteral("zahl_rest"));
    aktuelledatei_ = addValueRow(tr("letzte verarbeitete Datei:"), QStringLiteral("aktuelledatei"));
    aktion_ = addValueRow(tr("letzte Aktion:"), QStringLiteral("aktion"));
    // The action label is kept at least 145 pixels wide, whatever its current text.
    aktion_->setMinimumWidth(actionLabelWidth);
    zahlstat_dpd_ = addValueRow(tr("Dauer pro Datei:"), QStringLiteral("zahlstat_dpd"));
    zahlstat_dpm_ = addValueRow(tr("Dateien pro Minute:"), QStringLiteral("zahlstat_dpm"));
    zahlstat_restzeit_ = addValueRow(tr("Restzeit:"), QStringLiteral("zahlstat_restzeit"), tr("ca."));

    ProgressBar_fortschritt_ = new QProgressBar(this);
    ProgressBar_fortschritt_->setObjectName(QStringLiteral("ProgressBar_fortschritt"));
    layout->addWidget(ProgressBar_fortschritt_);

    log_memo_ = new QPlainTextEdit(this);
    log_memo_->setObjectName(QStringLiteral("log_memo"));
    log_memo_->setReadOnly(true);
    layout->addWidget(log_memo_, 1);

    auto* buttons = new QHBoxLayout;
    c_ausblenden_ = new QCheckBox(tr("ausblenden"), this);
    c_ausblenden_->setObjectName(QStringLiteral("c_ausblenden"));
    c_ausblenden_->setToolTip(tr("Hiermit können Sie die Performance auf langsameren PCs erhöhen"));
    connect(c_ausblenden_, &QCheckBox::toggled, this, [this](bool on) { ausblendenClicked(on); });
    btnPause_ = new QPushButton(this);
    btnPause_->setObjectName(QStringLiteral("btnPause"));
    connect(btnPause_, &QPushButton::clicked, this, [this] { pauseClicked(); });
    btnAbbruchSchliessen_ = new QPushButton(this);
    btnAbbruchSchliessen_->setObjectName(QStringLiteral("btnAbbruchSchliessen"));
    // Cancel and Close both go through close(), so the button reaches closeEvent just like the
    // title bar does.
    connect(btnAbbruchSchliessen_, &QPushButton::clicked, this, &QWidget::close);
    buttons->addWidget(c_ausblenden_);
    buttons->addStretch();
    buttons->addWidget(btnPause_);
    buttons->addWidget(btnAbbruchSchliessen_);
    layout->addLayout(buttons);

    resize(520, 420);
    // ~0u sets every part bit, so the new window shows the whole current view at once, visibility
    // included.
    viewChanged(~0u);
    TFormHook::hook(this);
}

Tstatusframe::~Tstatusframe()
{
    if (&session().statusframe() == this)
        session().installStatusFrame(nullptr);
}

QLabel* Tstatusframe::addValueRow(const QString& caption, const QString& name, const QString& prefix)
{
    // The grid is the layout set on labels_ in the constructor; each call adds its row below the
    // rows already there.
    auto* grid = static_cast<QGridLayout*>(labels_->layout());
    const int row = grid->rowCount();
    grid->addWidget(new QLabel(caption, labels_), row, 0);
    if (!prefix.isEmpty())
        grid->addWidget(new QLabel(prefix, labels_), row, 1);
    auto* value = new QLabel(labels_);
    value->setObjectName(name);
    // Plain text, so a file name containing markup characters is shown as it is.
    value->setTextFormat(Qt::PlainText);
    grid->addWidget(value, row, 2);
    // Column 2 takes all spare width, leaving the most room for long file names.
    grid->setColumnStretch(2, 1);
    return value;
}

void Tstatusframe::viewChanged(unsigned parts)
{
    // Pending log lines go out first, so the log is never behind the labels shown with it.
    flushLog();
    const StatusView& v = view();
    if (parts & CaptionPart)
        setWindowTitle(v.caption);
    if (parts & CurrentFilePart)
        setText(aktuelledatei_, v.aktuelledatei);
    if (parts & CountsPart) {
        setText(zahl_ges_, v.zahl_ges);
        setText(zahl_verarbeitet_, v.zahl_verarbeitet);
        setText(zahl_rest_, v.zahl_rest);
    }
    if (parts & ActionPart) {
        setText(aktion_, v.aktion);
        // repaint paints the action at once instead of waiting for the event loop.
        aktion_->repaint();
    }
    if (parts & StatisticsPart) {
        setText(zahlstat_dpd_, v.zahlstat_dpd);
        setText(zahlstat_dpm_, v.zahlstat_dpm);
        setText(zahlstat_restzeit_, v.zahlstat_restzeit);
    }
    if (parts & ProgressPart) {
        // The range is set only when the maximum changed; the value is set on every refresh.
        if (ProgressBar_fortschritt_->maximum() != v.progressMax)
            ProgressBar_fortschritt_->setRange(0, v.progressMax);
        ProgressBar_fortschritt_->setValue(v.progressPos);
    }
    if (parts & ControlsPart) {
        // Starting from the application palette each time means the paused colour disappears again
        // once the run resumes.
        QPalette bar = QApplication::palette(ProgressBar_fortschritt_);
        if (v.barPaused)
            bar.setColor(QPalette::Highlight, QColor(230, 190, 40));
        ProgressBar_fortschritt_->setPalette(bar);
        ProgressBar_fortschritt_->setProperty("paused", v.barPaused);
        btnPause_->setText(v.pauseCaption);
        // Visibility changes only when it differs, so focus moves to the pause button when it
        // appears, not on every refresh.
        if (btnPause_->isHidden() == v.pauseVisible) {
            btnPause_->setVisible(v.pauseVisible);
            if (v.pauseVisible)
                btnPause_->setFocus();
        }
        btnAbbruchSchliessen_->setText(v.ended ? tr("Schließen") : tr("Abbrechen"));
        // Once the run has ended, the close button becomes the default, so Enter closes the
        // window.
        btnAbbruchSchliessen_->setDefault(v.ended);
    }
    // Acted on only when it differs from the window, so a refresh does not raise an already open
    // window again.
    if ((parts & VisibilityPart) && isVisible() != v.visible) {
        if (v.visible) {
            placeBesideMainWindow();
            show();
            raise();
        } else {
            hide();
        }
    }
}

void Tstatusframe::logAppended(const QString& datei, const QString& meldung)
{
    // Entries are collected and shown together when the window is refreshed or the event loop runs.
    if (pendingLog_.isEmpty())
        QTimer::singleShot(0, this, &Tstatusframe::flushLog);
    else
        pendingLog_ += QLatin1Char('\n');
    // Each entry is the file, a newline, ">" and the message; entries of one batch are separated
    // by an empty line, so two entries give "a\n>ok\n\nb\n>ok\n".
    pendingLog_ += datei + QStringLiteral("\n>") + meldung + QLatin1Char('\n');
}

void Tstatusframe::logCleared()
{
    // Pending entries are dropped too, so cleared lines cannot reappear with the next flush.
    pendingLog_.clear();
    log_memo_->clear();
}

void Tstatusframe::flushLog()
{
    // A timer flush after viewChanged has already written the batch finds it empty and does
    // nothing.
    if (pendingLog_.isEmpty())
        return;
    log_memo_->appendPlainText(pendingLog_);
    pendingLog_.clear();
}

void Tstatusframe::placeBesideMainWindow()
{
    const QWidget* main = parentWidget() ? parentWidget()->window() : nullptr;
    // Without a visible main window on a screen nothing happens and placed_ stays false, so a
    // later show tries again; after one placement a window the user moved keeps its place.
    if (placed_ || main == nullptr || !main->isVisible() || main->screen() == nullptr)
        return;
    placed_ = true;
    // The position comes from besideWindow, given the main window's frame, this window's size and
    // the available area of the main window's screen.
    move(besideWindow(main->frameGeometry(), frameGeometry().size(), main->screen()->availableGeometry()).topLeft());
}

void Tstatusframe::bringToFront()
{
    if (QWidget* main = parentWidget() ? parentWidget()->window() : nullptr) {
        // A minimized main window is restored first, since raising it alone would leave it
        // minimized.
        if (main->isMinimized())
            main->showNormal();
        main->raise();
        main->activateWindow();
    }
    // This window is raised after the main window, so it ends up in front of it.
    if (isVisible())
        raise();
}

void Tstatusframe::closeEvent(QCloseEvent* event)
{
    // closedByUser is called before the event is accepted, so every close is reported and the
    // window always closes.
    closedByUser();
    event->accept();
}

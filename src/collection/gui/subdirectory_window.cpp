/*
 * Runs a directory scan on a worker thread while this window spins its own nested event loop. A
 * timer copies the worker's progress onto the labels and log. When the scan ends, the worker
 * queues `stopWaiting()`. A close during the scan only sets `cancel_`, and the window goes after
 * the worker has stopped. The scan's results land in the collection's scanner tables.
 */
#include "collection/gui/subdirectory_window.h"

#include "collection/directory_scanner.h"
#include "collection/file_collection.h"
#include "platform/cli_notifier.h"
#include "platform/notifier.h"
#include "session/gui/form_hook.h"
#include "session/gui/form_placement.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <thread>

namespace {
const QString placementName = QStringLiteral("subdirectory");
// Interval of the timer that brings progress onto the window.
constexpr int pollMilliseconds = 100;
}  // namespace

Tsubdirectory::Tsubdirectory(FileCollection& files, QWidget* parent)
    : QWidget(parent, Qt::Dialog),
      TDirectoryScanRunner(files),
      Infobox1(new QGroupBox(tr("Aktuelles Verzeichnis"), this)),
      aktuellesverzeichnis(new QLabel(Infobox1)),
      abbrechen(new QPushButton(tr("abbrechen"), this)),
      Infobox2(new QGroupBox(tr("Status"), this)),
      statuslabel(new QLabel(Infobox2)),
      Log(new QPlainTextEdit(this)),
      p_status(new QLabel(Infobox2))
{
    setObjectName(QStringLiteral("Tsubdirectory"));
    setWindowTitle(tr("Lese Verzeichnisse"));
    setWindowModality(Qt::ApplicationModal);
    abbrechen->setObjectName(QStringLiteral("abbrechen"));
    Log->setObjectName(QStringLiteral("Log"));
    Log->setReadOnly(true);
    aktuellesverzeichnis->setTextInteractionFlags(Qt::TextSelectableByMouse);
    aktuellesverzeichnis->setSizePolicy(QSizePolicy::Ignored,
                                        QSizePolicy::Preferred);  // long paths never widen the window
    p_status->setFixedWidth(30);

    auto* directoryLayout = new QVBoxLayout(Infobox1);
    directoryLayout->addWidget(aktuellesverzeichnis);
    auto* statusLayout = new QHBoxLayout(Infobox2);
    statusLayout->addWidget(statuslabel, 1);
    statusLayout->addWidget(p_status);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(abbrechen);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Infobox1);
    layout->addWidget(Infobox2);
    layout->addWidget(Log, 1);
    layout->addLayout(buttons);

    connect(abbrechen, &QPushButton::clicked, this, &QWidget::close);
    connect(&poll_, &QTimer::timeout, this, &Tsubdirectory::showProgress);
    restoreFormPlacement(this, placementName, QSize(640, 420), false);
    TFormHook::hook(this);
}

void Tsubdirectory::clear() { files().scanner.clear(); }

void Tsubdirectory::Leseverzeichnis(const QString& verz, const QString& scanextfilter, bool unterverz,
                                    bool leereverzentfernen, bool debugaktiv)
{
    // Results of an earlier scan are cleared even when verz is empty.
    clear();
    if (verz.isEmpty())
        return;
    // Held for the whole call, including the wait after the scan until the user closes the window.
    const TScanActivity active(files());
    setWindowTitle(tr("Lese Verzeichnisse"));
    aktuellesverzeichnis->setText(withTrailingSlash(verz));
    statuslabel->setText(tr("Verzeichnisscanner wird gestartet..."));
    abbrechen->setText(tr("abbrechen"));
    Log->clear();
    p_status->clear();
    // The window may be reused, so every trace of the previous scan is reset.
    progress_.reset();
    cancel_ = false;
    scanning_ = true;
    show();

    ScanOutcome outcome = ScanOutcome::Completed;
    // Captures outcome and this by reference, which holds because `join()` comes before return.
    // The queued call runs only once the loop in `waitHere()` is processing events, so `waiting_`
    // is already set.
    std::thread worker([&] {
        outcome = scanDirectoryTree({verz, scanextfilter, unterverz, leereverzentfernen, debugaktiv}, files().scanner,
                                    progress_, cancel_);
        QMetaObject::invokeMethod(this, &Tsubdirectory::stopWaiting, Qt::QueuedConnection);
    });
    poll_.start(pollMilliseconds);
    waitHere();
    worker.join();
    // `scanning_` is cleared before the last report is shown, so a close from now on is accepted.
    poll_.stop();
    scanning_ = false;
    showProgress();

    setWindowTitle(tr("Lese Verzeichnisse (abgeschlossen)"));
    aktuellesverzeichnis->setText(QStringLiteral("--"));
    statuslabel->setText(QStringLiteral("--"));
    // A missing start folder closes with a warning. A cancelled scan, or one with an empty log,
    // closes silently. Otherwise the window stays with "schließen" until closed.
    if (outcome == ScanOutcome::StartMissing) {
        close();
        showWarning(startDirectoryMissingText());
    } else if (cancel_ || Log->document()->isEmpty()) {
        close();
    } else {
        abbrechen->setText(tr("schließen"));
        showInformation(
            tr("Verzeichnisse und Dateien wurden erfasst.") + QStringLiteral("\n\r")
            + tr("Aufgrund von Berechtigungsbeschränkungen nicht eingelesene Verzeichnisse werden angezeigt!"));
        // Waits again only if the window is still shown; a window already closed would never end
        // the loop.
        if (isVisible())
            waitHere();  // until the user closes the window
    }
}

void Tsubdirectory::closeEvent(QCloseEvent* event)
{
    if (scanning_) {  // the worker stops at its next entry; the window goes when it has
        cancel_ = true;
        event->ignore();
        return;
    }
    // The placement is stored only when the close is accepted.
    storeFormPlacement(this, placementName);
    event->accept();
    // Ends whichever `waitHere()` loop is running.
    stopWaiting();
}

void Tsubdirectory::showProgress()
{
    // Empty directory or status fields leave the labels as they were; the activity sign is always
    // overwritten.
    const TScanProgress::Snapshot now = progress_.take();
    if (!now.directory.isEmpty())
        aktuellesverzeichnis->setText(now.directory);
    if (!now.status.isEmpty())
        statuslabel->setText(now.status);
    p_status->setText(now.spinner);
    for (const QString& line : now.newLogLines)
        Log->appendPlainText(messageForDisplay(line));
}

void Tsubdirectory::waitHere()
{
    QEventLoop loop;
    waiting_ = &loop;
    // A nested loop; `waiting_` lets `stopWaiting()` quit exactly this loop.
    loop.exec(QEventLoop::DialogExec);
    waiting_ = nullptr;
}

void Tsubdirectory::stopWaiting()
{
    // Does nothing when no loop is running.
    if (waiting_ != nullptr)
        waiting_->quit();
}

/*
 * Runs a fingerprint title search for one file and lets the user take the tags of a matching file.
 * anzeigen stores the search inputs, clears the lists and marks a search as pending before exec.
 * showEvent then queues startSearch, which either fills the list or ends the dialog with a
 * message. A double-click stores the chosen entry and accepts, and after exec returns anzeigen
 * copies the tags from that entry through takeTagsOfFile.
 */
#include "functions/tags/gui/tageditor_fingerprint_dialog.h"

#include "platform/notifier.h"
#include "session/gui/form_hook.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

TTageditorFingerprintDlg::TTageditorFingerprintDlg(QWidget* parent)
    : QDialog(parent),
      lbstatus(new QLabel(this)),
      lbdateien(new QListWidget(this))
{
    setObjectName(QStringLiteral("TTageditorFingerprintDlg"));
    setWindowTitle(tr("Titelsuche"));
    lbstatus->setObjectName(QStringLiteral("lbstatus"));
    lbdateien->setObjectName(QStringLiteral("lbdateien"));
    auto* cancel = new QPushButton(tr("Abbruch"), this);
    cancel->setObjectName(QStringLiteral("bAbbruch"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lbstatus);
    layout->addWidget(lbdateien, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(new QLabel(tr("Doppelklick übernimmt die Tags der Datei"), this), 1);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    resize(640, 320);

    connect(lbdateien, &QListWidget::itemDoubleClicked, this, &TTageditorFingerprintDlg::choose);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    TFormHook::hook(this);
}

bool TTageditorFingerprintDlg::anzeigen(const QString& filename, const QString& dbpath, RAdvancedTags& AdvancedTags,
                                        RSimpleTags& SimpleTags, const QString& dbininame)
{
    ffilename = filename;
    fdbpath = dbpath;
    fininame = dbininame;
    // The previous choice is cleared so a cancelled run returns false instead of reusing an
    // earlier file.
    fselected.clear();
    lbdateien->clear();
    lbstatus->clear();
    fsearchPending = true;
    exec();
    if (fselected.isEmpty())
        return false;
    QString error;
    const bool taken = takeTagsOfFile(fselected, AdvancedTags, SimpleTags, error);
    // A non-empty error is shown as a warning whatever takeTagsOfFile returned.
    if (!error.isEmpty())
        showWarning(error);
    return taken;
}

void TTageditorFingerprintDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Searching takes a while in this thread: the dialog is painted first.
    if (std::exchange(fsearchPending, false))
        QMetaObject::invokeMethod(this, &TTageditorFingerprintDlg::startSearch, Qt::QueuedConnection);
}

void TTageditorFingerprintDlg::startSearch()
{
    // The dialog may be closed before the queued call runs; nothing is searched then.
    if (!isVisible())
        return;
    const TitleSearch::Result result = fsearch.search(ffilename, fdbpath, fininame, [this](const QString& status) {
        lbstatus->setText(status);
        // repaint draws each status at once, since the search runs in this thread and no events
        // are handled until it returns.
        lbstatus->repaint();
    });
    lbdateien->addItems(result.files);
    // Only a found result keeps the dialog open for a choice. A no-match result is shown as
    // information and any other outcome as a warning; both then reject, so anzeigen returns false.
    if (result.outcome == TitleSearch::Outcome::Found)
        return;
    if (result.outcome == TitleSearch::Outcome::NoMatch)
        showInformation(result.message);
    else
        showWarning(result.message);
    reject();
}

void TTageditorFingerprintDlg::choose(const QListWidgetItem* item)
{
    fselected = item->text();
    accept();
}

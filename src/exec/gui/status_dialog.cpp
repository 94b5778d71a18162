/*
 * A status dialog whose log is a read-only QPlainTextEdit and whose progress is a QProgressBar.
 * Clear resets both, each progress setter makes the bar visible again, and AddLog restarts the log
 * rather than let it grow past the limit.
 */
#include "exec/gui/status_dialog.h"

#include "session/gui/form_hook.h"

#include <QPlainTextEdit>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {
constexpr int maxLogCharacters = 100000;
}

TStatusdlg::TStatusdlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Statusdlg"));
    auto* layout = new QVBoxLayout(this);
    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(QStringLiteral("memo"));
    memo_->setReadOnly(true);
    bar_ = new QProgressBar(this);
    bar_->setObjectName(QStringLiteral("ProgressBar"));
    layout->addWidget(memo_, 1);
    layout->addWidget(bar_);
    resize(480, 320);
    Clear(false);
    TFormHook::hook(this);
}

void TStatusdlg::Clear(bool HideProgressbar)
{
    memo_->clear();  // the empty line it starts with is written with the first entry
    bar_->setRange(0, 100);
    bar_->setValue(0);
    bar_->setVisible(!HideProgressbar);
}

int TStatusdlg::ProgressMax() const { return bar_->maximum(); }

void TStatusdlg::setProgressMax(int max)
{
    bar_->setVisible(true);
    // Only a changed maximum resets the value, so setting the same maximum again keeps the current
    // position.
    if (max != bar_->maximum()) {
        bar_->setValue(0);
        bar_->setMaximum(max);
    }
}

int TStatusdlg::Progress() const { return bar_->value(); }

void TStatusdlg::setProgress(int position)
{
    bar_->setVisible(true);
    if (position != bar_->value())
        bar_->setValue(position);
}

void TStatusdlg::AddLog(const QString& msg)
{
    // characterCount() counts one more than the text (the closing paragraph separator).
    if (memo_->document()->characterCount() - 1 + msg.size() + 1 > maxLogCharacters) {
        // With 99990 characters shown and a 20-character message, 99990 + 20 + 1 = 100011 exceeds
        // 100000, so the log restarts with "Fortsetzung:" and then takes the message.
        memo_->clear();
        memo_->appendPlainText(tr("Fortsetzung:"));
    }
    // An empty document gets a newline before the message, leaving the empty first line; later
    // messages are appended as new paragraphs.
    if (memo_->document()->isEmpty())
        memo_->setPlainText(QLatin1Char('\n') + msg);
    else
        memo_->appendPlainText(msg);
    // repaint paints at once, because the jobs run in the GUI thread and no event loop would
    // update the view in between.
    memo_->repaint();
}

QString TStatusdlg::logText() const { return memo_->toPlainText(); }

bool TStatusdlg::progressVisible() const { return !bar_->isHidden(); }

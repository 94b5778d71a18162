/*
 * Shows the memory statistics from memoryInfoLines as read-only fixed-width text. The constructor
 * fills the text once, the Aktualisieren button fills it again, and Close rejects the dialog.
 */
#include "shell/gui/memory_window.h"

#include "session/gui/form_hook.h"
#include "shell/memory_info.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TMemoryWindow::TMemoryWindow(QWidget* parent) : QDialog(parent), text_(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("TMemoryWindow"));
    setWindowTitle(tr("Speicherinformationen"));
    resize(460, 300);
    text_->setReadOnly(true);
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* refreshButton = buttons->addButton(tr("Aktualisieren"), QDialogButtonBox::ActionRole);
    connect(refreshButton, &QPushButton::clicked, this, &TMemoryWindow::refresh);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(buttons);
    // Filled before the dialog is shown, so it never opens empty.
    refresh();
    TFormHook::hook(this);
}

// Joins the lines with newlines and replaces the whole text on each call.
void TMemoryWindow::refresh() { text_->setPlainText(memoryInfoLines().join(QLatin1Char('\n'))); }

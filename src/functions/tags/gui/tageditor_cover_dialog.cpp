/*
 * Lets the user pick a picture type from the list CoverTypeTexts supplies. Anzeigen preselects a
 * row, runs the dialog modally and writes the chosen row index back as the type only when the
 * dialog is accepted.
 */
#include "functions/tags/gui/tageditor_cover_dialog.h"

#include "media/advanced_tag_records.h"
#include "session/gui/form_hook.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TTagEditorCoverDlg::TTagEditorCoverDlg(QWidget* parent) : QDialog(parent), covertypen(new QListWidget(this))
{
    setObjectName(QStringLiteral("TTagEditorCoverDlg"));
    setWindowTitle(tr("Cover hinzufügen/ändern"));
    covertypen->setObjectName(QStringLiteral("covertypen"));
    covertypen->addItems(CoverTypeTexts());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Ok"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Abbruch"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(covertypen);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A double-click accepts with the clicked row current, the same as selecting it and pressing
    // "Ok".
    connect(covertypen, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    resize(320, 420);
    TFormHook::hook(this);
}

int TTagEditorCoverDlg::Anzeigen(quint8& CoverTyp)
{
    // A type beyond the list falls back to the first row, so CoverTyp 30 on a shorter list starts
    // on row 0.
    covertypen->setCurrentRow(CoverTyp < covertypen->count() ? CoverTyp : 0);
    const int result = exec();
    if (result == QDialog::Accepted && covertypen->currentRow() >= 0)
        CoverTyp = static_cast<quint8>(covertypen->currentRow());
    return result;
}

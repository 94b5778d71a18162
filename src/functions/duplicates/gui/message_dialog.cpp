/*
 * Shows an RMessageDlgRequest as a modal dialog. The title, size, text, buttons and tick-box
 * caption all come from the request helpers. The dialog returns which button closed it and whether
 * "zukünftig nicht mehr anzeigen" was ticked. present builds the dialog, runs it and reads the
 * answer before the dialog is destroyed.
 */
#include "functions/duplicates/gui/message_dialog.h"

#include "platform/gui/dialog_parent.h"
#include "session/gui/form_hook.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {
// Confirmation and any unknown kind get the question icon.
QStyle::StandardPixmap iconOf(int typ)
{
    switch (typ) {
        case mdWarnung:
            return QStyle::SP_MessageBoxWarning;
        case mdFehler:
            return QStyle::SP_MessageBoxCritical;
        case mdInformation:
            return QStyle::SP_MessageBoxInformation;
        default:
            return QStyle::SP_MessageBoxQuestion;
    }
}
}  // namespace

Tmessagedlgform::Tmessagedlgform(const RMessageDlgRequest& request, QWidget* parent)
    : QDialog(parent),
      icon(new QLabel(this)),
      text(new QLabel(messageDlgDisplayText(request.text), this)),
      nichtmehranzeigen(new QCheckBox(messageDlgRememberCaption(request), this))
{
    setObjectName(QStringLiteral("Tmessagedlgform"));
    setWindowTitle(messageDlgTitle(request.typ));
    setFixedSize(messageDlgSize(request));
    icon->setPixmap(style()->standardIcon(iconOf(request.typ)).pixmap(32, 32));
    icon->setAlignment(Qt::AlignTop);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    nichtmehranzeigen->setObjectName(QStringLiteral("nichtmehranzeigen"));
    // The caption is empty when the request's id is outside the allowed range or it offers neither
    // Yes nor OK, so the box then stays hidden.
    nichtmehranzeigen->setVisible(!nichtmehranzeigen->text().isEmpty());

    auto* message = new QHBoxLayout;
    message->addWidget(icon);
    message->addWidget(text, 1);
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (const int button : messageDlgButtons(request.buttons)) {
        auto* b = new QPushButton(messageDlgButtonCaption(button), this);
        // With auto-default off, the button that has focus does not take the default; Enter keeps
        // pressing the first button.
        b->setAutoDefault(false);
        // Each button stores its own bit and accepts. Closing the dialog any other way leaves
        // pressed_ at 0.
        connect(b, &QPushButton::clicked, this, [this, button] {
            pressed_ = button;
            accept();
        });
        buttons << b;
        row->addWidget(b);
    }
    if (!buttons.isEmpty())
        buttons.first()->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(message, 1);
    layout->addWidget(nichtmehranzeigen);
    layout->addLayout(row);
    TFormHook::hook(this);
}

RMessageDlgAnswer Tmessagedlgform::answer() const
{
    // Remember is true only when a button was pressed and the box was shown. Example: the box is
    // ticked and then Escape is pressed, which gives {0, false}.
    return {pressed_, pressed_ != 0 && !nichtmehranzeigen->isHidden() && nichtmehranzeigen->isChecked()};
}

RMessageDlgAnswer Tmessagedlgform::present(const RMessageDlgRequest& request)
{
    Tmessagedlgform dialog(request, dialogParent());
    dialog.exec();
    return dialog.answer();
}

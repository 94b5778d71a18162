#include "session/gui/form_hook.h"

#include <QPushButton>
#include <QToolButton>
#include <QWidget>

namespace {
bool scaleable = true;
bool accessibility = false;
constexpr int accessibleButtonHeight = 30;
}  // namespace

void TFormHook::SetFormScaleable(bool on) { scaleable = on; }
bool TFormHook::GetFormScaleable() { return scaleable; }
void TFormHook::SetFormAccessibility(bool on) { accessibility = on; }
bool TFormHook::GetFormAccessibility() { return accessibility; }

void TFormHook::hook(QWidget* form)
{
    if (!accessibility || form == nullptr)
        return;
    for (QAbstractButton* button : form->findChildren<QAbstractButton*>()) {
        if (!qobject_cast<QPushButton*>(button) && !qobject_cast<QToolButton*>(button))
            continue;  // check boxes and radio buttons keep their size
        if (button->sizeHint().height() >= accessibleButtonHeight && button->height() >= accessibleButtonHeight)
            continue;
        button->setMinimumHeight(accessibleButtonHeight);
        // A button placed by hand moves up by 2 pixels, as long as it stays inside its parent.
        if (button->parentWidget() && button->parentWidget()->layout() == nullptr && button->y() > 2)
            button->move(button->x(), button->y() - 2);
    }
}

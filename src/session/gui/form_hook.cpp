#include "session/gui/form_hook.h"

#include "session/session.h"

#include <QPushButton>
#include <QToolButton>
#include <QWidget>

namespace {
constexpr int accessibleButtonHeight = 30;
}  // namespace

void TFormHook::SetFormScaleable(bool on) { shell().formScaleable = on; }
bool TFormHook::GetFormScaleable() { return shell().formScaleable; }
void TFormHook::SetFormAccessibility(bool on) { shell().formAccessibility = on; }
bool TFormHook::GetFormAccessibility() { return shell().formAccessibility; }

void TFormHook::hook(QWidget* form)
{
    if (!GetFormAccessibility() || form == nullptr)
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

/*
 * Gives each tag function form its frame: a group box whose vertical layout the derived forms
 * fill, a stretch below it so the panel keeps its natural height, a start button placed last, and
 * a closer that ends the form after a run.
 */
#include "functions/tags/gui/tag_function_form.h"

#include "session/gui/content_host.h"
#include "session/gui/form_hook.h"
#include "session/shell_state.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

TagFunctionForm::TagFunctionForm(const QString& formName, const QString& caption, QWidget* parent)
    : QWidget(parent),
      caption_(caption),
      panel_(new QGroupBox(this)),
      rows_(new QVBoxLayout(panel_))
{
    setObjectName(formName);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel_);
    layout->addStretch();
}

QPushButton* TagFunctionForm::addStartButton(const QString& objectName)
{
    auto* button = new QPushButton(tr("Beginnen"), panel_);
    button->setObjectName(objectName);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(button);
    rows_->addLayout(row);
    TFormHook::hook(this);
    // Queued, so RefreshAllCW runs from the event loop after the derived constructor has returned.
    QMetaObject::invokeMethod(
        this, [] { RefreshAllCW(); }, Qt::QueuedConnection);
    return button;
}

std::function<void()> TagFunctionForm::closer()
{
    // The QPointer becomes null if the form is destroyed before the run ends; the closer then does
    // nothing.
    return [form = QPointer<TagFunctionForm>(this)] {
        if (!form)
            return;
        if (GetCW() == form.data())
            CloseCW();
        else
            form->close();
    };
}

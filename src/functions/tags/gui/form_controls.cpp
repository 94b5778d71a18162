/*
 * Small factories for the tag forms' controls, each setting the object name it is given.
 */
#include "functions/tags/gui/form_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

QComboBox* newFieldChoiceBox(QWidget* parent, const QString& objectName, TagField initial)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(objectName);
    box->addItems(tagFieldChoiceItems());
    // Setting the start through chooseField keeps the field-to-index mapping in one place with
    // chosenField.
    chooseField(box, initial);
    return box;
}

// The box index is turned into a field by tagFieldFromChoice; chooseField uses tagFieldChoice for
// the other direction.
TagField chosenField(const QComboBox* box) { return tagFieldFromChoice(box->currentIndex()); }

void chooseField(QComboBox* box, TagField field) { box->setCurrentIndex(tagFieldChoice(field)); }

QLineEdit* newCharacterEdit(QWidget* parent, const QString& objectName, const QString& text)
{
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(objectName);
    // Only one character can be typed; the width cap keeps the edit narrow in a row of controls.
    edit->setMaxLength(1);
    edit->setMaximumWidth(40);
    return edit;
}

QCheckBox* newCheckBox(QWidget* parent, const QString& objectName, const QString& caption, bool checked)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(objectName);
    box->setChecked(checked);
    return box;
}

QLabel* newTextLabel(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

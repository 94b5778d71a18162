#pragma once

#include "functions/tags/tag_fields.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

// The controls the forms of the tag and file-name functions are made of.

// A choice box of the tag fields with the empty item first (nothing chosen).
QComboBox* newFieldChoiceBox(QWidget* parent, const QString& objectName, TagField initial);
TagField chosenField(const QComboBox* box);
void chooseField(QComboBox* box, TagField field);

// A narrow field for one character.
QLineEdit* newCharacterEdit(QWidget* parent, const QString& objectName, const QString& text);
QCheckBox* newCheckBox(QWidget* parent, const QString& objectName, const QString& caption, bool checked);
// A text that wraps.
QLabel* newTextLabel(QWidget* parent, const QString& text);

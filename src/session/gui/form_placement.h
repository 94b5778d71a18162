#pragma once

#include <QSize>
#include <QString>

class QWidget;

// Window placement of a form, kept in the settings file under "FORM_" + its name: restored when the
// form opens (moved fully into the work area of its monitor), stored when it closes.
void restoreFormPlacement(QWidget* form, const QString& formName, QSize defaultSize, bool fixedSize);
void storeFormPlacement(const QWidget* form, const QString& formName);

/*
 * Declares the schema form with every control public, so the chain's settings can be read as a
 * whole; each numbered check box switches one operation, and the suffixed controls beside it hold
 * that operation's settings.
 */
#pragma once

#include "functions/tags/gui/tag_function_form.h"
#include "functions/tags/schema_run.h"

// Forward declarations suffice, since the class holds only pointers to these controls.
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

// Step 3 of "Ändern von Dateinamen / Tags nach definiertem Schema": the target, the operations of the
// chain with their settings, the test and the start.
class TDI_funktion_dateinamentagsbearbeiten : public TagFunctionForm {
    Q_OBJECT
public:
    explicit TDI_funktion_dateinamentagsbearbeiten(QWidget* parent = nullptr);

    SchemaRunOptions options() const;
    // schema() gives the chain alone, as the test uses it; options() wraps it with the target and
    // the rewrite flag.
    EditSchema schema() const;

    QComboBox* DUE_auswahl;
    QCheckBox* c_immerrueckschreiben;
    QCheckBox *DUE_1, *DUE_2, *DUE_3, *DUE_4, *DUE_5, *DUE_6, *DUE_7, *DUE_8, *DUE_9, *DUE_10, *DUE_11, *DUE_12,
        *DUE_13, *DUE_14, *DUE_15, *DUE_16, *DUE_17;
    QComboBox *DUE_1a, *DUE_1b, *DUE_1c;
    QCheckBox* DUE_1d;
    QLineEdit *DUE_2a, *DUE_2b;
    QCheckBox* DUE_2c;
    QComboBox* DUE_3a;
    QLineEdit *DUE_17a, *DUE_17b;
    QComboBox* DUE_4a;
    QComboBox *DUE_6a, *DUE_6c;
    QSpinBox* DUE_6b;
    QComboBox* DUE_5a;
    QSpinBox* DUE_5b;
    QComboBox* DUE_16a;
    QComboBox *DUE_7a, *DUE_7b;
    QComboBox* DUE_9a;
    QComboBox* DUE_10a;
    QComboBox* DUE_11a;
    QLineEdit* DUE_11b;
    QSpinBox* DUE_12a;
    QLineEdit* DUE_12b;
    QSpinBox* DUE_13a;
    QLineEdit* DUE_13b;
    QPushButton* Dateinamenbearbeiten_test;
    QPushButton* Dateinamenbearbeiten_start;

private:
    void DUE_auswahlChange();
    void Dateinamenbearbeiten_testClick();
};

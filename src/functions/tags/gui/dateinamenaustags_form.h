#pragma once

#include "functions/tags/gui/tag_function_form.h"
#include "functions/tags/names_from_tags.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

// Step 3 of "Ändern von Dateinamen aus den Tags": the fields of the new names and the start.
class TDI_funktion_dateinamenaustags : public TagFunctionForm {
    Q_OBJECT
public:
    explicit TDI_funktion_dateinamenaustags(QWidget* parent = nullptr);

    NamesFromTagsOptions options() const;

    std::array<QComboBox*, 4> n_wahl;
    std::array<QLineEdit*, 3> n_separator;
    QLineEdit* n_starttext;
    QLineEdit* n_stoptext;
    QCheckBox* cbTrennermitLeerzeichen;
    QCheckBox* cbauchwennnichtalle;
    QCheckBox* cbnurdateinamensrep;
    QLineEdit* nur_dateinamensrep_zeichen;
    QPushButton* dateinamennachtragen_start;

private:
    void showOptions(const NamesFromTagsOptions& options);
    void n_wahlChange(int k);
};

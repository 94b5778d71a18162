#pragma once

#include "functions/tags/gui/tag_function_form.h"
#include "functions/tags/sort_by_names.h"

#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;
class TSortTargetPanel;

// Step 3 of "Mediendateien nach Teilen der Dateinamen sortieren": the separators, the target and the
// start.
class TDI_funktion_sortierennachdateinamen : public TagFunctionForm {
    Q_OBJECT
public:
    explicit TDI_funktion_sortierennachdateinamen(QWidget* parent = nullptr);

    SortByNamesOptions options() const;

    std::array<QLineEdit*, 4> trennzeichen;
    QLineEdit* mindestanzzeichen;
    QCheckBox* cbSeperatorennurgueltigwennLeerzeichen;
    TSortTargetPanel* ziel;
    QPushButton* nachdateinamenvergleichen_start;
};

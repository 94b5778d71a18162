#pragma once

#include "functions/tags/gui/tag_function_form.h"
#include "functions/tags/sort_by_tags.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class TSortTargetPanel;

// Step 3 of "Mediendateien nach den Tags sortieren": the key fields, the target and the start.
class TDI_funktion_sortierennachtags : public TagFunctionForm {
    Q_OBJECT
public:
    explicit TDI_funktion_sortierennachtags(QWidget* parent = nullptr);

    SortByTagsOptions options() const;

    QComboBox* ID3_sort1;
    QCheckBox* ID3_sort1_eb;
    QComboBox* ID3_sort2;
    QCheckBox* ID3_sort2_eb;
    QComboBox* ID3_sort_unterverz;
    QCheckBox* ID3_sort_unterverz_eb;
    TSortTargetPanel* ziel;
    QPushButton* nachalbensortieren_start;
};

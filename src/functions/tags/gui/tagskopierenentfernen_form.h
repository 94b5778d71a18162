#pragma once

#include "functions/tags/copy_tags.h"
#include "functions/tags/gui/tag_function_form.h"

class QCheckBox;
class QComboBox;
class QPushButton;

// Step 3 of "ID3-Tags kopieren oder entfernen": what is done to the tags, and the start.
class TDI_funktion_tagskopierenentfernen : public TagFunctionForm {
    Q_OBJECT
public:
    explicit TDI_funktion_tagskopierenentfernen(QWidget* parent = nullptr);

    CopyTagsOptions options() const;

    QCheckBox* tk_1to2;
    QCheckBox* tk_2to1;
    QCheckBox* tk_1kill;
    QCheckBox* tk_2kill;
    QCheckBox* tk_Coverkill;
    QCheckBox* tk_coverexport;
    QCheckBox* tk_einzeltag;
    QComboBox* tk_einzeltag_vontag;
    QComboBox* tk_einzeltag_funktion;
    QComboBox* tk_einzeltag_nachtag;
    QPushButton* tagskopieren_start;

private:
    void tk_einzeltag_funktionChange();
};

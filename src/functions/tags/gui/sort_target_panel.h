#pragma once

#include "functions/tags/sort_placement.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Where both sorting forms put the group folders, and whether a group's only file moves.
class TSortTargetPanel : public QWidget {
    Q_OBJECT
public:
    // number: the forms' controls end in "1" (tags) or "2" (file names).
    TSortTargetPanel(int number, QWidget* parent);

    SortTarget target() const;

    QCheckBox* usequell_check;
    QLineEdit* zielverzeingabe;
    QPushButton* zielpfadwaehlen;
    QRadioButton* c_einzeldateiensortieren;
    QRadioButton* c_einzeldateiennichtsortieren;

private:
    void usequell_checkClick();
    void zielpfadwaehlenClick();
};

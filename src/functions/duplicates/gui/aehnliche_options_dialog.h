#pragma once

#include <QDialog>

class QRadioButton;
class QSlider;
class QSpinBox;

// "Einstellungen zur Duplikatsuche": how similar texts must be, whether tags are used, which files
// count as too small, and how many threads work.
class TZusatzoptionen_doppeltesuchenaehnliche : public QDialog {
    Q_OBJECT
public:
    explicit TZusatzoptionen_doppeltesuchenaehnliche(QWidget* parent = nullptr);

    QSpinBox* e_proz;
    QRadioButton* c_tagsverwenden;
    QRadioButton* c_tagsnichtverwenden;
    QSpinBox* e_mingr;
    QSlider* trThreads;

    // Takes the controls into the search options (on "Ok").
    void apply();
};

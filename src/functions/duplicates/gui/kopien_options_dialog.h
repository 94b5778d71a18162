#pragma once

#include <QDialog>

class QCheckBox;
class QRadioButton;
class QSlider;

// "Einstellungen zum Auffinden von Dateikopien": what must be equal, and how many threads work.
class Tzusatzoptionen_kopienfinden : public QDialog {
    Q_OBJECT
public:
    explicit Tzusatzoptionen_kopienfinden(QWidget* parent = nullptr);

    QCheckBox* c_inhaltpruefen;
    QRadioButton* c_inhalt_vollst;
    QRadioButton* c_inhalt_ohnetags;
    QSlider* trThreads;

    // Takes the controls into the search options (on "Ok").
    void apply();
};

#pragma once

#include <QDialog>

class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;

// "Einstellungen Inhaltsanalyse": whether stored fingerprints are used, the thresholds for audio and
// pictures, and how many threads work.
class TZusatzoptionen_doppeltesuchenafp : public QDialog {
    Q_OBJECT
public:
    explicit TZusatzoptionen_doppeltesuchenafp(QWidget* parent = nullptr);

    QRadioButton* c_gespeicherteafpsverwenden;
    QRadioButton* c_gespeicherteafpsnichtverwenden;
    QPushButton* b_zuruecksetzen;
    QSpinBox* e_proz_audio;
    QSpinBox* e_proz_image;
    QSlider* trThreads;

    // Takes the controls into the search options (on "Ok").
    void apply();
};

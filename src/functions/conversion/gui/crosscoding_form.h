#pragma once

#include "functions/conversion/conversion_options.h"
#include "session/gui/cw_interfaces.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

// Step 3 of the format conversion: the output format and folder, the encoder options, the encoder's
// help and the start. The choices come from the encoder settings each time the form opens.
class TDI_funktion_crosscoding : public QWidget, public iCWInterface {
    Q_OBJECT
public:
    explicit TDI_funktion_crosscoding(QWidget* parent = nullptr);

    bool isFunctionCW() const override { return true; }
    void statusrefresh() override {}
    QString captionText() const override { return tr("Dateien umwandeln / Formatkonvertierung"); }
    bool isCWEnabled() const override { return isEnabled(); }
    void setCWEnabled(bool enabled) override { setEnabled(enabled); }
    QWidget* formWidget() override { return this; }
    bool closeQuery() override { return true; }

    // The choices as the controls show them.
    ConversionOptions options() const;

    QComboBox* edOutputformat;
    QCheckBox* cbDestpath;
    QLineEdit* edDestpath;
    QPushButton* btndestpfadwaehlen;
    QCheckBox* cbBitrate;
    QComboBox* edBitrate;
    QCheckBox* cbSamplingrate;
    QComboBox* edSamplingrate;
    QCheckBox* cbChannels;
    QComboBox* edChannels;
    QCheckBox* cbFrames;
    QComboBox* edFrames;
    QCheckBox* cbResolution;
    QComboBox* edResolution;
    QCheckBox* cbOffset;
    QLineEdit* edOffset;
    QCheckBox* cbLimit;
    QLineEdit* edLimit;
    QCheckBox* cbUserParameter;
    QLineEdit* edUserParameter;
    QPushButton* btnEncoderHelp;
    QPushButton* b_crosscoding_start;

private:
    void showEncoderHelp();
};

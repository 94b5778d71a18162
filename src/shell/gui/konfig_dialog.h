#pragma once

#include "media/codec_settings.h"

#include <QDialog>

#include <functional>
#include <utility>
#include <vector>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;

// "Einstellungen": the external decoder (fingerprints) and the external encoder (conversion), with
// the FFmpeg preset, the decoder's working folder and the test of the decoder with a media file.
// The values are taken over only with "Ok".
class TfrmKonfig : public QDialog {
    Q_OBJECT
public:
    explicit TfrmKonfig(QWidget* parent = nullptr);

    // Shows the dialog modally with the session's settings. True when the user confirmed with "Ok":
    // the values are then the session's and saved in the settings file.
    bool anzeigen();

    CodecSettings values() const;
    void setValues(const CodecSettings& settings);

    // The file the decoder test decodes; empty when the user cancelled. Tests put their own in.
    std::function<QString()> chooseMediaFile;

    QTabWidget* pages;
    QTabWidget* encoderPages;
    QRadioButton* rgDefaultDecoder;
    QRadioButton* rgExtDecoder;
    QRadioButton* rgExtDecoderPipeMode;
    QRadioButton* rgExtDecoderFileMode;
    QLineEdit* edtExtDecoderCmd;
    QLineEdit* edtExtDecoderPipeParam;
    QLineEdit* edtextDecoderTempDir;
    QPushButton* btnTesten;
    QPushButton* btnVerz;
    QPushButton* btnVoreinstellung2;
    QWidget* pnlffmpeg;
    QCheckBox* cbEndgueltigLoeschen;  // delete for good instead of into the trash
    QPushButton* btnOk;
    QPushButton* btnAbbrechen;
    // The encoder field of a settings key (by the control's name: "edtCrosscodingCmd" ...).
    QLineEdit* encoderField(const QString& name) const;

private:
    void btnOkClick();
    void btnTestenClick();
    void btnVerzClick();
    void btnVoreinstellung2Click();
    QWidget* buildDecoderPage();
    QWidget* buildEncoderPage();
    QWidget* buildInformationPanel();

    std::vector<std::pair<QString CodecSettings::*, QLineEdit*>> textFields_;
};

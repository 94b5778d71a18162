#pragma once

#include "collection/directory_selection.h"
#include "session/gui/cw_interfaces.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class Tsubdirectory;

// Wizard step 2, "Verzeichniswahl": the user composes the file list from folders, hand-picked files
// and drops. The work is done by TDirectorySelection; the form reads its controls into it and shows
// the list's size and the composition.
class TDI_Verzeichniswahl : public QWidget, public iCWInterface, public iCWDragDropInterface {
    Q_OBJECT
public:
    explicit TDI_Verzeichniswahl(QWidget* parent = nullptr);

    // iCWInterface
    bool isFunctionCW() const override { return false; }
    void statusrefresh() override;
    QString captionText() const override;
    bool isCWEnabled() const override { return isEnabled(); }
    void setCWEnabled(bool enabled) override { setEnabled(enabled); }
    QWidget* formWidget() override { return this; }
    // Refused while a directory scan runs.
    bool closeQuery() override;

    // iCWDragDropInterface
    void addDroppedPath(const QString& path) override;
    void endOfDrop() override;

    Tsubdirectory* scanWindow() const { return scanWindow_; }

    QPushButton* btnVerz;
    QPushButton* btnDateien;
    QPushButton* btnletztezusammenstellung;
    QPushButton* btnzusammenstellungneustarten;
    QPushButton* btnfertig;
    QRadioButton* cbmitUnterverz;
    QRadioButton* cbohneunterverz;
    QCheckBox* cbleereunterverzloeschen;
    QCheckBox* cbAudio;
    QCheckBox* cbVideo;
    QCheckBox* cbImage;
    QCheckBox* cbAllFiles;
    QListWidget* LB_verzgewaehlt;
    QLabel* Dateicountlabel;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildControls();
    void addDirectoryClicked();
    void addFilesClicked();
    void continueClicked();
    // The controls' state into the selection's options.
    void readOptions();
    // After every change: this form, then the whole window.
    void changed();

    Tsubdirectory* scanWindow_;
    TDirectorySelection selection_;
};

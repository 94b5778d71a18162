#pragma once

#include "session/gui/cw_interfaces.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class TStatusdlg;

// Step 5 of the wizard, the result of a duplicate search: the automatic selection with its list
// (view, delete, move), the manual evaluation, and "Abschließen". What is possible follows from the
// files in the data folder and is refreshed whenever the form is shown.
class TDI_dpAuswerten : public QWidget, public iCWInterface {
    Q_OBJECT
public:
    explicit TDI_dpAuswerten(QWidget* parent = nullptr);

    bool isFunctionCW() const override { return false; }
    void statusrefresh() override { refresh(); }
    QString captionText() const override { return tr("Ergebnis der Duplikatsuche auswerten"); }
    bool isCWEnabled() const override { return isEnabled(); }
    void setCWEnabled(bool enabled) override { setEnabled(enabled); }
    QWidget* formWidget() override { return this; }
    bool closeQuery() override { return true; }

    QPushButton* auto_optionen;
    QPushButton* auto_auswahlfortsetzen;
    QPushButton* auto_betrachten;
    QPushButton* auto_loeschen;
    QPushButton* auto_verschieben;
    QCheckBox* cbVerschiebenMitVerzeichnissen;
    QPushButton* man_auswahlfortsetzen;
    QLabel* P_Status;
    QLabel* imgStatusOk;
    QLabel* imgStatusAchtung;
    QPushButton* b_fertig;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    void showList(const QString& path);
    void deleteListed();
    void moveListed();
    TStatusdlg& statusDialog();

    TStatusdlg* statusdlg_ = nullptr;
    QString lastMoveTarget_;
};

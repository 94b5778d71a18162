#pragma once

#include "exec/mca_wait_window.h"

#include <QDialog>

// "Bitte warten": shown in front of the main window while the workers of an ended run finish their row.
class Tmcawaitdlg : public QDialog, public iMcaWaitWindow {
    Q_OBJECT
public:
    explicit Tmcawaitdlg(QWidget* parent = nullptr);
    ~Tmcawaitdlg() override;

    void showWait() override;
    void closeWait() override;
};

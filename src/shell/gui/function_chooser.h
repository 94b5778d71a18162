#pragma once

#include "session/gui/cw_interfaces.h"
#include "shell/function_catalog.h"
#include "shell/gui/shell_navigation.h"

#include <QWidget>

#include <vector>

class QGroupBox;
class QPushButton;

// Step 1: five main buttons; the first three open a panel of function buttons beside them. A
// function whose form is not part of this build has its button disabled.
class TDI_aktionsauswahl : public QWidget, public iCWInterface {
    Q_OBJECT
public:
    // groups: the chooser's table, kept by the caller for the form's lifetime.
    explicit TDI_aktionsauswahl(const std::vector<FunctionGroup>& groups, QWidget* parent = nullptr);

    bool isFunctionCW() const override { return false; }
    void statusrefresh() override {}
    QString captionText() const override { return tr("Funktion wählen"); }
    bool isCWEnabled() const override { return isEnabled(); }
    void setCWEnabled(bool enabled) override { setEnabled(enabled); }
    QWidget* formWidget() override { return this; }
    bool closeQuery() override { return true; }

    // Opens the panel of main button 1..3.
    void openPanel(int group);
    void resetPanels();

private:
    void choose(const FunctionChoice& choice);

    QGroupBox* mainPanel_ = nullptr;
    std::vector<QPushButton*> mainButtons_;
    std::vector<QGroupBox*> panels_;
    ShellNavigation navigation_;
};

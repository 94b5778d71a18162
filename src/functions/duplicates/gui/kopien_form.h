#pragma once

#include "session/gui/cw_interfaces.h"

#include <QWidget>

class QPushButton;

// Step 3 of the search for exact copies: what it does, its options and the start.
class TDI_funktion_dpkopien : public QWidget, public iCWInterface {
    Q_OBJECT
public:
    explicit TDI_funktion_dpkopien(QWidget* parent = nullptr);

    bool isFunctionCW() const override { return true; }
    void statusrefresh() override {}
    QString captionText() const override { return tr("Suche Kopien gleicher Dateien über Inhaltsvergleich"); }
    bool isCWEnabled() const override { return isEnabled(); }
    void setCWEnabled(bool enabled) override { setEnabled(enabled); }
    QWidget* formWidget() override { return this; }
    bool closeQuery() override { return true; }

    QPushButton* dateigroessenvergleichen_start;
    QPushButton* kopien_optionen;
};

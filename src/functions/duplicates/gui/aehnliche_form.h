#pragma once

#include "session/gui/cw_interfaces.h"

#include <QWidget>

class QPushButton;

// Step 3 of the search for duplicates by similar file information: what it does, its options, the
// words that exclude files, and the start.
class TDI_funktion_dpdateiinformationen : public QWidget, public iCWInterface {
    Q_OBJECT
public:
    explicit TDI_funktion_dpdateiinformationen(QWidget* parent = nullptr);

    bool isFunctionCW() const override { return true; }
    void statusrefresh() override {}
    QString captionText() const override
    {
        return tr("Suche nach doppelten (auch ähnlichen) Mediendateien über Dateiinformationen");
    }
    bool isCWEnabled() const override { return isEnabled(); }
    void setCWEnabled(bool enabled) override { setEnabled(enabled); }
    QWidget* formWidget() override { return this; }
    bool closeQuery() override { return true; }

    QPushButton* doppeltefinden_start;
    QPushButton* doppelte_optionen;
    QPushButton* doppelte_einschraenkungen;
};

#pragma once

#include "session/gui/cw_interfaces.h"

#include <QWidget>

class QLabel;
class QPushButton;

// Step 3 of the search for duplicates by content: what it does, its options and the start.
class TDI_funktion_dpinhaltsvergleich : public QWidget, public iCWInterface {
    Q_OBJECT
public:
    explicit TDI_funktion_dpinhaltsvergleich(QWidget* parent = nullptr);

    bool isFunctionCW() const override { return true; }
    void statusrefresh() override {}
    QString captionText() const override { return tr("Suche nach doppelten Mediendateien über Inhaltsanalyse"); }
    bool isCWEnabled() const override { return isEnabled(); }
    void setCWEnabled(bool enabled) override { setEnabled(enabled); }
    QWidget* formWidget() override { return this; }
    bool closeQuery() override { return true; }

    // Shows the decoder hint when no external decoder is set up.
    void refreshDecoderHint();

    QLabel* labeldecoderhint;
    QPushButton* inhaltsvergleich_optionen;
    QPushButton* b_inhaltsvergleich_start;

protected:
    void showEvent(QShowEvent* event) override;
};

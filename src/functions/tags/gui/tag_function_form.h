#pragma once

#include "session/gui/cw_interfaces.h"

#include <QString>
#include <QWidget>

#include <functional>

class QGroupBox;
class QPushButton;
class QVBoxLayout;

// What every settings form of the tag and file-name functions is to the main window: a step-3
// form of one panel, its controls from top to bottom and the start button last, that closes itself
// after its run.
class TagFunctionForm : public QWidget, public iCWInterface {
    Q_OBJECT
public:
    TagFunctionForm(const QString& formName, const QString& caption, QWidget* parent);

    bool isFunctionCW() const override { return true; }
    void statusrefresh() override {}
    QString captionText() const override { return caption_; }
    bool isCWEnabled() const override { return isEnabled(); }
    void setCWEnabled(bool enabled) override { setEnabled(enabled); }
    QWidget* formWidget() override { return this; }
    bool closeQuery() override { return true; }

protected:
    QGroupBox* panel() const { return panel_; }
    QVBoxLayout* rows() const { return rows_; }
    // The start button "Beginnen", on the right below the rows; made last. The form's button
    // hook (accessibility mode) is applied then.
    QPushButton* addStartButton(const QString& objectName);
    // Closes the form once its run is over (in the content panel it is freed later).
    std::function<void()> closer();

private:
    QString caption_;
    QGroupBox* panel_;
    QVBoxLayout* rows_;
};

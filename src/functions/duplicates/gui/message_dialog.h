#pragma once

#include "functions/duplicates/message_dialog_request.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

// The evaluation's message dialog: a warning, error, information or question with the buttons it
// asks for and, for a question with an id, the box "zukünftig nicht mehr anzeigen".
class Tmessagedlgform : public QDialog {
    Q_OBJECT
public:
    explicit Tmessagedlgform(const RMessageDlgRequest& request, QWidget* parent = nullptr);

    RMessageDlgAnswer answer() const;
    // Shows the request modally over the active window.
    static RMessageDlgAnswer present(const RMessageDlgRequest& request);

    QLabel* icon;
    QLabel* text;
    QCheckBox* nichtmehranzeigen;
    QList<QPushButton*> buttons;

private:
    int pressed_ = 0;
};

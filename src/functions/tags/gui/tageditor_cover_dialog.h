#pragma once

#include <QDialog>

class QListWidget;

// "Cover hinzufügen/ändern": the choice of a picture's type (the 21 types a tag knows).
class TTagEditorCoverDlg : public QDialog {
    Q_OBJECT
public:
    explicit TTagEditorCoverDlg(QWidget* parent = nullptr);

    // Shows the types with CoverTyp chosen; on "Ok" CoverTyp becomes the chosen type. The dialog's result.
    int Anzeigen(quint8& CoverTyp);

    QListWidget* covertypen;
};

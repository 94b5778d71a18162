#pragma once

#include <QDialog>

// "Programminformationen": name, version and date of the program, its links, the manual and the
// check for a newer version.
class TInfoDialog : public QDialog {
    Q_OBJECT
public:
    explicit TInfoDialog(QWidget* parent = nullptr);
    // The address of the version page for this version ("1.00.00.01 UWP" -> "...?1.00.00.01").
    static QString updateCheckUrl();
};

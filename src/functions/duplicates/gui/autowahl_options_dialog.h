#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;

// "Einstellungen zur automatischen Auswahl": the three directory lists that decide which copy the
// automatic selection keeps. The lists themselves live for the program's run; the dialog edits them.
class Tzusatzoptionen_autowahl : public QDialog {
    Q_OBJECT
public:
    explicit Tzusatzoptionen_autowahl(QWidget* parent = nullptr);

    QListWidget* verz_bevorzugt;
    QListWidget* verz_moeglichstnicht;
    QListWidget* verz_nicht;
    QPushButton* h1;
    QPushButton* h2;
    QPushButton* h3;
    QPushButton* l1;
    QPushButton* l2;
    QPushButton* l3;
    QPushButton* b_ok;

private:
    void addGroup(const QString& caption, const QString& note, QListWidget* box, QPushButton* add, QPushButton* clear,
                  QStringList& entries);
};

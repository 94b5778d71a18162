#pragma once

#include "collection/plain_files.h"

#include <QDialog>

class QAction;
class QLabel;
class QListWidget;

// "Dateien wählen": the plain files of one folder as a check list; the user ticks the files to add.
class Tdateiwahl_simple : public QDialog {
    Q_OBJECT
public:
    explicit Tdateiwahl_simple(QWidget* parent = nullptr);

    // Asks for the folder (always when verzwahlanzeigen, otherwise only when vorgabeverz is no
    // folder) and shows its files. True when at least one file was ticked and confirmed: resdateiliste
    // then holds the ticked names in list order and vorgabeverz the folder.
    static bool anzeigen(QString& vorgabeverz, bool verzwahlanzeigen, QWidget* ParentForm, RDateiliste& resdateiliste);

    // Lists the folder's files; names the file list cannot hold are left out with a warning.
    void showFolder(const QString& folder);
    RDateiliste checkedNames() const;

    QListWidget* lbDateien;
    QLabel* lblPfad;
    QLabel* lblinfc;
    QLabel* lblinfs;
    QAction* actAuswahlWaehlen;
    QAction* actAlleWaehlen;
    QAction* actAuswahlAufheben;
    QString fverz;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setAllChecked(bool checked);
    void showPath();
    void countChecked();
};

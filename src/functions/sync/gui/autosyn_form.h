/*
 * Declares a Qt widget that also implements iCWInterface, so the session can handle it like any
 * function window. Through that interface it reports itself as a function window, passes enabling
 * to QWidget, has nothing to refresh and always allows closing. Its controls are public pointers,
 * so callers and tests can reach both halves directly. Private helpers build the two halves, pick
 * and load inventory files, start missing-list runs, open a missing list and copy the chosen rows.
 * The opened list is kept in view_, and the status dialog pointer starts null and is reached
 * through statusDialog().
 */
#pragma once

#include "functions/sync/missing_list_view.h"
#include "session/gui/cw_interfaces.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TStatusdlg;

// Step 3 of the synchronisation: the inventories of both collections and their missing lists
// (upper half), and the copy of an opened missing list (lower half).
class TDI_funktion_autosyn : public QWidget, public iCWInterface {
    Q_OBJECT
public:
    explicit TDI_funktion_autosyn(QWidget* parent = nullptr);

    bool isFunctionCW() const override { return true; }
    void statusrefresh() override {}
    QString captionText() const override
    {
        return tr("automatisches Synchronisieren zweier Bestände ohne doppelte Dateien zu kopieren");
    }
    // Disabling a QWidget also disables all its child controls, so this one call locks the whole
    // form.
    bool isCWEnabled() const override { return isEnabled(); }
    void setCWEnabled(bool enabled) override { setEnabled(enabled); }
    QWidget* formWidget() override { return this; }
    bool closeQuery() override { return true; }

    // The file dialog of "Wählen" and "Öffnen" (caption, start folder, filter); tests put their own.
    std::function<QString(QWidget* parent, const QString& folder, const QString& filter)> chooseFile;

    QLineEdit* bestand_server1;
    QLineEdit* bestand_server2;
    QPushButton* bestand1_erstellen;
    QPushButton* bestand2_erstellen;
    QPushButton* bestand1_laden;
    QPushButton* bestand2_laden;
    QPushButton* bestand2_leer;
    QCheckBox* c_autosyn_komplex;
    QPushButton* fehlbestand1_erstellen;
    QPushButton* fehlbestand2_erstellen;
    QLabel* fehlbestand1_label;
    QLabel* fehlbestand2_label;

    QLineEdit* fehlbestand_work;
    QPushButton* fehlbestand_ladenzumkopieren;
    QTableWidget* ar_copywahl;
    QLabel* glabel1;
    QLabel* glabel2;
    QLabel* mlabel1;
    QLabel* mlabel2;
    QPushButton* quelllaufwerk_aendern;
    QLineEdit* edtZielpfad;
    QPushButton* btnwaehlen;
    QCheckBox* erzeugeverz;
    QPushButton* fehlbestand_kopieren;

    // Read-only access to the opened missing list, so tests can check what the lower half shows.
    const MissingListView& view() const { return view_; }

private:
    QWidget* upperHalf();
    QWidget* lowerHalf();
    void resumeInventoryCreation();
    // Any k other than 1 selects the second field, so 0 or 3 also map to bestand_server2.
    QLineEdit* inventoryField(int k) const { return k == 1 ? bestand_server1 : bestand_server2; }
    void setInventoryField(int k, const QString& path);
    void chooseInventoryFile(int k);
    void startMissingListRun(int fnr);
    void openMissingList();
    void showLevel();
    std::vector<int> chosenRows() const;
    void auswahl_berechnen();
    void copyChosen();
    TStatusdlg& statusDialog();

    MissingListView view_;
    TStatusdlg* statusdlg_ = nullptr;
};

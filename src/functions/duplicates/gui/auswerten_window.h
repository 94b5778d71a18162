#pragma once

#include "functions/duplicates/evaluation_actions.h"
#include "functions/duplicates/evaluation_rows.h"
#include "functions/duplicates/evaluation_session.h"
#include "functions/duplicates/gui/drag_drop_source.h"
#include "functions/duplicates/gui/preview_list.h"

#include <QDialog>
#include <QPoint>
#include <QTimer>

#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QToolButton;

// The manual evaluation of a duplicate result: the user walks through the groups one by one, sees
// for every file its path, its tags or a preview of a picture, and its technical data, and acts on
// the selected file (open, show its folder, copy it to the clipboard, drag it, delete, move, keep
// only it, replace it by another member). Works on its own copy of the result; every action acts on
// the path shown. The group reached is stored, so the work can be continued later.
class Tauswerten : public QDialog {
    Q_OBJECT
public:
    // The manual evaluation of the result the caller has loaded into the duplicate table, from the
    // stored position on. Modal; returns whether any file was changed.
    static bool anzeigen(QWidget* parent);

    Tauswerten(TEvaluationResult result, TEvaluationServices services, QWidget* parent = nullptr);
    // The desktop's dialogs and programs.
    static TEvaluationServices desktopServices();

    // Shows the window and loads the first group; false (after a note) when the result holds none.
    bool start(bool usestoredpos);
    bool loaded() const { return fauswerten_stoped; }
    bool changed() const { return actions_.changed(); }
    // The navigation requests of the buttons and keys, executed by the timer.
    enum Aktion { keine = 0, zurueck = 1, springen = 2, naechstes = 3 };
    void requestAktion(Aktion aktion) { faktion = aktion; }

    QTableWidget* wahlgrid;
    QToolButton* b_links;
    QLabel* f_label;
    QProgressBar* f_balken;
    QToolButton* b_rechts;
    QPushButton* b_oeffnen;
    QPushButton* b_verzeichnis;
    QPushButton* b_tageditor;
    QPushButton* b_zwischenabl;
    QPushButton* b_loeschen;
    QPushButton* b_verschieben;
    QPushButton* b_behalten;
    QPushButton* b_ersetzen;
    QGroupBox* G_ersetzenopt;
    QRadioButton* eopt1;
    QRadioButton* eopt2;
    QRadioButton* eopt3;
    QCheckBox* cbEnablePreview;
    QPushButton* b_zurueck;
    QPushButton* b_springen;
    QPushButton* b_naechstes;
    QTimer aktionstimer;

protected:
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    enum class Action { Oeffnen, Verzeichnis, Tageditor, Zwischenablage, Loeschen, Verschieben, Behalten, Ersetzen };

    void loadGroup();
    void putRows(int firstRow, const REvaluationFileRows& rows);
    void sizeColumns();
    void updateSelection();
    void act(Action action);
    // After the group was shown again: the acted-on file while it exists, else the next existing one.
    void selectAfterAction(const QString& actedPath);
    void aktionstimerTimer();
    bool gridKey(QKeyEvent* event);
    void moveSelection(int rows);
    void startDrag();
    // The table row of the file shown in grid row `row`, -1 for none.
    int tableIndexOf(int row) const;
    QString selectedPath() const;

    TEvaluationSession session_;
    TEvaluationActions actions_;
    TEvaluationTextReader reader_;
    TDragDropSource FDragDropQuelle;
    TPreviewList fPreviewList;
    QString fcaptiontext;
    QString fabgespieltedatei;
    bool fauswerten_stop = false;
    bool fauswerten_stoped = true;
    int faktion = keine;
    std::optional<QPoint> pressedAt_;  // where the left button went down, until a drag was tried
};

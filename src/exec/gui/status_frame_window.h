#pragma once

#include "exec/processing_status.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

// The status frame: one non-modal window of the program that shows the progress of the running
// function and offers pause and abort. Its rules live in ProcessingStatus; this window only shows
// the view and passes the user's clicks on.
class Tstatusframe : public QWidget, public ProcessingStatus {
    Q_OBJECT
public:
    explicit Tstatusframe(QWidget* parent = nullptr, StatusClock clock = {});
    ~Tstatusframe() override;

    using ProcessingStatus::pos;  // the progress; the window's position stays QWidget::pos
    using QWidget::pos;

protected:
    void viewChanged(unsigned parts) override;
    void logAppended(const QString& datei, const QString& meldung) override;
    void logCleared() override;
    void bringToFront() override;
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* addValueRow(const QString& caption, const QString& name, const QString& prefix = {});
    void flushLog();
    // The first time it opens: beside the main window rather than where the window manager puts it.
    void placeBesideMainWindow();

    QLabel* zahl_ges_ = nullptr;
    QLabel* zahl_verarbeitet_ = nullptr;
    QLabel* zahl_rest_ = nullptr;
    QLabel* aktuelledatei_ = nullptr;
    QLabel* aktion_ = nullptr;
    QLabel* zahlstat_dpd_ = nullptr;
    QLabel* zahlstat_dpm_ = nullptr;
    QLabel* zahlstat_restzeit_ = nullptr;
    QProgressBar* ProgressBar_fortschritt_ = nullptr;
    QPlainTextEdit* log_memo_ = nullptr;
    QCheckBox* c_ausblenden_ = nullptr;
    QPushButton* btnPause_ = nullptr;
    QPushButton* btnAbbruchSchliessen_ = nullptr;
    QWidget* labels_ = nullptr;
    QString pendingLog_;  // entries not yet in log_memo: appending them one by one is slow
    bool placed_ = false;
};

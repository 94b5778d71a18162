#pragma once

#include "collection/scan_progress.h"
#include "collection/scan_runner.h"

#include <QTimer>
#include <QWidget>

#include <atomic>

class QEventLoop;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The directory scanner's window. A scan runs in a worker thread while this window is shown
// application-modal: the user sees the directory being read, a status, an activity sign and the log,
// and can cancel by closing the window; nothing else of the program can be used meanwhile, so no
// other action can touch the file list under a running scan. When the log is not empty the window
// stays open after the scan until the user has read it and closes it.
class Tsubdirectory : public QWidget, public TDirectoryScanRunner {
    Q_OBJECT
public:
    // Scans into the scanner tables of the collection.
    explicit Tsubdirectory(FileCollection& files, QWidget* parent = nullptr);

    // Returns when the scan has ended and the window is closed; the results are in the scanner tables.
    void Leseverzeichnis(const QString& verz, const QString& scanextfilter, bool unterverz, bool leereverzentfernen,
                         bool debugaktiv) override;
    // Empties the result tables.
    void clear();

    QGroupBox* Infobox1;
    QLabel* aktuellesverzeichnis;
    QPushButton* abbrechen;
    QGroupBox* Infobox2;
    QLabel* statuslabel;
    QPlainTextEdit* Log;
    QLabel* p_status;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Brings the worker's latest report onto the window.
    void showProgress();
    // Runs the window's own event loop until stopWaiting().
    void waitHere();
    void stopWaiting();

    TScanProgress progress_;
    std::atomic<bool> cancel_{false};
    bool scanning_ = false;
    QEventLoop* waiting_ = nullptr;
    QTimer poll_;
};

#pragma once

#include "exec/status_frame.h"

#include <QCoreApplication>
#include <QString>

#include <atomic>
#include <functional>
#include <limits>

// Seconds on a monotonic scale; tests pass a clock of their own.
using StatusClock = std::function<double()>;

// Everything the status frame shows, kept here so that every rule holds without a window.
struct StatusView {
    QString caption = QCoreApplication::translate("ProcessingStatus", "Bitte warten");
    bool visible = false;
    QString zahl_ges = QStringLiteral("--");
    QString zahl_verarbeitet = QStringLiteral("--");
    QString zahl_rest = QStringLiteral("--");
    QString aktuelledatei = QStringLiteral("--");
    QString aktion = QStringLiteral("--");
    QString zahlstat_dpd = QStringLiteral("--");
    QString zahlstat_dpm = QStringLiteral("--");
    QString zahlstat_restzeit = QStringLiteral("--");
    qint32 progressMax = 100;
    qint32 progressPos = 0;
    bool barPaused = false;
    bool pauseVisible = false;
    QString pauseCaption = QCoreApplication::translate("ProcessingStatus", "Pause      ");
    bool ended = false;  // the close button reads "Schließen" instead of "Abbrechen"
    bool detailsHidden = false;
    bool logEmpty = true;
};

// Parts of the view that a call changed, so a window repaints only those.
enum StatusPart : unsigned {
    CaptionPart = 1u << 0,
    VisibilityPart = 1u << 1,
    CurrentFilePart = 1u << 2,
    CountsPart = 1u << 3,
    ActionPart = 1u << 4,
    StatisticsPart = 1u << 5,
    ProgressPart = 1u << 6,
    ControlsPart = 1u << 7,  // pause button, bar state, close button
};

// The status frame without its window: counters, statistics and remaining time, the run start, the
// log state and the pause and abort flags. A window derives from it and shows the view; used as it
// is, it is a frame without a display.
class ProcessingStatus : public iStatusFrame {
public:
    explicit ProcessingStatus(StatusClock clock = {});

    void showframe(const QString& caption, StatusLog log = StatusLog::Clear) override;
    void setaktion(const QString& aktionsbezeichnung) override;
    void addlog(const QString& datei, const QString& meldung) override;
    bool pos(const StatusPosition& position) override;
    bool checkpaused() const override { return paused_.load(std::memory_order_relaxed) > 0; }
    bool checkabbruch() const override { return aborted_.load(std::memory_order_relaxed) > 0; }
    void closeframe() override;
    // Lets pending window messages run.
    void forcehandle() { processMessages(); }

    // The user's controls.
    void pauseClicked();
    void ausblendenClicked(bool hidden);
    // The close button or the window's close box: always allowed; during a run it aborts it.
    void closedByUser();

    const StatusView& view() const { return view_; }

protected:
    virtual void viewChanged(unsigned parts) {}
    virtual void logAppended(const QString& datei, const QString& meldung) {}
    virtual void logCleared() {}
    virtual void bringToFront() {}
    virtual void processMessages();

private:
    void startRun(qint32 max, double now);
    bool statisticsDue(qint32 akt, double now) const;
    void updateStatistics(qint32 akt, qint32 max, bool exp, double now);
    void clearLog();
    // Hands the changed parts, with those held back by pos, to the window.
    void refreshView(unsigned parts);

    StatusClock clock_;
    StatusView view_;
    std::atomic<int> paused_{0};
    std::atomic<int> aborted_{0};
    bool runStartPending_ = true;  // set by showframe and closeframe, used by the first pos with akt <= 1
    double startTime_ = 0;
    double lastUpdateTime_ = 0;
    double lastMessagesTime_ = 0;
    double lastDisplayTime_ = -std::numeric_limits<double>::infinity();
    unsigned pendingParts_ = 0;
    qint32 lastUpdateAkt_ = 0;
};

/*
 * Keeps the state of a progress window in view_ and announces changed parts to the window as a
 * bitmask through viewChanged. A caller opens the window with showframe, calls pos for each item
 * and ends with closeframe. The first pos of each run resets the counters and statistics; later
 * calls update the progress and counts and, every 250 items or 30 seconds, the speed and remaining
 * time. pos throttles event processing and refreshes, gathering changed parts in pendingParts_.
 * Pause, hide and close actions set the flags and captions the view shows.
 */
#include "exec/processing_status.h"

#include "exec/status_estimate.h"

#include <QCoreApplication>

#include <chrono>

namespace {
constexpr double messageInterval = 0.25;
constexpr double displayInterval = 0.1;
// Statistics are due after 250 items, or after 30 seconds once more than 10 items have passed
// since the last update.
constexpr qint32 statisticsEveryItems = 250;
constexpr double statisticsEverySeconds = 30;
constexpr qint32 statisticsMinItemsByTime = 10;
constexpr int actionWidth = 100;
const QString none = QStringLiteral("--");

double steadySeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

QString fileNamePart(const QString& path)
{
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    // A path ending in '/' has no name part, so it is shown whole.
    return name.isEmpty() ? path : name;
}
}  // namespace

// Without a given clock, the monotonic steady clock is used, in seconds. A given clock replaces it
// for all timing in this class.
ProcessingStatus::ProcessingStatus(StatusClock clock) : clock_(clock ? std::move(clock) : steadySeconds) {}

void ProcessingStatus::showframe(const QString& caption, StatusLog log)
{
    view_.caption = caption;
    view_.visible = true;
    // The next pos call with akt up to 1 then starts a new run.
    runStartPending_ = true;
    if (log == StatusLog::Clear)
        clearLog();
    refreshView(CaptionPart | VisibilityPart);
}

void ProcessingStatus::setaktion(const QString& aktionsbezeichnung)
{
    if (!view_.visible || view_.detailsHidden)
        return;
    const QString padded = aktionsbezeichnung.leftJustified(actionWidth, QLatin1Char(' '));
    // Padding to 100 characters before comparing means an unchanged action causes no refresh.
    if (padded == view_.aktion)
        return;
    view_.aktion = padded;
    refreshView(ActionPart);
}

void ProcessingStatus::addlog(const QString& datei, const QString& meldung)
{
    // A non-empty log keeps the window open in closeframe.
    view_.logEmpty = false;
    logAppended(datei, meldung);
}

bool ProcessingStatus::pos(const StatusPosition& position)
{
    const qint32 akt = position.akt;
    const qint32 max = position.max;
    const QString& datei = position.datei;
    const bool wasVisible = view_.visible;
    const double now = clock_();
    // With akt below 1, events are always processed and the window always refreshed. Otherwise
    // this happens at most every 0.25 s and every 0.1 s, with a refresh also at akt >= max.
    if (akt < 1 || now - lastMessagesTime_ >= messageInterval) {
        if (position.serveEvents)
            processMessages();
        lastMessagesTime_ = now;
    }
    unsigned changed = 0;
    bool displayDue = akt < 1 || akt >= max || now - lastDisplayTime_ >= displayInterval;
    if (!view_.detailsHidden) {
        view_.aktuelledatei = fileNamePart(datei);
        changed |= CurrentFilePart;
    }
    // Only the first call of a run starts it: a single worker reports akt 1 for as long as its first
    // row runs, and a one-row run ends with akt 1: later calls must keep what the user chose.
    if (akt <= 1 && runStartPending_) {
        startRun(max, now);
        changed |= StatisticsPart | ProgressPart | ControlsPart;
        displayDue = true;
    }
    // Progress is set only for 0 < akt <= max, so an unknown or overrun position leaves the bar as
    // it was.
    if (akt > 0 && max >= akt) {
        view_.progressMax = max;
        view_.progressPos = akt;
        changed |= ProgressPart;
    }
    if (!view_.detailsHidden) {
        view_.zahl_ges = countText(max);
        view_.zahl_verarbeitet = countText(akt);
        view_.zahl_rest = remainingCountText(akt, max);
        changed |= CountsPart;
    }
    if (statisticsDue(akt, now)) {
        updateStatistics(akt, max, position.estimate == RemainingTime::Pairwise, now);
        changed |= StatisticsPart;
        displayDue = true;
    }
    // Loops may call this for every item: the window is refreshed at most ten times a second, and at
    // the start, the end and every new statistic.
    pendingParts_ |= changed;
    if (displayDue) {
        lastDisplayTime_ = now;
        refreshView(0);
    }
    // Returns the visibility before this call: events processed above may let the user close the
    // window.
    return wasVisible;
}

void ProcessingStatus::startRun(qint32 max, double now)
{
    runStartPending_ = false;
    view_.zahlstat_dpd = view_.zahlstat_dpm = view_.zahlstat_restzeit = none;
    view_.progressMax = unknownCount;
    view_.progressPos = 0;
    lastUpdateAkt_ = 0;
    startTime_ = lastUpdateTime_ = lastMessagesTime_ = now;
    view_.barPaused = false;
    view_.ended = false;
    paused_ = 0;
    aborted_ = 0;
    // Pausing is not offered for a run of a single item.
    view_.pauseVisible = max >= 2;
    view_.pauseCaption = QCoreApplication::translate("ProcessingStatus", "Pause      ");
}

bool ProcessingStatus::statisticsDue(qint32 akt, double now) const
{
    const qint64 items = qint64(akt) - lastUpdateAkt_;
    // Example: with the last update at item 100, item 350 gives 250 items and is due. After 30 s,
    // item 111 (11 items) is due but item 110 is not.
    return items >= statisticsEveryItems
        || (now - lastUpdateTime_ >= statisticsEverySeconds && items > statisticsMinItemsByTime);
}

void ProcessingStatus::updateStatistics(qint32 akt, qint32 max, bool exp, double now)
{
    // The pairwise model measures the stretch since the last update, the linear one the whole run.
    const double referenceTime = exp ? lastUpdateTime_ : startTime_;
    const qint32 referenceAkt = exp ? lastUpdateAkt_ : 0;
    const double elapsed = now - referenceTime;
    const qint64 items = qint64(akt) - referenceAkt;
    if (items > 0) {
        // Example, linear: 50 s since the start at item 100 gives 0.5 s per item.
        const double secondsPerItem = elapsed / static_cast<double>(items);
        view_.zahlstat_dpd = durationPerItemText(secondsPerItem);
        view_.zahlstat_dpm = itemsPerMinuteText(secondsPerItem);
    }
    const double remaining = exp ? pairwiseRemainingSeconds(akt, max, lastUpdateAkt_, elapsed)
                                 : linearRemainingSeconds(akt, max, elapsed, items);
    // A pairwise phase names its work once its estimate stands: "--" in its place would hide that
    // anything runs at all.
    if (exp)
        setaktion(QCoreApplication::translate("ProcessingStatus", "int. Verarbeitung"));
    view_.zahlstat_restzeit = remainingTimeText(remaining, exp);
    lastUpdateTime_ = now;
    lastUpdateAkt_ = akt;
}

void ProcessingStatus::closeframe()
{
    bringToFront();
    view_.zahlstat_dpd = view_.zahlstat_dpm = view_.zahlstat_restzeit = none;
    view_.pauseVisible = false;
    view_.ended = true;
    // The next pos with akt up to 1 starts a fresh run.
    runStartPending_ = true;
    unsigned changed = StatisticsPart | ControlsPart;
    // Closing itself is not the user's abort: the flags stay as they are.
    if (view_.logEmpty && view_.visible) {
        // A window with log lines stays visible so they can still be read.
        view_.visible = false;
        changed |= VisibilityPart;
    }
    refreshView(changed);
}

void ProcessingStatus::pauseClicked()
{
    // paused_ toggles between 0 and 1 with each click.
    const bool pause = paused_ == 0;
    paused_ = pause ? 1 : 0;
    view_.barPaused = pause;
    view_.pauseCaption = pause ? QCoreApplication::translate("ProcessingStatus", "Weiter     ")
                               : QCoreApplication::translate("ProcessingStatus", "Pause      ");
    refreshView(ControlsPart);
}

void ProcessingStatus::ausblendenClicked(bool hidden)
{
    view_.detailsHidden = hidden;
    // Showing details again leaves "--" until the next pos or setaktion fills the fields.
    if (!hidden)
        return;
    view_.zahl_ges = view_.zahl_verarbeitet = view_.zahl_rest = view_.aktion = view_.aktuelledatei = none;
    refreshView(CountsPart | ActionPart | CurrentFilePart);
}

void ProcessingStatus::closedByUser()
{
    // A window already hidden by closeframe or by an earlier close is not aborted again.
    if (!view_.visible)
        return;
    view_.barPaused = false;
    paused_ = 0;
    aborted_ = 1;
    view_.aktion = none;
    clearLog();
    view_.visible = false;
    refreshView(ControlsPart | ActionPart | VisibilityPart);
}

void ProcessingStatus::refreshView(unsigned parts)
{
    // Parts gathered by pos since the last refresh go out with this one; refreshView(0) sends only
    // those.
    parts |= pendingParts_;
    pendingParts_ = 0;
    if (parts != 0)
        viewChanged(parts);
}

void ProcessingStatus::clearLog()
{
    view_.logEmpty = true;
    logCleared();
}

void ProcessingStatus::processMessages() { QCoreApplication::processEvents(); }

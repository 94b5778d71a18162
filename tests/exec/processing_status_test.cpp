#include "exec/processing_status.h"

#include "exec/status_estimate.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {
// A status frame on a hand-set clock that counts how often it let the event loop run.
class ClockedStatus : public ProcessingStatus {
public:
    ClockedStatus() : ProcessingStatus([this] { return now; }) {}
    double now = 0;
    int messageRounds = 0;
    int refreshes = 0;
    QStringList log;

protected:
    void processMessages() override { ++messageRounds; }
    void viewChanged(unsigned) override { ++refreshes; }
    void logAppended(const QString& datei, const QString& meldung) override { log << datei << meldung; }
    void logCleared() override { log.clear(); }
};

struct ProcessingStatusTest : ::testing::Test {
    ClockedStatus status;
    void posAt(double seconds, qint32 akt, qint32 max, bool exp = false)
    {
        status.now = seconds;
        status.pos({.akt = akt,
                    .max = max,
                    .datei = QStringLiteral("/musik/a/lied %1.mp3").arg(akt),
                    .estimate = exp ? RemainingTime::Pairwise : RemainingTime::Linear,
                    .serveEvents = true});
    }
    const StatusView& view() const { return status.view(); }
};

struct LocaleScope {
    explicit LocaleScope(const QLocale& locale) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(QLocale::c()); }
};
}  // namespace

TEST(StatusEstimate, WorkedExamplesAndUnits)
{
    LocaleScope c(QLocale::c());
    // 300 items in 2 s of a run of 1000.
    EXPECT_EQ(durationPerItemText(2.0 / 300), "6.67 ms");
    EXPECT_EQ(itemsPerMinuteText(2.0 / 300), "9000");
    EXPECT_EQ(remainingTimeText(linearRemainingSeconds(300, 1000, 2, 300), false), "00:00:04 (lin.)");
    // Pairwise: max 100, last update at 10, now 30 after 35 s.
    EXPECT_EQ(sumOfRange(71, 90), 1610);
    EXPECT_EQ(sumOfRange(1, 70), 2485);
    EXPECT_NEAR(pairwiseRemainingSeconds(30, 100, 10, 35), 2485.0 * 35 / 1610, 1e-9);
    EXPECT_EQ(remainingTimeText(pairwiseRemainingSeconds(30, 100, 10, 35), true), "00:00:54 (exp.)");
    EXPECT_EQ(durationPerItemText(35.0 / 20), "1.75 s");
    EXPECT_EQ(remainingTimeText(3 * 86400, false), "3.0 Tag(e) (lin.)");

    const struct {
        double seconds;
        const char* text;
    } units[] = {{2.5, "2.50 s"}, {0.0005, "500.00 us"}, {5e-9, "5.00 ns"}, {5e-13, "0.50 ps"}, {0, "--"}};
    for (const auto& u : units)
        EXPECT_EQ(durationPerItemText(u.seconds), u.text) << u.seconds;
    EXPECT_EQ(itemsPerMinuteText(0), "--");  // nothing measured yet: no division by zero

    EXPECT_EQ(remainingTimeText(0, false), "--.--.-- (lin.)");
    EXPECT_EQ(remainingTimeText(-3, true), "--.--.-- (exp.)");
    EXPECT_EQ(remainingTimeText(86399.4, false), "23:59:59 (lin.)");
    EXPECT_EQ(remainingTimeText(86400, false), "1.0 Tag(e) (lin.)");
    EXPECT_EQ(remainingTimeText(53.99999999, true), "00:00:54 (exp.)");
}

TEST(StatusEstimate, NumbersFollowTheLocale)
{
    LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(durationPerItemText(2.0 / 300), "6,67 ms");
    EXPECT_EQ(itemsPerMinuteText(1.0 / 150000), "9000000");  // no group separator
    EXPECT_EQ(remainingTimeText(3 * 86400, false), "3,0 Tag(e) (lin.)");
}

TEST(StatusEstimate, PairwiseSumsOfLargeRunsNeitherOverflowNorLoop)
{
    // Two billion items: the sums reach 2^61, far beyond 32 bits.
    const qint32 max = 2000000000;
    EXPECT_DOUBLE_EQ(sumOfRange(1, max), 2000000000.0 * 2000000001.0 / 2);
    // Half done, the last update 100 s ago at a quarter: the closed form against the exact sums.
    const long double done = (static_cast<long double>(1000000001) + 1500000000) * 500000000 / 2;
    const long double todo = static_cast<long double>(1000000000) * 1000000001 / 2;
    EXPECT_NEAR(pairwiseRemainingSeconds(1000000000, max, 500000000, 100), double(todo * 100 / done), 1e-6);
    EXPECT_EQ(sumOfRange(5, 4), 0);
    EXPECT_EQ(pairwiseRemainingSeconds(120, 100, 10, 35), 0);  // more done than announced
    EXPECT_EQ(pairwiseRemainingSeconds(30, 100, 0, 35), 0);    // no earlier update
}

TEST(StatusEstimate, CountsShowUnknownAsDash)
{
    EXPECT_EQ(countText(unknownCount), "-");
    EXPECT_EQ(countText(0), "0");
    EXPECT_EQ(remainingCountText(0, unknownCount), "-");
    EXPECT_EQ(remainingCountText(5, unknownCount), "-");  // an open-ended total leaves nothing to count
    EXPECT_EQ(remainingCountText(300, 1000), "700");
}

TEST_F(ProcessingStatusTest, LinearRunShowsCountsStatisticsAndProgress)
{
    LocaleScope c(QLocale::c());
    status.showframe("Suche");
    posAt(0, 0, 1000);
    EXPECT_EQ(view().progressMax, unknownCount);
    EXPECT_EQ(view().progressPos, 0);
    EXPECT_TRUE(view().pauseVisible);
    posAt(1.9, 249, 1000);
    EXPECT_EQ(view().zahlstat_dpd, "--");  // fewer than 250 items and under 30 s
    posAt(2, 300, 1000);
    EXPECT_EQ(view().zahl_ges, "1000");
    EXPECT_EQ(view().zahl_verarbeitet, "300");
    EXPECT_EQ(view().zahl_rest, "700");
    EXPECT_EQ(view().aktuelledatei, "lied 300.mp3");
    EXPECT_EQ(view().progressMax, 1000);
    EXPECT_EQ(view().progressPos, 300);
    EXPECT_EQ(view().zahlstat_dpd, "6.67 ms");
    EXPECT_EQ(view().zahlstat_dpm, "9000");
    EXPECT_EQ(view().zahlstat_restzeit, "00:00:04 (lin.)");

    // A remaining time of three days.
    status.closeframe();
    status.showframe("Suche");
    posAt(1000, 0, 259450);
    posAt(1250, 250, 259450);
    EXPECT_EQ(view().zahlstat_dpd, "1.00 s");
    EXPECT_EQ(view().zahlstat_dpm, "60");
    EXPECT_EQ(view().zahlstat_restzeit, "3.0 Tag(e) (lin.)");
}

TEST_F(ProcessingStatusTest, PairwiseRunMeasuresTheStretchSinceTheLastUpdate)
{
    LocaleScope c(QLocale::c());
    status.showframe("Vergleich");
    status.setaktion("Vergleiche");
    posAt(0, 0, 100, true);
    posAt(40, 10, 100, true);
    EXPECT_EQ(view().zahlstat_dpd, "--");  // 30 s passed, but only 10 items: no update
    posAt(40, 11, 100, true);
    EXPECT_EQ(view().zahlstat_restzeit, "--.--.-- (exp.)");  // nothing to compare with yet
    posAt(75, 30, 100, true);
    // Since the update at 11: done = 71..89 = 1520, left = 1..70 = 2485, 2485 x 35 / 1520 = 57.2 s.
    EXPECT_EQ(view().zahlstat_dpd, "1.84 s");
    EXPECT_EQ(view().zahlstat_restzeit, "00:00:57 (exp.)");
    EXPECT_EQ(view().aktion.trimmed(), "int. Verarbeitung");
}

TEST_F(ProcessingStatusTest, OpenEndedRunAndPauseButton)
{
    status.showframe("Vorbereitung");
    posAt(0, 0, unknownCount);
    EXPECT_EQ(view().zahl_ges, "-");
    EXPECT_EQ(view().zahl_rest, "-");
    EXPECT_TRUE(view().pauseVisible);

    status.closeframe();
    status.showframe("Eine Datei");
    posAt(0, 0, 1);
    EXPECT_FALSE(view().pauseVisible);
}

TEST_F(ProcessingStatusTest, RunStartsOnceSoAbortPauseAndLogSurviveTheFirstRow)
{
    status.showframe("Konvertierung");
    posAt(0, 1, 1);
    status.pauseClicked();
    EXPECT_TRUE(status.checkpaused());
    EXPECT_EQ(view().pauseCaption, "Weiter     ");
    posAt(0.1, 1, 1);  // the single worker still reports row 1
    EXPECT_TRUE(status.checkpaused());
    status.pauseClicked();
    EXPECT_FALSE(status.checkpaused());
    EXPECT_EQ(view().pauseCaption, "Pause      ");

    status.addlog("/musik/a.wav", "Encoder meldet Fehler");
    posAt(0.2, 1, 1);  // the last call of a one-row run
    EXPECT_EQ(status.log, QStringList({"/musik/a.wav", "Encoder meldet Fehler"}));
    status.closeframe();
    EXPECT_TRUE(view().visible);  // stays for the log
    EXPECT_TRUE(view().ended);
    EXPECT_FALSE(view().pauseVisible);
    EXPECT_EQ(view().zahlstat_restzeit, "--");

    // Closing during a run aborts it, and the abort holds until the next run starts.
    status.showframe("Konvertierung");
    posAt(1, 1, 5);
    status.closedByUser();
    EXPECT_TRUE(status.checkabbruch());
    EXPECT_FALSE(view().visible);
    EXPECT_TRUE(status.log.isEmpty());
    EXPECT_FALSE(status.pos({.akt = 1, .max = 5}));  // loops see the closed frame
    EXPECT_TRUE(status.checkabbruch());
    status.closeframe();
    EXPECT_TRUE(status.checkabbruch());
    status.showframe("Neu");
    EXPECT_TRUE(status.pos({.akt = 0, .max = 5}));
    EXPECT_FALSE(status.checkabbruch());
    EXPECT_FALSE(view().ended);
}

TEST_F(ProcessingStatusTest, CloseframeHidesAnEmptyLogWithoutAborting)
{
    status.showframe("Suche");
    posAt(0, 0, 10);
    posAt(1, 10, 10);
    status.closeframe();
    EXPECT_FALSE(view().visible);
    EXPECT_FALSE(status.checkabbruch());
}

TEST_F(ProcessingStatusTest, LaterPhasesKeepTheLogOfTheFunction)
{
    status.showframe("Phase 1");
    posAt(0, 0, 10);
    status.addlog("a", "kaputt");
    status.closeframe();
    status.showframe("Phase 2", StatusLog::Keep);
    posAt(1, 0, 10);
    EXPECT_EQ(status.log.size(), 2);
    EXPECT_FALSE(view().logEmpty);
    status.closeframe();
    status.showframe("Nächste Funktion");
    EXPECT_TRUE(status.log.isEmpty());
    EXPECT_TRUE(view().logEmpty);
}

TEST_F(ProcessingStatusTest, ActionLabelAndHiddenDetails)
{
    status.setaktion("unsichtbar");
    EXPECT_EQ(view().aktion, "--");  // the frame is not shown
    status.showframe("Suche");
    status.setaktion("Lese Tags");
    EXPECT_EQ(view().aktion, QString("Lese Tags").leftJustified(100));

    posAt(0, 0, 10);
    status.ausblendenClicked(true);
    posAt(1, 5, 10);
    for (const QString& label :
         {view().zahl_ges, view().zahl_verarbeitet, view().zahl_rest, view().aktuelledatei, view().aktion})
        EXPECT_EQ(label, "--");
    status.setaktion("Lese Tags");
    EXPECT_EQ(view().aktion, "--");
    EXPECT_EQ(view().progressPos, 5);  // the bar still moves
    status.ausblendenClicked(false);
    posAt(2, 6, 10);
    EXPECT_EQ(view().zahl_verarbeitet, "6");
}

TEST_F(ProcessingStatusTest, EventLoopAndWindowRunAtLimitedRates)
{
    status.showframe("Suche");
    posAt(0, 0, 1000);
    EXPECT_EQ(status.messageRounds, 1);  // the start always
    posAt(0.1, 1, 1000);
    posAt(0.2, 2, 1000);
    EXPECT_EQ(status.messageRounds, 1);
    posAt(0.26, 3, 1000);
    EXPECT_EQ(status.messageRounds, 2);
    status.now = 1;
    status.pos({.akt = 4, .max = 1000});  // the caller keeps its own loop
    EXPECT_EQ(status.messageRounds, 2);

    // A loop reporting every item refreshes the window ten times a second, and at its last item.
    status.refreshes = 0;
    for (int akt = 5; akt <= 1000; ++akt)
        posAt(2 + akt * 0.001, akt, 1000);
    EXPECT_GE(status.refreshes, 10);
    EXPECT_LE(status.refreshes, 16);  // plus the statistics every 250 items
    EXPECT_EQ(status.view().zahl_verarbeitet, "1000");
}

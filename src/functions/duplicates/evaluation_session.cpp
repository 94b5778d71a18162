/*
 * Moves through groups 1 to fmaxtrnr_ and stores the position in the settings. start must run
 * first, because both counters are 0 until then. zurueck, springen and naechstes only change
 * ftrnr_ and tell the window whether to load. enterGroup then fetches the group and persists the
 * position. fileAfterAction picks the selection after a file has been acted on.
 */
#include "functions/duplicates/evaluation_session.h"

#include "exec/debug_log.h"
#include "platform/notifier.h"
#include "session/memory_release.h"
#include "session/session.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

namespace {
QString loadLine(int n, int max, int stage)
{
    return QCoreApplication::translate("EvaluationSession", "Auswerten: Transaktion %1/%2 laden (%3)")
        .arg(n)
        .arg(max)
        .arg(stage);
}
}  // namespace

bool TEvaluationSession::start(bool usestoredpos)
{
    DebugLog(QStringLiteral("Auswerten: start"));
    DebugLog(QStringLiteral("doppelte suchen (max trnr suchen)"));
    fmaxtrnr_ = result_.maxGroup();
    if (fmaxtrnr_ == 0) {
        Speicherfreigabe(false, QStringLiteral("tauswerten.start():keine daten"));
        showInformation(
            QCoreApplication::translate("EvaluationSession", "Funktion abgeschlossen - keine Dateien gefunden!"));
        return false;
    }
    const int stored = shell().settings.dpabfragepos;
    // A stored position is used only if it lies in 1 to max. For example, stored 7 with max 5
    // starts at 1.
    ftrnr_ = usestoredpos && stored > 0 && stored <= fmaxtrnr_ ? stored : 1;
    return true;
}

QList<REvaluationFile> TEvaluationSession::enterGroup() const
{
    DebugLog(loadLine(ftrnr_, fmaxtrnr_, 0));
    // The position is saved on each entry, so a later start(true) resumes at the group last shown.
    shell().settings.dpabfragepos = ftrnr_;
    DebugLog(loadLine(ftrnr_, fmaxtrnr_, 1));
    return result_.group(ftrnr_);
}

QString TEvaluationSession::captionFor(int fileCount)
{
    if (fileCount == 0)
        return QCoreApplication::translate("EvaluationSession", "Keine Daten");
    if (fileCount == 1)
        return QCoreApplication::translate("EvaluationSession", "Datei entsprechen Suchparametern gefunden");
    if (fileCount <= 9999)
        return QCoreApplication::translate("EvaluationSession", "Doppelte Dateien gefunden");
    // More than 9999 files get an empty caption.
    return {};
}

TEvaluationSession::Step TEvaluationSession::zurueck()
{
    // At group 1 a request to go back does nothing and shows no note.
    if (ftrnr_ <= 1)
        return Step::Stay;
    --ftrnr_;
    return Step::Load;
}

TEvaluationSession::Step TEvaluationSession::springen()
{
    const std::optional<QString> answer =
        askText(QCoreApplication::translate("EvaluationSession", "Springe zu anderer Abfrageposition"),
                QCoreApplication::translate("EvaluationSession", "Bitte neue Abfrageposition eingeben:"),
                QString::number(ftrnr_));
    if (!answer)
        return Step::Stay;
    bool number = false;
    // " 3 " is accepted when max is at least 3. "abc", "0" and any number above max are refused
    // with the note.
    const int position = answer->trimmed().toInt(&number);
    if (!number || position < 1 || position > fmaxtrnr_) {
        showInformation(
            QCoreApplication::translate("EvaluationSession",
                                        "Die Abfrageposition \"%1\" gibt es nicht, bitte geben Sie eine Zahl von 1 bis "
                                        "%2 ein!")
                .arg(answer->trimmed())
                .arg(fmaxtrnr_));
        return Step::Stay;
    }
    ftrnr_ = position;
    return Step::Load;
}

TEvaluationSession::Step TEvaluationSession::naechstes()
{
    if (ftrnr_ < fmaxtrnr_) {
        ++ftrnr_;
        return Step::Load;
    }
    showInformation(QCoreApplication::translate("EvaluationSession", "Keine weiteren Dateien!"));
    DebugLog(QStringLiteral("Spezialfunktionenmenü neu aufbauen nach man. Auswahl"));
    Speicherfreigabe(false, QStringLiteral("speicherfreigabe nach man.dpAuswahl"));
    return Step::Close;
}

int TEvaluationSession::fileAfterAction(const QStringList& paths, int acted)
{
    const auto exists = [&](int i) { return QFileInfo::exists(paths[i]); };
    // Searches forward from acted. Negative indices are skipped, so a negative acted scans from 0.
    for (int i = acted; i < paths.size(); ++i)
        if (i >= 0 && exists(i))
            return i;
    // Searches backward from just before acted, or from the last path when acted is past the end.
    // For example, with 4 paths and acted 2, where files 2 and 3 are gone, the result is 1 if file
    // 1 exists.
    for (int i = std::min(acted, static_cast<int>(paths.size())) - 1; i >= 0; --i)
        if (exists(i))
            return i;
    return -1;
}

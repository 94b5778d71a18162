/*
 * Picks, group by group, which duplicates in the duplicate table can go, and writes them into the
 * list file without deleting anything. markPriorities first fills column 4 of every row from the
 * session's three directory lists. autowahl_starten then gathers each group's rows, candidatesOf
 * reads the disk's current facts for them, and selectInGroup decides which member stays and which
 * are listed. Each pass reports progress through run.step and stops when that call returns false.
 * An incomplete list file is removed.
 */
#include "functions/duplicates/auto_selection.h"

#include "collection/dir_stream.h"
#include "exec/debug_log.h"
#include "exec/file_identity.h"
#include "functions/duplicates/auto_selection_directories.h"
#include "functions/duplicates/duplicate_search_run.h"
#include "functions/duplicates/selection_list_file.h"
#include "platform/notifier.h"
#include "session/function_run.h"
#include "session/memory_release.h"
#include "session/session.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <map>
#include <unistd.h>

namespace {
// Column 0 holds the path, 2 the size in bytes, 3 the group number, 4 the priority written by
// markPriorities.
constexpr int sizeColumn = 2;
constexpr int groupColumn = 3;
constexpr int priorityColumn = 4;
// Only the never-delete folders get a value below this (-99), so their files are never listed.
constexpr int lowestListedPriority = -49;
QString selectionCaption() { return QCoreApplication::translate("AutoSelection", "automatische Auswahl"); }

const QStringList listHeader = {
    QString(),
    QStringLiteral("Folgende Dateien wurden als löschbare Duplikate vorhandener Dateien erkannt."),
    QStringLiteral("Es wurde jeweils die besste Datei behalten (unter Berücksichtigung aller Einstellungen)"),
    QString(),
    QStringLiteral(
        "Sie können all diese Dateien im Aufräumfunktionen-Menü automatisch löschen oder verschieben lassen."),
    QString(),
    QStringLiteral("Wollen Sie einzelne Dateien nicht löschen, entfernen Sie diese einfach aus diesem LOG,"),
    QStringLiteral("oder starten Sie die manuelle Auswahl."),
    QString(),
    QStringLiteral("Zusammenfassung der Funktion finden Sie am Ende dieses Logs. (Anzahl der Dateien und Datenmenge)"),
    QString(),
};

// One pass over every row that gives column 4 a value from one directory list. False when aborted.
bool markRows(FunctionRun& run, TdynGrid& table, const QString& aktion, const QString& abortText,
              const std::function<void(int row)>& mark)
{
    // Each pass opens and closes its own status frame. On abort it also calls Speicherfreigabe
    // with the pass's text before returning false, so the caller only has to stop.
    iStatusFrame& frame = statusframe();
    frame.showframe(selectionCaption());
    frame.setaktion(aktion);
    const int rows = table.rowcount();
    for (int r = 0; r < rows; ++r) {
        if (!run.step({.akt = r + 1, .max = rows, .datei = table.getcell(0, r)})) {
            frame.closeframe();
            Speicherfreigabe(false, abortText);
            return false;
        }
        mark(r);
    }
    frame.closeframe();
    return true;
}

// Entries are tried in list order, so with nested entries the earlier one wins.
int firstMatchingEntry(const QString& path, const QStringList& entries)
{
    for (int e = 0; e < entries.size(); ++e)
        if (liesInDirectory(path, entries.at(e)))
            return e;
    return -1;
}

// Every row is reset to "0" first. Then each later pass overwrites the earlier ones: preferred
// folders, then folders to spare, then never-delete folders. A path under both a preferred and a
// never-delete folder ends at -99.
bool markPriorities(FunctionRun& run, TdynGrid& table)
{
    const QString none = QStringLiteral("0");
    for (int r = 0; r < table.rowcount(); ++r)
        table.setcell(priorityColumn, r, none);
    const AutoSelectionDirectories& lists = session().state<AutoSelectionDirectories>();
    if (!lists.verz_bevorzugt.isEmpty()) {
        DebugLog(QStringLiteral("doppelte suchen (autom. Auswahl vorbereiten (Verzeichnisse 2))"));
        const auto n = lists.verz_bevorzugt.size();
        if (!markRows(run, table, QCoreApplication::translate("AutoSelection", "vorbereiten 1"),
                      QStringLiteral("autowahl abgebrochen (vorbereiten 1)"), [&](int r) {
                          // With three preferred entries, a path under the second (e = 1) gets 3 -
                          // 1 = 2 and a path under the first gets 3.
                          const int e = firstMatchingEntry(table.getcell(0, r), lists.verz_bevorzugt);
                          if (e >= 0)
                              table.setcell(priorityColumn, r, QString::number(n - e));
                      }))
            return false;
    }
    const auto markAll = [&](const QStringList& entries, const QString& aktion, const QString& abortText,
                             const QString& value) {
        // An empty list skips its pass without a status frame and counts as done.
        return entries.isEmpty() || markRows(run, table, aktion, abortText, [&](int r) {
                   if (firstMatchingEntry(table.getcell(0, r), entries) >= 0)
                       table.setcell(priorityColumn, r, value);
               });
    };
    if (!markAll(lists.verz_moeglichstnicht, QCoreApplication::translate("AutoSelection", "vorbereiten 2"),
                 QStringLiteral("autowahl abgebrochen (vorbereiten 2)"), QStringLiteral("-1")))
        return false;
    if (!lists.verz_nicht.isEmpty())
        DebugLog(QStringLiteral("doppelte suchen (autom. Auswahl vorbereiten (Verzeichnisse 3))"));
    return markAll(lists.verz_nicht, QCoreApplication::translate("AutoSelection", "vorbereiten 3"),
                   QStringLiteral("autowahl abgebrochen (vorbereiten 3)"), QStringLiteral("-99"));
}

// A path with a line break or another control character would not come back from the list as the
// same path (an editor may split it), so such a file is neither kept nor listed.
bool fitsOnOneLine(const QString& path)
{
    return std::none_of(path.begin(), path.end(), [](QChar ch) { return ch.unicode() < 0x20; });
}

// The members of one group with what the disk says now; a size the table does not know is read
// from the file and written back.
std::vector<SelectionCandidate> candidatesOf(TdynGrid& table, const std::vector<int>& rows)
{
    std::vector<SelectionCandidate> members;
    members.reserve(rows.size());
    for (const int r : rows) {
        SelectionCandidate c;
        c.path = table.getcell(0, r);
        c.priority = table.getcell(priorityColumn, r).toInt();
        // A path that fails fitsOnOneLine gets no facts, so its identity stays empty and
        // selectInGroup treats it as a missing file.
        const std::optional<FileFacts> facts = fitsOnOneLine(c.path) ? regularFileFacts(c.path) : std::nullopt;
        if (facts) {
            c.identity = facts->identity;
            c.links = facts->links;
        }
        bool valid = false;
        // An empty, unparsable or non-positive size cell is replaced from the disk only when the
        // file exists. Without facts the parsed value stays, which is 0 on a parse failure.
        c.size = table.getcell(sizeColumn, r).trimmed().toLongLong(&valid);
        if ((!valid || c.size <= 0) && facts) {
            c.size = facts->size;
            table.setcell(sizeColumn, r, QString::number(c.size));
        }
        members.push_back(std::move(c));
    }
    return members;
}

}  // namespace

// Divides by 1024 twice and keeps two decimals. For example, 13107200 bytes give 12.50, and the
// point becomes the locale's decimal point.
QString megabytes(qint64 bytes)
{
    QString text = QString::number(static_cast<double>(bytes) / 1024.0 / 1024.0, 'f', 2);
    return text.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

GroupSelection selectInGroup(const std::vector<SelectionCandidate>& members)
{
    GroupSelection selection;
    // Only existing members count. The lowest priority among them decides who may stay, so a -99
    // file beats a -1 file, which beats a 0 file.
    int existing = 0;
    int lowest = 9999;
    for (const SelectionCandidate& m : members)
        if (m.identity) {
            ++existing;
            lowest = std::min(lowest, m.priority);
        }
    // With at most one existing file there is no choice to make, and nothing of the group is
    // listed.
    if (existing <= 1)
        return selection;
    for (int i = 0; i < static_cast<int>(members.size()); ++i) {
        const SelectionCandidate& m = members[static_cast<size_t>(i)];
        if (!m.identity || m.priority != lowest)
            continue;
        if (selection.kept < 0) {
            selection.kept = i;
            continue;
        }
        const SelectionCandidate& best = members[static_cast<size_t>(selection.kept)];
        // Strict comparisons keep the earlier row on a full tie. For example, priorities 2, 0, 0
        // with 5, 4 and 6 MB keep the third member and list the other two.
        if (m.size > best.size || (m.size == best.size && m.links > best.links))
            selection.kept = i;
    }
    if (selection.kept < 0)
        return selection;
    const SelectionCandidate& kept = members[static_cast<size_t>(selection.kept)];
    for (int i = 0; i < static_cast<int>(members.size()); ++i) {
        const SelectionCandidate& m = members[static_cast<size_t>(i)];
        // A member is listed only if it exists, has a priority of at least -49, and is neither the
        // kept path nor the kept file under another name.
        if (i != selection.kept && m.path != kept.path && m.priority >= lowestListedPriority && m.identity
            && *m.identity != *kept.identity)
            selection.deletable.push_back(i);
    }
    return selection;
}

AutoSelectionResult autowahl_starten(FunctionRun& run, int maxgruppe)
{
    AutoSelectionResult result;
    // The old list goes first so its lines never mix with this run's. A missing file is fine; any
    // other failure stops here with outcome NotStarted.
    const QString listPath = shell().startpfad_write + QLatin1Char('/') + autoSelectionListFile;
    if (::unlink(QFile::encodeName(listPath).constData()) != 0 && errno != ENOENT) {
        showWarning(
            QCoreApplication::translate("AutoSelection", "Fehler beim Löschen der Datei %1").arg(autoSelectionListFile)
            + "\r" + SystemErrorText(errno) + "\r"
            + QCoreApplication::translate("AutoSelection", "Automatische Auswahl konnte nicht gestartet werden!"));
        return result;
    }
    AutoSelectionListWriter list(listPath);
    // A list with a missing line could delete what its block meant to keep: it is not left behind.
    const auto closeList = [&] {
        const bool complete = list.close();
        if (!complete)
            QFile::remove(listPath);
        return complete;
    };
    for (const QString& line : listHeader)
        list.autowahl_log(ListLine::Comment, line);
    DebugLog(QStringLiteral("doppelte suchen (autom. Auswahl vorbereiten"));

    TdynGrid& table = tables().ar_doppelt;
    result.outcome = AutoSelectionOutcome::Aborted;
    if (!markPriorities(run, table)) {
        closeList();
        return result;
    }

    iStatusFrame& frame = statusframe();
    frame.showframe(selectionCaption());
    DebugLog(QStringLiteral("doppelte suchen (autom. Auswahl druchführen)"));
    // The rows of every group, found once: the groups need not be adjacent in the table.
    std::map<int, std::vector<int>> groups;
    // Rows with an unreadable group number, or one outside 1..maxgruppe, are left out. The map
    // walks groups in ascending order, each with its rows in table order.
    for (int r = 0; r < table.rowcount(); ++r) {
        bool valid = false;
        const int g = table.getcell(groupColumn, r).trimmed().toInt(&valid);
        if (valid && g >= 1 && g <= maxgruppe)
            groups[g].push_back(r);
    }
    DebugLog(QStringLiteral("doppelte suchen (autom. Auswahl druchführen:01)"));
    for (const auto& [g, rows] : groups) {
        frame.setaktion(selectionCaption());
        if (!run.step(
                {.akt = g,
                 .max = maxgruppe,
                 .datei = QCoreApplication::translate("AutoSelection", "Position:") + " " + QString::number(g)})) {
            frame.closeframe();
            closeList();
            Speicherfreigabe(false, QStringLiteral("doppelte finden abgebrochen (3)"));
            return result;
        }
        const std::vector<SelectionCandidate> members = candidatesOf(table, rows);
        const GroupSelection selection = selectInGroup(members);
        if (selection.kept < 0)
            continue;
        // Each group with a kept file becomes one block: a blank line, the listed paths, then a
        // comment naming the kept file. This holds even when nothing in the group is listed.
        list.autowahl_log(ListLine::Blank, QString());
        for (const int i : selection.deletable) {
            const SelectionCandidate& m = members[static_cast<size_t>(i)];
            list.autowahl_log(ListLine::Path, m.path);
            ++result.count;
            // Only positive sizes add to the total, so a file of unknown size is counted but adds
            // no bytes.
            if (m.size > 0)
                result.total += m.size;
        }
        list.autowahl_log(ListLine::Comment, keptFileComment.arg(members[static_cast<size_t>(selection.kept)].path));
    }
    DebugLog(QStringLiteral("doppelte suchen (autom. Auswahl druchführen:02)"));
    frame.closeframe();

    DebugLog(QStringLiteral("doppelte suchen (autom. Auswahl druchführen:LOG schreiben)"));
    list.autowahl_log(ListLine::Blank, QString());
    list.autowahl_log(ListLine::Comment, QString());
    list.autowahl_log(ListLine::Comment,
                      QStringLiteral("Anzahl löschbare Duplikate:") + " " + QString::number(result.count));
    if (result.total > 0)
        list.autowahl_log(ListLine::Comment,
                          QStringLiteral("Datenmenge der Dateien:") + " " + QString::number(result.total) + " ("
                              + megabytes(result.total) + " MB)");
    list.autowahl_log(ListLine::Comment, QString());
    // Speicherfreigabe runs either way. An incomplete list is already removed, and no success
    // message follows.
    const bool complete = closeList();
    DebugLog(QStringLiteral("doppelte suchen (autom. Auswahl druchführen:03)"));
    Speicherfreigabe(false, QStringLiteral("autom.dpAuswahl angeschlossen"));
    if (!complete) {
        result.outcome = AutoSelectionOutcome::ListIncomplete;
        return result;
    }
    result.outcome = AutoSelectionOutcome::Completed;
    showInformation(
        QCoreApplication::translate("AutoSelection", "Automatische Auswahl abgeschlossen!") + "\n\r"
        + QCoreApplication::translate("AutoSelection", "%1 Dateien (%2 MB) wurden zum Entfernen vorgemerkt.")
              .arg(result.count)
              .arg(megabytes(result.total)));
    return result;
}

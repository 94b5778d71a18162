/*
 * Keeps an opened missing list, the shown level and its rows, and answers the form's questions
 * about them. open loads and checks a list and shows the top level. activate and askAndReroot
 * change the level or the paths and then rebuild the rows through show, which sets level_ and
 * rows_ together. Row numbers from the caller are checked against rows_, so out-of-range
 * selections are ignored.
 */
#include "functions/sync/missing_list_view.h"

#include "exec/debug_log.h"
#include "platform/notifier.h"

#include <QCoreApplication>

namespace {
QString filesLabel(qint64 files) { return QString::number(files) + QStringLiteral(" Dateien"); }
}  // namespace

bool MissingListView::open(const QString& file)
{
    // Cleared first, so a failed open leaves the view closed (isOpen() is false).
    clear();
    DebugLog(QStringLiteral("autom. Bestandssyn.: Fehlbestand laden"));
    std::optional<std::vector<MissingEntry>> loaded = loadMissingList(file);
    // loadMissingList has already warned.
    if (!loaded)
        return false;
    if (warnIfEmptyMissingList(*loaded))
        return false;
    DebugLog(QStringLiteral("autom. Bestandssyn.: Fehlbestandsgröße berechnen"));
    entries_ = std::move(*loaded);
    show(QString());
    return true;
}

void MissingListView::clear()
{
    entries_.clear();
    rows_.clear();
    level_.clear();
}

QString MissingListView::totalMegabytesLabel() const
{
    double megabytes = 0;
    // The unrounded megabytes of all entries are summed and rounded once in the label.
    for (const MissingEntry& entry : entries_)
        megabytes += megabytesOf(entry.size);
    return roundedMegabytesLabel(megabytes);
}

QString MissingListView::totalFilesLabel() const { return filesLabel(static_cast<qint64>(entries_.size())); }

QString MissingListView::chosenMegabytesLabel(const std::vector<int>& rows) const
{
    double megabytes = 0;
    // Rows outside rows_ are skipped; a row given twice counts twice.
    for (int r : rows)
        if (r >= 0 && r < static_cast<int>(rows_.size()))
            megabytes += rows_[static_cast<size_t>(r)].megabytes;
    return roundedMegabytesLabel(megabytes);
}

QString MissingListView::chosenFilesLabel(const std::vector<int>& rows) const
{
    DebugLog(QStringLiteral("autom. Bestandssyn.: gewählten Fehlbestand berechen"));
    qint64 files = 0;
    for (int r : rows)
        if (r >= 0 && r < static_cast<int>(rows_.size()))
            files += rows_[static_cast<size_t>(r)].files;
    return filesLabel(files);
}

void MissingListView::activate(int row)
{
    DebugLog(QStringLiteral("autom. Bestandssyn.: auswahldblclick"));
    if (row < 0 || row >= static_cast<int>(rows_.size()))
        return;
    const LevelRow& chosen = rows_[static_cast<size_t>(row)];
    // The back row is tested first; any other row whose name starts with "[" is a folder from
    // levelRows and is entered.
    if (chosen.isBack())
        show(levelAbove(level_));
    else if (chosen.name.startsWith(QLatin1Char('[')))
        show(chosen.path);
}

void MissingListView::askAndReroot()
{
    if (!isOpen()) {
        showInformation(QCoreApplication::translate(
            "MissingListView",
            "Keine Daten zum Konvertieren vorhanden, bitte Laden Sie zunächst eine Fehlbestandsdatei"));
        return;
    }
    const std::optional<QString> root =
        askText(QCoreApplication::translate("MissingListView", "Quelllaufwerk ändern"),
                QCoreApplication::translate("MissingListView", "Bitte neues Quelllaufwerk eingeben:"),
                QStringLiteral("/media/"));
    if (!root)
        return;
    // A bad root such as "/mnt" is refused before the restriction is asked.
    if (const QString error = rerootInputError(*root); !error.isEmpty()) {
        showWarning(error);
        return;
    }
    const std::optional<QString> restriction = askText(
        QCoreApplication::translate("MissingListView", "Einträge mit folgendem Inhalt ändern:"),
        QCoreApplication::translate("MissingListView",
                                    "Hier können Sie eine optionale Einschränkung eingeben (z.B. C:\\)")
            + QStringLiteral("\r")
            + QCoreApplication::translate(
                "MissingListView", "(Lassen Sie dieses Feld einfach leer um alle Dateieinträge zu konvertieren)"),
        QString());
    // Cancelling this dialog aborts; an empty answer converts every entry.
    if (!restriction)
        return;
    rerootEntries(entries_, *root, restriction->trimmed());
    // Back to the top level, because the old level may no longer exist under the new root.
    show(QString());
}

QStringList MissingListView::chosenFolders(const std::vector<int>& rows) const
{
    QStringList folders;
    for (int r : rows)
        if (r >= 0 && r < static_cast<int>(rows_.size()) && !rows_[static_cast<size_t>(r)].isBack())
            folders << rows_[static_cast<size_t>(r)].path;
    return folders;
}

void MissingListView::show(const QString& level)
{
    level_ = level;
    rows_ = levelRows(entries_, level_);
    // Only a lone back row warns; a top level without folders gives empty rows and no message.
    warnWithoutSubfolders(rows_);
}

// TdynGrid: the table text file (saving, loading, checking the identifier line).
#include "platform/notifier.h"
#include "storage/dyn_grid.h"
#include "storage/grid_file_format.h"
#include "storage/grid_growth.h"
#include "storage/text_file_reader.h"
#include "storage/text_file_writer.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <exception>
#include <optional>
#include <string>

namespace {
QString normalisedIdentifier(const QString& identifier) { return identifier.trimmed().toUpper(); }

bool fileExists(const QString& datei)
{
    const QFileInfo info(datei);
    return info.exists() && !info.isDir();
}

QString missingFileWarning(const QString& datei)
{
    return QCoreApplication::translate("DynGridFile", "Datei %1 existiert nicht!").arg(datei);
}
QString wrongIdentifierWarning(const QString& datei)
{
    return QCoreApplication::translate("DynGridFile", "Datei ist keine %1 Datei!").arg(datei);
}
}  // namespace

// The identifier is trimmed and upper-cased before it is written, so the file's first line always
// holds the normalised form that loadfromfile and checkfileidentifier compare against.
bool TdynGrid::savetofile(const QString& datei, const QString& optionalidentifier) const
{
    const QString identifier = normalisedIdentifier(optionalidentifier);
    QString failure;
    {
        // fcs_FileIO is held for the whole write, and fcs_Base is taken inside it only while the
        // rows are copied out. The order is FileIO first, then Base, as in loadfromfile. The
        // warning is shown only after both locks are released.
        std::lock_guard io(fcs_FileIO);
        try {
            TTextFileWriter writer(datei, TTextFileWriter::Mode::Replace);
            if (!identifier.isEmpty())
                writer.WriteLine(identifier);
            {
                // Only a shared lock on the data is needed: readers can go on while the rows are
                // written, but writers wait until the last row is out.
                std::shared_lock data(fcs_Base);
                const int rows = rowcountLocked();
                const int columns = fdaten.columnCount();
                std::string line;
                for (int r = 0; r < rows; ++r) {
                    line.clear();
                    for (int c = 0; c < columns; ++c)
                        appendFileCell(line, fdaten.cell(c, r));
                    writer.WriteLineRaw(line);
                }
            }
            writer.Close();
            return true;
        } catch (const std::exception& e) {
            failure = QString::fromUtf8(e.what());
        }
    }
    // Any exception from the writer ends up here with its message. The early return inside the try
    // skips this on success.
    showWarning(withSource("TdynGrid: savetofile(): " + failure));
    return false;
}

// Without an identifier the first line is read as data. With one, the first line must match it
// after trimming and upper-casing, so "abc " matches "ABC".
bool TdynGrid::loadfromfile(const QString& datei, const QString& optionalidentifier)
{
    const QString identifier = normalisedIdentifier(optionalidentifier);
    QString warning;
    {
        // Only the file check, the reading and the swap run under fcs_FileIO. The warning, the
        // no-columns check and the view update happen afterwards, without holding it.
        std::lock_guard io(fcs_FileIO);
        if (!fileExists(datei)) {
            warning = missingFileWarning(datei);
        } else {
            try {
                TTextFileReader reader(datei);
                if (!identifier.isEmpty() && normalisedIdentifier(reader.ReadLine()) != identifier)
                    warning = wrongIdentifierWarning(datei);
                else
                    loadRows(reader);
            } catch (const std::exception& e) {
                warning = withSource("TdynGrid: loadfromfile(): " + QString::fromUtf8(e.what()));
            }
        }
    }
    if (!warning.isEmpty()) {
        showWarning(warning);
        return false;
    }
    // The loaded table keeps the current column count, so a table without columns loads no cells
    // at all.
    if (colcount() == 0)
        warnNoColumns();  // as emptying a table without columns does
    syncview();
    return true;
}

// The capacity grows in blocks as lines arrive. The first capacity is 10000. At row 10000,
// gridBlockFor(10001, 10000) keeps the block at 10000 and the capacity becomes 20000. Past 50000
// rows the block becomes 50000, so 50001 rows give a capacity of 100000.
void TdynGrid::loadRows(TTextFileReader& reader)
{
    // The rows are read into a table of their own and put in place at the end: readers of this
    // table are not held up by the file, and a read error leaves the table as it was.
    TGridColumns loaded;
    // The column count is taken from the current table; storeFileLine drops pieces beyond it.
    loaded.setColumnCount(colcount());
    int block = kInitialGridBlock;
    loaded.setCapacity(gridCapacityFor(1, block));
    int rows = 0;
    while (!reader.EndOfFile()) {
        const std::string_view line = reader.ReadLineRaw();
        // Blank lines are skipped and are not counted as rows.
        if (line.empty())
            continue;
        if (rows == loaded.capacity()) {
            block = gridBlockFor(rows + 1, block);
            loaded.setCapacity(gridCapacityFor(rows + 1, block));
        }
        storeFileLine(loaded, rows++, line);
    }
    // `replaced` is declared before the lock, so it is destroyed after the lock. The old cells are
    // therefore freed without fcs_Base being held.
    TGridColumns replaced;  // freed after the lock is released
    std::unique_lock lock(fcs_Base);
    replaced = std::exchange(fdaten, std::move(loaded));
    fdatamemblockcurrent = block;
    // fdatamemblockcurrent keeps the grown block, so later appends continue from the same block
    // size.
    ferc = std::max(rows, 1);  // a file without data lines leaves one empty row
    fhlrow = -1;
}

// Unlike loadfromfile, an empty identifier is an error here, reported with a warning and a false
// result. Only the first line is read.
bool TdynGrid::checkfileidentifier(const QString& datei, const QString& identifier) const
{
    const QString wanted = normalisedIdentifier(identifier);
    QString warning;
    if (wanted.isEmpty()) {
        warning = QStringLiteral("int Fehler: checkfileidentifier: identifier muss übergeben werden!");
    } else if (!fileExists(datei)) {
        warning = missingFileWarning(datei);
    } else {
        try {
            TTextFileReader reader(datei);
            if (normalisedIdentifier(reader.ReadLine()) != wanted)
                warning = wrongIdentifierWarning(datei);
        } catch (const std::exception& e) {
            warning = withSource("TdynGrid: checkfileidentifier(): " + QString::fromUtf8(e.what()));
        }
    }
    if (warning.isEmpty())
        return true;
    showWarning(warning);
    return false;
}

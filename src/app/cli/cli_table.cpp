/*
 * Implements the table command, which prints a table file as tab-separated lines or compact JSON.
 * A plain table is loaded into a TdynGrid. Its column count comes from --columns or, when that is
 * 0, from counting cell terminators in the first data line. With --db, a record table is opened
 * through TDbDynGrid instead. Only rows that pass db_checkrow are printed, and the JSON also
 * carries the table's content type and parameters.
 */
#include "app/cli/cli_arguments.h"
#include "app/cli/cli_command.h"
#include "app/cli/cli_output.h"
#include "storage/db_dyn_grid.h"
#include "storage/dyn_grid.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
// A column count beyond any table of the program is a typing mistake, and would claim the memory
// for that many cells in every row.
constexpr int mostColumns = 1000;

struct TableOptions {
    QString file;
    QString identifier;
    int columns = 0;  // 0: as many as the first data line has
    bool json = false;
};

TableOptions read(const CliArguments& args)
{
    return {args.positionals().first(), args.value(QStringLiteral("identifier")),
            args.number(QStringLiteral("columns"), 0, mostColumns, 0), args.isSet(QStringLiteral("json"))};
}

// The number of cells of the first data line: every cell ends with '¡'.
int columnsOfFirstDataLine(const QString& file, bool hasIdentifierLine)
{
    QFile in(file);
    // An unreadable file still yields 1 column; the load that follows gives the outcome.
    if (!in.open(QIODevice::ReadOnly))
        return 1;
    // Skips the identifier line so the count comes from the first data row.
    if (hasIdentifierLine)
        in.readLine();
    const QByteArray line = in.readLine();
    // Counts the two-byte terminator in the raw bytes. Three terminated cells give 3, and a line
    // with none, or the end of the file, still gives 1.
    return std::max<int>(1, static_cast<int>(line.count("\xC2\xA1")));
}

void printRows(const std::vector<QStringList>& rows, int columns, bool json, const QJsonObject& more = {})
{
    if (json) {
        QJsonArray array;
        for (const QStringList& row : rows)
            array.append(QJsonArray::fromStringList(row));
        // Keys from more come along, but columns and rows overwrite any keys of the same name.
        QJsonObject object = more;
        object.insert("columns", columns);
        object.insert("rows", array);
        printOut(QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)) + QLatin1Char('\n'));
        return;
    }
    QString text;
    for (const QStringList& row : rows)
        text += row.join(QLatin1Char('\t')) + QLatin1Char('\n');
    printOut(text);
}

// A record table (.db): its live rows, every column read back from the file.
int printRecordTable(const QString& file, bool json)
{
    const QFileInfo info(file);
    TDbDynGrid table(QStringLiteral("table"));
    // Example: /data/x.db opens as base name x in /data. A failed init returns 1.
    if (!table.db_init(info.absolutePath(), {info.completeBaseName()}, TDbDynGrid::memoryAll))
        return 1;
    std::vector<QStringList> rows;
    for (qint64 r = 0; r < table.rowcount(); ++r) {
        dbrowdata row;
        // Rows that fail db_checkrow or cannot be read are left out, so output rows need not line
        // up with row numbers.
        if (table.db_checkrow(r) && table.db_getrow(r, row))
            rows.push_back(row);
    }
    printRows(
        rows, static_cast<int>(table.colcount()), json,
        {{"contenttype", table.ContentType()}, {"parameters", QJsonArray::fromStringList(table.ContentParameter())}});
    return 0;
}

int run(const CliArguments& args)
{
    if (args.isSet(QStringLiteral("db"))) {
        // --columns and --identifier are refused with --db, where the column count comes from
        // colcount().
        args.refuseTogether(QStringLiteral("db"), {QStringLiteral("columns"), QStringLiteral("identifier")});
        return printRecordTable(args.positionals().first(), args.isSet(QStringLiteral("json")));
    }
    const TableOptions options = read(args);
    TdynGrid table(QStringLiteral("table"));
    // The column count is set before loading: from --columns when it is positive, otherwise from
    // the first data line, which comes after the identifier line when an identifier is given.
    table.setcolcount(options.columns > 0 ? options.columns
                                          : columnsOfFirstDataLine(options.file, !options.identifier.isEmpty()));
    if (!table.loadfromfile(options.file, options.identifier))
        return 1;

    std::vector<QStringList> rows;
    for (int r = 0; r < table.rowcount(); ++r) {
        QStringList cells;
        for (int c = 0; c < table.colcount(); ++c)
            cells << table.getcell(c, r);
        rows.push_back(cells);
    }
    printRows(rows, table.colcount(), options.json);
    return 0;
}
}  // namespace

const CliCommand tableCommand = {
    "table",
    "[--columns N] [--identifier KENNUNG] [--json] DATEI | --db [--json] DATEI",
    "Zeigt eine Tabellendatei (z.B. dp_work.tmp, .Bestand, .Fehlbestand) Zeile für Zeile, Zellen durch Tabulatoren "
    "getrennt.",
    {{"columns", "N", "Anzahl der Spalten, 0..1000 (0, die Vorgabe: so viele, wie die erste Datenzeile hat)"},
     {"identifier", "KENNUNG",
      "die Kennung in der ersten Zeile der Datei (z.B. #DOPPELT); ohne sie hat die Datei keine Kennungszeile"},
     {"json", {}, "gibt JSON aus: {\"columns\": N, \"rows\": [[Zelle, ...], ...]}"},
     {"db", {}, "DATEI ist eine Datensatztabelle (.db, z.B. rada_memory.db): zeigt ihre Datensätze"}},
    {{"DATEI", "die Tabellendatei"}},
    run};

#include "app/cli/cli_command.h"
#include "app/cli/cli_output.h"
#include "storage/dyn_grid.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <optional>

namespace {
struct TableOptions {
    QString file;
    QString identifier;
    int columns = 0;  // 0: as many as the first data line has
    bool json = false;
};

std::optional<TableOptions> parse(const QStringList& args)
{
    TableOptions options;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        if (arg == QLatin1String("--json"))
            options.json = true;
        else if (arg == QLatin1String("--identifier") && i + 1 < args.size())
            options.identifier = args.at(++i);
        else if (arg == QLatin1String("--columns") && i + 1 < args.size())
            options.columns = args.at(++i).toInt();
        else if (options.file.isEmpty() && !arg.startsWith(QLatin1String("--")))
            options.file = arg;
        else
            return std::nullopt;
    }
    if (options.file.isEmpty() || options.columns < 0)
        return std::nullopt;
    return options;
}

// The number of cells of the first data line: every cell ends with '¡'.
int columnsOfFirstDataLine(const QString& file, bool hasIdentifierLine)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return 1;
    if (hasIdentifierLine)
        in.readLine();
    const QByteArray line = in.readLine();
    return std::max<int>(1, static_cast<int>(line.count("\xC2\xA1")));
}

int run(const QStringList& args)
{
    const std::optional<TableOptions> options = parse(args);
    if (!options) {
        printError(QStringLiteral("Aufruf: veltrasond-cli table [--columns N] [--identifier KENNUNG] [--json] DATEI\n"));
        return 2;
    }
    TdynGrid table(QStringLiteral("table"));
    table.setcolcount(options->columns > 0 ? options->columns
                                           : columnsOfFirstDataLine(options->file, !options->identifier.isEmpty()));
    if (!table.loadfromfile(options->file, options->identifier))
        return 1;

    if (options->json) {
        QJsonArray rows;
        for (int r = 0; r < table.rowcount(); ++r) {
            QJsonArray cells;
            for (int c = 0; c < table.colcount(); ++c)
                cells.append(table.getcell(c, r));
            rows.append(cells);
        }
        printOut(QString::fromUtf8(QJsonDocument(QJsonObject{{"columns", table.colcount()}, {"rows", rows}})
                                       .toJson(QJsonDocument::Compact))
                 + QLatin1Char('\n'));
        return 0;
    }
    QString text;
    for (int r = 0; r < table.rowcount(); ++r) {
        QStringList cells;
        for (int c = 0; c < table.colcount(); ++c)
            cells << table.getcell(c, r);
        text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    printOut(text);
    return 0;
}
}  // namespace

const CliCommand tableCommand = {"table", "[--columns N] [--identifier KENNUNG] [--json] DATEI",
                                 "Zeigt eine Tabellendatei (z.B. dp_work.tmp, .Bestand, .Fehlbestand) Zeile für Zeile, "
                                 "Zellen durch Tabulatoren getrennt.",
                                 run};

#include "app/cli/cli_command.h"
#include "app/cli/cli_file_list.h"
#include "app/cli/cli_output.h"
#include "app/cli/cli_shell.h"
#include "exec/executor.h"
#include "collection/ignore_words.h"
#include "functions/duplicates/copy_search.h"
#include "functions/duplicates/similar_search.h"
#include "functions/duplicates/duplicate_search_run.h"
#include "platform/cli_notifier.h"
#include "session/function_run.h"
#include "session/session.h"
#include "storage/dyn_grid.h"

#include <QFile>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <optional>

namespace {
const QString usage = QStringLiteral(
    "Aufruf: veltrasond-cli duplicates (--similar [--percent 75..100] [--min-kb 1..2048] [--no-tags] [--ignore WORT ...]\n"
    "                                   | --copies [--size-only | --without-tags])\n"
    "                                  [--threads N] [--kinds audio,video,image|--all] [--no-recursive] [--json] VERZEICHNIS...\n");

struct DuplicateOptions {
    CliFileListOptions list;
    bool copies = false;
    bool similar = false;
    CopySearchOptions copy;
    SimilarSearchOptions similarity;
    QStringList ignoreWords;
    int threads = 0;
    bool json = false;
};

// The number after an option, within its range.
bool takeNumber(const QStringList& args, qsizetype& i, int low, int high, int& into)
{
    if (i + 1 >= args.size())
        return false;
    bool ok = false;
    into = args.at(++i).toInt(&ok);
    return ok && into >= low && into <= high;
}

std::optional<DuplicateOptions> parse(const QStringList& args)
{
    DuplicateOptions options;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        if (arg == QLatin1String("--copies"))
            options.copies = true;
        else if (arg == QLatin1String("--similar"))
            options.similar = true;
        else if (arg == QLatin1String("--percent")) {
            if (!takeNumber(args, i, 75, 100, options.similarity.percent))
                return std::nullopt;
        } else if (arg == QLatin1String("--min-kb")) {
            if (!takeNumber(args, i, 1, 2048, options.similarity.minKiB))
                return std::nullopt;
        } else if (arg == QLatin1String("--no-tags"))
            options.similarity.useTags = false;
        else if (arg == QLatin1String("--ignore") && i + 1 < args.size())
            options.ignoreWords << args.at(++i);
        else if (arg == QLatin1String("--size-only"))
            options.copy.mode = CopySearchMode::SizeOnly;
        else if (arg == QLatin1String("--without-tags"))
            options.copy.mode = CopySearchMode::ContentsWithoutTags;
        else if (arg == QLatin1String("--json"))
            options.json = true;
        else if (arg == QLatin1String("--threads")) {
            if (!takeNumber(args, i, 0, 128, options.threads))
                return std::nullopt;
        } else if (!takeFileListArgument(args, i, options.list))
            return std::nullopt;
    }
    if (options.copies == options.similar || options.list.folders.isEmpty() || options.ignoreWords.size() > 11)
        return std::nullopt;
    options.copy.threads = options.similarity.threads = options.threads;
    return options;
}

// Serves the executor's calls until the search has ended.
void waitForTheEnd()
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!IsFunctionActive() && !mca_runactive())
            loop.quit();
    });
    poll.start(2);
    loop.exec();
}

int printResult(bool json)
{
    TdynGrid result(QStringLiteral("dp_work.tmp"));
    result.setcolcount(6);
    const QString file = shell().startpfad_write + QLatin1Char('/') + pendingResultFile;
    if (!QFile::exists(file)) {
        printOut(json ? QStringLiteral("{\"groups\":[]}\n") : QString());
        return 0;
    }
    if (!result.loadfromfile(file, duplicateResultIdentifier))
        return 1;
    QJsonArray groups;
    QString text;
    for (int r = 0; r < result.rowcount(); ++r) {
        const QString path = result.getcell(0, r);
        if (path.isEmpty())
            continue;
        const int group = result.getcell(3, r).toInt();
        text += QStringLiteral("%1\t%2\t%3\n").arg(group).arg(result.getcell(2, r), path);
        if (groups.isEmpty() || groups.last().toObject()[QStringLiteral("group")].toInt() != group)
            groups.append(QJsonObject{{"group", group}, {"files", QJsonArray{}}});
        QJsonObject last = groups.last().toObject();
        QJsonArray files = last[QStringLiteral("files")].toArray();
        files.append(QJsonObject{{"path", path}, {"size", result.getcell(2, r).toLongLong()}});
        last[QStringLiteral("files")] = files;
        groups.replace(groups.size() - 1, last);
    }
    printOut(json ? QString::fromUtf8(QJsonDocument(QJsonObject{{"groups", groups}}).toJson(QJsonDocument::Compact)) + QLatin1Char('\n')
                  : text);
    return 0;
}

int run(const QStringList& args)
{
    const std::optional<DuplicateOptions> options = parse(args);
    if (!options) {
        printError(usage);
        return 2;
    }
    if (!prepareCliShell() || !buildFileList(options->list, [](const QString& line) {
            printError(messageForDisplay(line) + QLatin1Char('\n'));
        }))
        return 1;
    if (!options->ignoreWords.isEmpty()) {
        std::array<QString, 12>& words = session().state<IgnoreWordFields>().words;
        words.fill(QString());
        std::copy(options->ignoreWords.begin(), options->ignoreWords.end(), words.begin());
    }
    const std::shared_ptr<FunctionRun> function = FunctionRun::begin();
    if (!function || !(options->copies ? startCopySearch(function, options->copy) : startSimilarSearch(function, options->similarity)))
        return 1;
    waitForTheEnd();
    return printResult(options->json);
}
}  // namespace

const CliCommand duplicatesCommand = {
    "duplicates",
    "(--similar [--percent N] [--min-kb N] [--no-tags] [--ignore WORT ...] | --copies [--size-only | --without-tags]) "
    "[--threads N] [--kinds ...|--all] [--no-recursive] [--json] VERZEICHNIS...",
    "Sucht Duplikate in der Dateiliste wie die Funktionen des Assistenten, speichert das Ergebnis (dp_work.tmp) und gibt "
    "die Gruppen aus: Gruppe, Größe, Pfad.",
    run};

/*
 * Searches the file list for duplicates in one of three modes (similar names and tags, exact
 * copies, or matching content) and prints the groups found. read checks that exactly one mode is
 * chosen and fills the settings of all three searches. run builds the file list, optionally
 * replaces the ignore words in the session, starts the chosen search in a FunctionRun and waits
 * for it to end. printResult then reads the result file from the write folder and prints it as
 * tab-separated text or compact JSON.
 */
#include "app/cli/cli_arguments.h"
#include "app/cli/cli_command.h"
#include "app/cli/cli_file_list.h"
#include "app/cli/cli_output.h"
#include "app/cli/cli_shell.h"
#include "collection/ignore_words.h"
#include "exec/executor.h"
#include "functions/duplicates/content_search.h"
#include "functions/duplicates/copy_search.h"
#include "functions/duplicates/duplicate_search_run.h"
#include "functions/duplicates/similar_search.h"
#include "platform/cli_notifier.h"
#include "session/function_run.h"
#include "session/session.h"
#include "storage/dyn_grid.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
// The search leaves out files whose comparison text holds one of these words; it reads eleven.
constexpr qsizetype mostIgnoreWords = 11;

// The settings of all three searches are filled on every call, but run passes on only the chosen
// one.
struct DuplicateOptions {
    CliFileListOptions list;
    bool copies = false;
    bool content = false;
    CopySearchOptions copy;
    ContentSearchOptions byContent;
    SimilarSearchOptions similarity;
    QStringList ignoreWords;
    bool json = false;
};

DuplicateOptions read(const CliArguments& args)
{
    // requireOneOf together with the two exclusions leaves exactly one of --similar, --copies and
    // --content.
    args.requireOneOf({QStringLiteral("similar"), QStringLiteral("copies"), QStringLiteral("content")});
    args.refuseTogether(QStringLiteral("similar"), {QStringLiteral("copies"), QStringLiteral("content")});
    args.refuseTogether(QStringLiteral("copies"), {QStringLiteral("content")});
    // Neither option is tied to --copies here; with another mode they only set copy.mode, which
    // then goes unused.
    args.refuseTogether(QStringLiteral("size-only"), {QStringLiteral("without-tags")});
    DuplicateOptions options;
    options.list = readFileListOptions(args);
    options.copies = args.isSet(QStringLiteral("copies"));
    options.content = args.isSet(QStringLiteral("content"));
    // --percent is read twice with different defaults: "--percent 80" sets both the content audio
    // threshold and the similarity to 80, and without it each keeps its own default.
    options.byContent.percentAudio = args.number(QStringLiteral("percent"), 75, 100, options.byContent.percentAudio);
    options.byContent.percentImage =
        args.number(QStringLiteral("percent-image"), 75, 100, options.byContent.percentImage);
    options.byContent.useStored = !args.isSet(QStringLiteral("no-store"));
    options.similarity.percent = args.number(QStringLiteral("percent"), 75, 100, options.similarity.percent);
    options.similarity.minKiB = args.number(QStringLiteral("min-kb"), 1, 2048, options.similarity.minKiB);
    options.similarity.useTags = !args.isSet(QStringLiteral("no-tags"));
    options.ignoreWords = args.values(QStringLiteral("ignore"));
    // For example, twelve --ignore options are refused, while eleven are accepted.
    if (options.ignoreWords.size() > mostIgnoreWords)
        CliArguments::refuse(QStringLiteral("--ignore darf höchstens %1-mal stehen").arg(mostIgnoreWords));
    if (args.isSet(QStringLiteral("size-only")))
        options.copy.mode = CopySearchMode::SizeOnly;
    if (args.isSet(QStringLiteral("without-tags")))
        options.copy.mode = CopySearchMode::ContentsWithoutTags;
    // The chained assignment gives all three searches the same thread count, 0..128, default 0.
    options.copy.threads = options.similarity.threads = options.byContent.threads =
        args.number(QStringLiteral("threads"), 0, 128, 0);
    options.json = args.isSet(QStringLiteral("json"));
    return options;
}

int printResult(bool json)
{
    // The grid has six columns and is named after dp_work.tmp. Column 0 holds the path, 2 the size
    // and 3 the group number.
    TdynGrid result(QStringLiteral("dp_work.tmp"));
    result.setcolcount(6);
    const QString file = shell().startpfad_write + QLatin1Char('/') + pendingResultFile;
    // A missing result file counts as nothing found: an empty group list in JSON, no text, exit 0.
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
        // Rows with an empty path are skipped.
        if (path.isEmpty())
            continue;
        const int group = result.getcell(3, r).toInt();
        text += QStringLiteral("%1\t%2\t%3\n").arg(group).arg(result.getcell(2, r), path);
        // A new group object starts whenever the group number differs from the previous row's, so
        // this relies on rows of one group being adjacent. Groups 1,1,2 give two objects, while
        // 1,2,1 would give three.
        if (groups.isEmpty() || groups.last().toObject()[QStringLiteral("group")].toInt() != group)
            groups.append(QJsonObject{{"group", group}, {"files", QJsonArray{}}});
        // The object and its files array are taken out as values, appended to, and written back
        // with replace, which keeps groups up to date.
        QJsonObject last = groups.last().toObject();
        QJsonArray files = last[QStringLiteral("files")].toArray();
        files.append(QJsonObject{{"path", path}, {"size", result.getcell(2, r).toLongLong()}});
        last[QStringLiteral("files")] = files;
        groups.replace(groups.size() - 1, last);
    }
    printOut(json ? QString::fromUtf8(QJsonDocument(QJsonObject{{"groups", groups}}).toJson(QJsonDocument::Compact))
                     + QLatin1Char('\n')
                  : text);
    return 0;
}

int run(const CliArguments& args)
{
    const DuplicateOptions options = read(args);
    if (!prepareCliShell() || !buildFileList(options.list, [](const QString& line) {
            printError(messageForDisplay(line) + QLatin1Char('\n'));
        }))
        return 1;
    if (!options.ignoreWords.isEmpty()) {
        // The session holds twelve word slots but at most eleven words are copied in. fill clears
        // every slot first, so the given words replace the defaults instead of adding to them, and
        // the last slot stays empty.
        std::array<QString, 12>& words = session().state<IgnoreWordFields>().words;
        words.fill(QString());
        std::copy(options.ignoreWords.begin(), options.ignoreWords.end(), words.begin());
    }
    const std::shared_ptr<FunctionRun> function = FunctionRun::begin();
    // The mode picks the search: --copies, then --content, otherwise --similar. A null run or a
    // failed start exits 1.
    if (!function
        || !(options.copies        ? startCopySearch(function, options.copy)
                 : options.content ? startContentSearch(function, options.byContent)
                                   : startSimilarSearch(function, options.similarity)))
        return 1;
    // The result file is read only after the search has ended and written it.
    waitForFunctionEnd();
    return printResult(options.json);
}
}  // namespace

const CliCommand duplicatesCommand = {
    "duplicates",
    "(--similar [--percent N] [--min-kb N] [--no-tags] [--ignore WORT ...] | --copies [--size-only | --without-tags] "
    "| --content [--percent N] [--percent-image N] [--no-store]) "
    "[--threads N] [--kinds ...|--all] [--no-recursive] [--json] VERZEICHNIS...",
    "Sucht Duplikate in der Dateiliste wie die Funktionen des Assistenten, speichert das Ergebnis (dp_work.tmp) und gibt "
    "die Gruppen aus: Gruppe, Größe, Pfad.",
    QList<CliOption>{
        {"similar", {}, "sucht ähnliche Dateien über Tags und Dateinamen"},
        {"percent", "N",
         "mit --similar: die nötige Ähnlichkeit in Prozent, 75..100 (Vorgabe 90); mit --content: die nötige "
         "Übereinstimmung von Audiodateien, 75..100 (Vorgabe 85)"},
        {"min-kb", "N", "mit --similar: Dateien bis zu dieser Größe in KB gelten als zu klein, 1..2048 (Vorgabe 3)"},
        {"no-tags", {}, "mit --similar: vergleicht nur die Dateinamen, ohne Tags"},
        {"ignore", "WORT",
         "mit --similar: lässt Dateien aus, deren Vergleichstext WORT enthält; bis zu 11 Wörter, sie ersetzen die "
         "Vorgaben",
         true},
        {"copies", {}, "sucht exakte Kopien"},
        {"size-only", {}, "mit --copies: vergleicht nur die Dateigrößen"},
        {"without-tags", {}, "mit --copies: vergleicht den Inhalt ohne die Tags"},
        {"content", {}, "sucht Dateien gleichen Inhalts über ihre Fingerabdrücke"},
        {"percent-image", "N", "mit --content: die nötige Übereinstimmung von Bilddateien, 75..100 (Vorgabe 95)"},
        {"no-store",
         {},
         "mit --content: alle Dateien erneut analysieren, den Fingerabdruck-Speicher weder lesen noch füllen"},
        {"threads", "N", "Anzahl der Threads, 0..128 (Vorgabe 0: einer je Prozessor)"}}
        + cliFileListOptions()
        + QList<
            CliOption>{{"json",
                        {},
                        "gibt JSON aus: {\"groups\": [{\"group\": N, \"files\": [{\"path\", \"size\"}, ...]}, ...]}"}},
    {{"VERZEICHNIS", "die Verzeichnisse, aus denen die Dateiliste entsteht", true}},
    run};

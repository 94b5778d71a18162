/*
 * Checks the command-line interface from outside. Each command's help must describe every option
 * and argument; --help or -h wins over every other argument and creates nothing; every refused
 * call prints one two-line message on stderr with exit code 2 and leaves the given file and the
 * data folder untouched. The SimilarPair tests check that repeated --ignore and --prefer-delete
 * options all count, wherever they stand and in their order.
 */
#include "cli_run.h"
#include "support/test_environment.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
QString refusal(const QString& command, const QString& message)
{
    // The refusal is "veltrasond-cli <command>: <message>" followed by a line naming that
    // command's --help.
    return QStringLiteral("veltrasond-cli %1: %2\nHilfe: veltrasond-cli %1 --help\n").arg(command, message);
}

// What one command's help must list: its options with their value names, and its positional
// argument names.
struct HelpCase {
    const char* command;
    QStringList options;  // each with its value name, as the help lists it
    QStringList arguments;
};

// Labels are compared exactly, so the help must spell each value name as given here, such as
// "--columns N". "missing copy" is passed as a single argument.
const HelpCase helpCases[] = {
    {"table", {"--columns N", "--identifier KENNUNG", "--json"}, {"DATEI"}},
    {"info", {"--scan", "--json"}, {"DATEI..."}},
    {"id3v1", {"--set FELD=WERT", "--kill", "--dry-run"}, {"DATEI"}},
    {"tag",
     {"--set FELD=WERT", "--cover-add TYP:BILD", "--covers-clear", "--no-unicode", "--kill", "--dry-run"},
     {"DATEI"}},
    {"scan", {"--kinds LISTE", "--all", "--no-recursive", "--json"}, {"VERZEICHNIS..."}},
    {"duplicates",
     {"--similar", "--percent N", "--min-kb N", "--no-tags", "--ignore WORT", "--copies", "--size-only",
      "--without-tags", "--threads N", "--kinds LISTE", "--all", "--no-recursive", "--json"},
     {"VERZEICHNIS..."}},
    {"autoselect", {"--prefer-delete VERZEICHNIS", "--avoid-delete VERZEICHNIS", "--never-delete VERZEICHNIS"}, {}},
    {"apply", {"--delete", "--permanent", "--move ZIEL", "--keep-structure", "--dry-run"}, {}},
    {"convert",
     {"--format ENDUNG", "--target VERZEICHNIS", "--bitrate WERT", "--samplerate WERT", "--channels WERT",
      "--framerate WERT", "--resolution WERT", "--offset WERT", "--limit WERT", "--extra PARAMETER", "--threads N",
      "--kinds LISTE", "--all", "--no-recursive", "--dry-run"},
     {"VERZEICHNIS..."}},
    {"codec", {"--pipe"}, {"AKTION", "DATEI"}},
    {"missing copy",
     {"--target ZIEL", "--select PFAD", "--keep-structure", "--reroot ALT=NEU", "--dry-run"},
     {"LISTE"}},
    {"undo", {"--list", "--dry-run"}, {"LAUF"}},
};

// A line of the help: two spaces, the label, at least two spaces, a description.
bool listsWithDescription(const QString& help, const QString& label)
{
    // The label is escaped so characters such as "." in "DATEI..." match literally. For example,
    // "\n  --json   text" matches the label "--json", but a label followed by only one space does
    // not.
    return help.contains(QRegularExpression("\n  " + QRegularExpression::escape(label) + "  +\\S"));
}
}  // namespace

TEST(CliUsage, EveryCommandExplainsItselfAndEveryOption)
{
    const CliRun overview = cli({"--help"});
    for (const HelpCase& c : helpCases) {
        // The command name is attached to every failure inside this iteration.
        SCOPED_TRACE(c.command);
        // The overview must list each command on its own line, indented by two spaces and followed
        // by a space.
        EXPECT_TRUE(overview.out.contains(QStringLiteral("\n  %1 ").arg(c.command)));
        const CliRun help = cli({c.command, "--help"});
        EXPECT_EQ(help.exitCode, 0);
        EXPECT_EQ(help.err, "");
        EXPECT_TRUE(help.out.startsWith(QStringLiteral("Aufruf: veltrasond-cli %1 ").arg(c.command)))
            << help.out.toStdString();
        const QStringList lines = help.out.split('\n');
        ASSERT_GT(lines.size(), 2);
        EXPECT_FALSE(lines.at(1).isEmpty()) << "the summary follows the usage line";
        // Besides its own options and arguments, every command's help must also describe --yes and
        // "-h, --help".
        for (const QString& label : c.options + c.arguments + QStringList{"--yes", "-h, --help"})
            EXPECT_TRUE(listsWithDescription(help.out, label)) << label.toStdString() << "\n" << help.out.toStdString();
        // -h must print exactly the same text as --help.
        EXPECT_EQ(cli({c.command, "-h"}).out, help.out);
    }
}

TEST(CliUsage, HelpWinsOverEverythingElseAndRunsNothing)
{
    QTemporaryDir dir;
    // VELTRASOND_DATA points at a folder that does not exist yet, so the final check can tell
    // whether handling help created it.
    qputenv("VELTRASOND_DATA", dir.filePath("data").toUtf8());
    // In each call, help comes after a destructive command, an unknown option, or a folder to
    // scan, and must still win.
    for (const QStringList& args :
         {QStringList{"--yes", "apply", "--delete", "--help"}, QStringList{"apply", "--bogus", "-h"},
          QStringList{"duplicates", "--copies", dir.path(), "--help"}}) {
        const CliRun run = cli(args);
        EXPECT_EQ(run.exitCode, 0) << args.join(' ').toStdString();
        // The usage line must name the command, which is the second argument when --yes comes
        // first.
        EXPECT_TRUE(run.out.startsWith("Aufruf: veltrasond-cli " + args.at(args.at(0) == "--yes" ? 1 : 0) + " "));
        EXPECT_EQ(run.err, "");
    }
    // Help must return before anything creates the data folder.
    EXPECT_FALSE(QDir(dir.filePath("data")).exists()) << "help touched the data folder";
}

TEST(CliUsage, WrongCallsAreRefusedAlikeInEveryCommand)
{
    QTemporaryDir dir;
    qputenv("VELTRASOND_DATA", dir.filePath("data").toUtf8());
    const QString folder = dir.path();
    const QString file = dir.filePath("a.mp3");
    // The file's bytes are read back at the end to show that no refused call changed it.
    writeFile(file, QByteArray(4096, '\0'));
    const QByteArray before = readFile(file);
    // Twelve --ignore words, one more than the eleven allowed.
    QStringList twelveWords{"duplicates", "--similar", folder};
    for (int i = 0; i < 12; ++i)
        twelveWords << "--ignore" << QStringLiteral("wort%1").arg(i);

    // Each case pairs the arguments with the message expected after "veltrasond-cli <command>: ".
    const struct {
        QStringList args;
        QString message;
    } cases[] = {
        // What the parser refuses.
        {{"table", "--bogus", file}, "Unbekannte Option: --bogus"},
        {{"info", "-x.mp3"}, "Unbekannte Option: -x"},
        {{"autoselect", "--keep"}, "Unbekannte Option: --keep"},
        {{"table", file, "--identifier"}, "Wert fehlt nach --identifier"},
        {{"scan", folder, "--kinds"}, "Wert fehlt nach --kinds"},
        {{"autoselect", "--never-delete"}, "Wert fehlt nach --never-delete"},
        {{"scan", "--json=ja", folder}, "--json nimmt keinen Wert"},
        {{"apply", "--yes=1", "--delete"}, "--yes nimmt keinen Wert"},
        {{"table", "--identifier", "#A", "--identifier", "#B", file}, "--identifier darf nur einmal stehen"},
        {{"apply", "--move", folder, "--move", folder}, "--move darf nur einmal stehen"},
        // Positional arguments.
        {{"table"}, "Argument fehlt: DATEI"},
        {{"info", "--json"}, "Argument fehlt: DATEI"},
        {{"scan"}, "Argument fehlt: VERZEICHNIS"},
        {{"duplicates", "--copies"}, "Argument fehlt: VERZEICHNIS"},
        {{"table", file, file}, "Unerwartetes Argument: " + file},
        {{"apply", "--delete", folder}, "Unerwartetes Argument: " + folder},
        {{"info", file, ""}, "Leeres Argument für DATEI"},
        {{"scan", ""}, "Leeres Argument für VERZEICHNIS"},
        // Values of the wrong form.
        {{"table", "--columns", "abc", file}, "Ungültiger Wert für --columns: abc (erwartet 0..1000)"},
        {{"table", "--columns", "2000000000", file}, "Ungültiger Wert für --columns: 2000000000 (erwartet 0..1000)"},
        {{"duplicates", "--similar", "--percent", "abc", folder},
         "Ungültiger Wert für --percent: abc (erwartet 75..100)"},
        {{"duplicates", "--similar", "--percent=74", folder}, "Ungültiger Wert für --percent: 74 (erwartet 75..100)"},
        {{"duplicates", "--similar", "--min-kb", "0", folder}, "Ungültiger Wert für --min-kb: 0 (erwartet 1..2048)"},
        {{"duplicates", "--copies", "--threads", "-1", folder}, "Ungültiger Wert für --threads: -1 (erwartet 0..128)"},
        {{"scan", "--kinds", "audio,sound", folder},
         "Ungültiger Wert für --kinds: audio,sound (erwartet audio, video, image, durch Kommas getrennt)"},
        {{"id3v1", file, "--set", "rating=5"},
         "Ungültiger Wert für --set: rating=5 (erwartet FELD=WERT, FELD: track, title, artist, album, year, genre, comment)"},
        {{"tag", file, "--set", "Title"},
         "Ungültiger Wert für --set: Title (erwartet FELD=WERT, FELD: Track, Title, Artist, Album, Year, genre, comment, "
         "orgartist, composer, url, copyright, encoder, bpm, v_groups, v_rating, v_synchpos)"},
        {{"tag", file, "--set", "v_rating=viel"},
         "Ungültiger Wert für --set: v_rating=viel (erwartet eine ganze Zahl für v_rating)"},
        {{"tag", file, "--cover-add", "21:b.png"},
         "Ungültiger Wert für --cover-add: 21:b.png (erwartet TYP:BILD, TYP: Bildtyp 0..20, 3 = Cover (front))"},
        {{"tag", file, "--cover-add", "3:"},
         "Ungültiger Wert für --cover-add: 3: (erwartet TYP:BILD, TYP: Bildtyp 0..20, 3 = Cover (front))"},
        {twelveWords, "--ignore darf höchstens 11-mal stehen"},
        {{"convert", "--format", "../mp3", folder},
         "Ungültiger Wert für --format: ../mp3 (erwartet eine Dateiendung wie mp3, ohne \"/\")"},
        {{"convert", "--threads", "200", folder}, "Ungültiger Wert für --threads: 200 (erwartet 0..128)"},
        {{"codec", "probe", file}, "Unbekannte Aktion: probe (erwartet test)"},
        {{"codec", "test"}, "Argument fehlt: DATEI"},
        // Options that need or exclude each other.
        {{"id3v1", file}, "Eine dieser Optionen fehlt: --set, --kill"},
        {{"tag", file, "--no-unicode"}, "Eine dieser Optionen fehlt: --kill, --set, --cover-add, --covers-clear"},
        {{"duplicates", folder}, "Eine dieser Optionen fehlt: --similar, --copies, --content"},
        {{"apply", "--keep-structure"}, "Eine dieser Optionen fehlt: --delete, --move"},
        {{"id3v1", file, "--set", "title=x", "--kill"}, "--kill und --set schließen sich aus"},
        {{"tag", file, "--kill", "--covers-clear"}, "--kill und --covers-clear schließen sich aus"},
        {{"duplicates", "--similar", "--copies", folder}, "--similar und --copies schließen sich aus"},
        {{"duplicates", "--copies", "--size-only", "--without-tags", folder},
         "--size-only und --without-tags schließen sich aus"},
        {{"apply", "--delete", "--move", folder}, "--delete und --move schließen sich aus"},
        {{"apply", "--delete", "--keep-structure"}, "--delete und --keep-structure schließen sich aus"},
    };
    // Every case must be refused the same way: exit code 2, nothing on stdout, and on stderr
    // exactly the refusal built from its first argument.
    for (const auto& c : cases) {
        const CliRun run = cli(c.args);
        SCOPED_TRACE(c.args.join(' ').toStdString());
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err, refusal(c.args.at(0), c.message));
        EXPECT_EQ(run.out, "");
    }
    EXPECT_EQ(readFile(file), before);
    EXPECT_FALSE(QDir(dir.filePath("data")).exists()) << "a refused call touched the data folder";
}

// Two files of one name in two folders: similar by name, too large to count as too small.
struct SimilarPair : ::testing::Test {
    QTemporaryDir dir;
    QString music = dir.filePath("musik");

    void SetUp() override
    {
        // VELTRASOND_DATA points into the temporary folder, so autoselect writes its log where
        // listed() reads it.
        qputenv("VELTRASOND_DATA", dir.filePath("data").toUtf8());
        QDir().mkpath(music + "/a");
        QDir().mkpath(music + "/b");
        // The two files differ in size and content and share only their name.
        writeFile(music + "/a/Holiday.mp3", QByteArray(8192, 'a'));
        writeFile(music + "/b/Holiday.mp3", QByteArray(9000, 'b'));
    }

    QJsonArray groups(const QStringList& args)
    {
        // Runs duplicates with the given arguments and returns the "groups" array of its JSON
        // output. If the output is not valid JSON, the array is empty.
        const CliRun run = cli(QStringList{"duplicates"} + args);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        return QJsonDocument::fromJson(run.out.toUtf8()).object()["groups"].toArray();
    }
};

TEST_F(SimilarPair, RepeatedIgnoreWordsAllCountAndOptionsMayFollowTheFolders)
{
    // Without ignore words the pair forms one group. Each later call puts "holiday" at a different
    // place among two --ignore words, so losing that word would leave the group in place and fail
    // the check.
    EXPECT_EQ(groups({music, "--similar", "--no-tags", "--json"}).size(), 1);
    EXPECT_EQ(groups({music, "--similar", "--no-tags", "--json", "--ignore", "holiday", "--ignore", "anderes"}).size(),
              0)
        << "the first word is lost";
    // Options before and after the folder, and the "=" form, must all be taken into account.
    EXPECT_EQ(groups({"--ignore", "anderes", "--similar", "--ignore=holiday", music, "--no-tags", "--json"}).size(), 0)
        << "the last word is lost";
    // Ignoring a word the names do not contain keeps the group, even with the folder last.
    EXPECT_EQ(groups({"--similar", "--no-tags", "--json", "--ignore", "anderes", music}).size(), 1);
}

TEST_F(SimilarPair, RepeatedFoldersToDeleteFirstKeepTheirOrder)
{
    ASSERT_EQ(groups({"--similar", "--no-tags", "--json", music}).size(), 1);
    // Runs autoselect with two --prefer-delete folders, the second in the "=" form, then reads its
    // log. It checks that the file from the first folder stands on a CR LF-terminated line of its
    // own and that the file from the second folder is reported as kept.
    const auto listed = [&](const QString& first, const QString& second) {
        // --never-delete sits between the two --prefer-delete options, so their order must survive
        // another option in between.
        const CliRun run = cli({"autoselect", "--prefer-delete", music + first, "--never-delete", dir.path() + "/data",
                                "--prefer-delete=" + music + second});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QString list = QString::fromUtf8(readFile(dir.filePath("data/dp_autowahl_log.txt")));
        return list.contains("\r\n" + music + first + "/Holiday.mp3\r\n")
            && list.contains("Behaltene Datei: " + music + second);
    };
    // Swapping the folders swaps the result, so the order of the options decides, not the folder
    // names.
    EXPECT_TRUE(listed("/a", "/b"));
    EXPECT_TRUE(listed("/b", "/a"));

    // A --prefer-delete folder that does not exist gives exit code 2 and a single-line message,
    // without the help line of the parser's refusals.
    const CliRun missing = cli({"autoselect", "--prefer-delete", music + "/a", "--prefer-delete", music + "/fehlt"});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_EQ(missing.err, "Verzeichnis nicht gefunden: " + music + "/fehlt\n");
}

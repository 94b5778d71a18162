/*
 * Turns the schema command's options into SchemaRunOptions and their EditSchema. It then either
 * applies the chain once to the --test text and prints the result, or runs the chain over the file
 * list built from the given folders. readSchema sets each DUE_ flag from whether its option is
 * present, then fills that operation's fields from the option's value. The value is split on
 * colons and checked by small readers, which pass bad values to CliArguments::refuseValue along
 * with the expected form. Options that exclude each other are checked with refuseTogether before
 * their values are read.
 */
#include "app/cli/cli_arguments.h"
#include "app/cli/cli_command.h"
#include "app/cli/cli_dry_run.h"
#include "app/cli/cli_output.h"
#include "app/cli/cli_tag_function.h"
#include "functions/tags/schema_run.h"

namespace {
// readWhich casts the position in this list straight to Which, so the order here has to follow
// that enum's.
const QStringList runNames = {QStringLiteral("first"), QStringLiteral("last"), QStringLiteral("each")};

// The value of the option cut at its first `parts - 1` colons (the last part keeps its colons).
QStringList parts(const CliArguments& args, const QString& option, int count, const QString& form)
{
    const QString value = args.value(option);
    QStringList result;
    qsizetype from = 0;
    // Example: with count 3, "each:-:_" yields each, - and _. A value with fewer than count - 1
    // colons is refused with the given form.
    for (int k = 1; k < count; ++k) {
        const qsizetype colon = value.indexOf(QLatin1Char(':'), from);
        if (colon < 0)
            CliArguments::refuseValue(option, value, form);
        result << value.mid(from, colon - from);
        from = colon + 1;
    }
    result << value.mid(from);
    return result;
}

// The match is exact and case-sensitive. An unknown value is refused, with the names joined by '|'
// as the allowed form, for example first|last|each.
int choiceIndex(const QString& option, const QString& value, const QStringList& names)
{
    const qsizetype index = names.indexOf(value);
    if (index < 0)
        CliArguments::refuseValue(option, value, names.join(QLatin1Char('|')));
    return static_cast<int>(index);
}

Which readWhich(const QString& option, const QString& value)
{
    return static_cast<Which>(choiceIndex(option, value, runNames));
}

// Accepts only a whole number from low to high inclusive. toInt fails on "3x" or an empty value,
// and the value is then refused with the range as the form, for example "1 bis 9".
int readWhole(const QString& option, const QString& value, int low, int high)
{
    bool ok = false;
    const int number = value.toInt(&ok);
    if (!ok || number < low || number > high)
        CliArguments::refuseValue(option, value, QStringLiteral("%1 bis %2").arg(low).arg(high));
    return number;
}

// QString size counts UTF-16 units, so both an empty value and longer text are refused.
QString oneCharacter(const QString& option, const QString& value)
{
    if (value.size() != 1)
        CliArguments::refuseValue(option, value, QStringLiteral("genau ein Zeichen"));
    return value;
}

// Each assignment inside an if condition both records whether the operation is on and guards the
// reading of its values. An absent option leaves that operation's fields as EditSchema constructs
// them.
EditSchema readSchema(const CliArguments& args)
{
    EditSchema e;
    if ((e.DUE_1 = args.isSet(QStringLiteral("replace-char")))) {
        const QStringList p = parts(args, QStringLiteral("replace-char"), 3, QStringLiteral("WELCHES:ZEICHEN:ERSATZ"));
        e.DUE_1a = readWhich(QStringLiteral("replace-char"), p[0]);
        e.DUE_1b = oneCharacter(QStringLiteral("replace-char"), p[1]);
        e.DUE_1c = oneCharacter(QStringLiteral("replace-char"), p[2]);
        // Case is ignored unless --char-match-case is given. The flag is read only here, so it
        // does nothing without --replace-char.
        e.DUE_1d = !args.isSet(QStringLiteral("char-match-case"));
    }
    if ((e.DUE_2 = args.isSet(QStringLiteral("replace-text")))) {
        e.DUE_2a = args.value(QStringLiteral("replace-text"));
        e.DUE_2b = args.value(QStringLiteral("replace-text-by"));
        e.DUE_2c = !args.isSet(QStringLiteral("text-match-case"));
    }
    if ((e.DUE_3 = args.isSet(QStringLiteral("separators-to"))))
        e.DUE_3a = args.value(QStringLiteral("separators-to")).left(1);
    // Either end alone switches the removal on.
    if ((e.DUE_17 = args.isSet(QStringLiteral("remove-from")) || args.isSet(QStringLiteral("remove-to")))) {
        e.DUE_17a = args.value(QStringLiteral("remove-from"));
        e.DUE_17b = args.value(QStringLiteral("remove-to"));
    }
    // The two cut options exclude each other. From is chosen only when --cut-from-number is set.
    args.refuseTogether(QStringLiteral("cut-before-number"), {QStringLiteral("cut-from-number")});
    if ((e.DUE_4 = args.isSet(QStringLiteral("cut-before-number")) || args.isSet(QStringLiteral("cut-from-number"))))
        e.DUE_4a = args.isSet(QStringLiteral("cut-from-number")) ? CutAtNumber::From : CutAtNumber::Before;
    args.refuseTogether(QStringLiteral("number-add"), {QStringLiteral("number-subtract")});
    // Both options fill DUE_6, and refuseTogether lets at most one of them through. Example:
    // --number-subtract last:5 gives DUE_6a last, DUE_6b 5 and DUE_6c true.
    for (const QString& option : {QStringLiteral("number-add"), QStringLiteral("number-subtract")}) {
        if (!args.isSet(option))
            continue;
        const QStringList p = parts(args, option, 2, QStringLiteral("WELCHE:N"));
        e.DUE_6 = true;
        e.DUE_6a = readWhich(option, p[0]);
        e.DUE_6b = readWhole(option, p[1], 1, 65000);
        e.DUE_6c = option == QLatin1String("number-subtract");
    }
    if ((e.DUE_5 = args.isSet(QStringLiteral("number-digits")))) {
        const QStringList p = parts(args, QStringLiteral("number-digits"), 2, QStringLiteral("WELCHE:N"));
        e.DUE_5a = readWhich(QStringLiteral("number-digits"), p[0]);
        e.DUE_5b = readWhole(QStringLiteral("number-digits"), p[1], 1, 9);
    }
    if ((e.DUE_16 = args.isSet(QStringLiteral("remove-number"))))
        e.DUE_16a = readWhich(QStringLiteral("remove-number"), args.value(QStringLiteral("remove-number")));
    if ((e.DUE_7 = args.isSet(QStringLiteral("unbracket")))) {
        // Unlike parts, this splits on every colon. "numbers" gets front added as its default,
        // "all:anywhere" stays as two parts, and any third part is refused.
        QStringList p = args.value(QStringLiteral("unbracket")).split(QLatin1Char(':'));
        if (p.size() == 1)
            p << QStringLiteral("front");
        if (p.size() != 2)
            CliArguments::refuseValue(QStringLiteral("unbracket"), args.value(QStringLiteral("unbracket")),
                                      QStringLiteral("WAS[:WO]"));
        // The position in numbers|empty|all is cast straight to Brackets. DUE_7b is true only for
        // front.
        e.DUE_7a = static_cast<Brackets>(
            choiceIndex(QStringLiteral("unbracket"), p[0],
                        {QStringLiteral("numbers"), QStringLiteral("empty"), QStringLiteral("all")}));
        e.DUE_7b =
            choiceIndex(QStringLiteral("unbracket"), p[1], {QStringLiteral("front"), QStringLiteral("anywhere")}) == 0;
    }
    e.DUE_8 = args.isSet(QStringLiteral("collapse-spaces"));
    if ((e.DUE_9 = args.isSet(QStringLiteral("before-capitals"))))
        e.DUE_9a = oneCharacter(QStringLiteral("before-capitals"), args.value(QStringLiteral("before-capitals")));
    // Cast by position (first-word 0, each-word 1, upper 2, lower 3), so this order has to follow
    // LetterCase.
    if ((e.DUE_10 = args.isSet(QStringLiteral("case"))))
        e.DUE_10a = static_cast<LetterCase>(choiceIndex(QStringLiteral("case"), args.value(QStringLiteral("case")),
                                                        {QStringLiteral("first-word"), QStringLiteral("each-word"),
                                                         QStringLiteral("upper"), QStringLiteral("lower")}));
    // DUE_11a records which of the two is set, and DUE_11b takes that option's text.
    args.refuseTogether(QStringLiteral("prepend"), {QStringLiteral("append")});
    if ((e.DUE_11 = args.isSet(QStringLiteral("prepend")) || args.isSet(QStringLiteral("append")))) {
        e.DUE_11a = args.isSet(QStringLiteral("prepend"));
        e.DUE_11b = args.value(e.DUE_11a ? QStringLiteral("prepend") : QStringLiteral("append"));
    }
    if ((e.DUE_12 = args.isSet(QStringLiteral("delete-char")))) {
        const QString value = args.value(QStringLiteral("delete-char"));
        // Without a colon the whole value is N and the character stays empty. Example: "5:x" gives
        // DUE_12a 5 and DUE_12b x, while "5" gives 5 and an empty DUE_12b.
        const QStringList p = value.contains(QLatin1Char(':'))
            ? parts(args, QStringLiteral("delete-char"), 2, QStringLiteral("N[:ZEICHEN]"))
            : QStringList{value, QString()};
        e.DUE_12a = readWhole(QStringLiteral("delete-char"), p[0], 1, 99);
        // An empty part after the colon, as in "5:", is treated like no character rather than
        // refused.
        e.DUE_12b = p[1].isEmpty() ? QString() : oneCharacter(QStringLiteral("delete-char"), p[1]);
    }
    if ((e.DUE_13 = args.isSet(QStringLiteral("insert-after")))) {
        const QStringList p = parts(args, QStringLiteral("insert-after"), 2, QStringLiteral("N:TEXT"));
        // N may be 0 here, unlike delete-char. The text after the first colon is kept whole,
        // colons included.
        e.DUE_13a = readWhole(QStringLiteral("insert-after"), p[0], 0, 99);
        e.DUE_13b = p[1];
    }
    e.DUE_14 = args.isSet(QStringLiteral("swap-first-last"));
    e.DUE_15 = args.isSet(QStringLiteral("remove-links"));
    return e;
}

SchemaRunOptions read(const CliArguments& args)
{
    SchemaRunOptions options;
    if (args.isSet(QStringLiteral("target"))) {
        // Positions 0 to 4 go to schemaTargetFromChoice. Without --target, DUE_auswahl keeps its
        // default.
        const int index = choiceIndex(QStringLiteral("target"), args.value(QStringLiteral("target")),
                                      {QStringLiteral("name"), QStringLiteral("title"), QStringLiteral("artist"),
                                       QStringLiteral("album"), QStringLiteral("comment")});
        options.DUE_auswahl = schemaTargetFromChoice(index);
    }
    options.c_immerrueckschreiben = args.isSet(QStringLiteral("always-write"));
    // The refusal needs a chosen target whose fileName is set; with no target chosen the check
    // passes.
    if (options.c_immerrueckschreiben && options.DUE_auswahl && options.DUE_auswahl->fileName)
        CliArguments::refuse(QStringLiteral("--always-write gilt nur für ein Tag-Feld (--target)"));
    options.schema = readSchema(args);
    return options;
}

int run(const CliArguments& args)
{
    // Options are read and checked first, so a bad option is refused even with --test.
    const SchemaRunOptions options = read(args);
    if (args.isSet(QStringLiteral("test"))) {
        if (!args.positionals().isEmpty())
            CliArguments::refuse(QStringLiteral("--test ändert keine Datei: kein VERZEICHNIS angeben"));
        // No file list is built; the chain is applied to the text once and printed.
        printOut(schema_anwenden(args.value(QStringLiteral("test")), options.schema) + QLatin1Char('\n'));
        return 0;
    }
    if (args.positionals().isEmpty())
        CliArguments::refuse(QStringLiteral("Argument fehlt: VERZEICHNIS"));
    takeDryRun(args);
    // The exit code is runOnFileList's result. The lambda starts the schema run with the options
    // read above.
    return runOnFileList(readFileListOptions(args), [&] { return startSchema(options, {}); });
}
}  // namespace

const CliCommand schemaCommand = {
    "schema",
    "[--target name|title|artist|album|comment] [--always-write] OPERATIONEN (--test TEXT | [--kinds ...|--all] "
    "[--no-recursive] [--dry-run] VERZEICHNIS...)",
    "Bearbeitet Dateinamen oder ein Tag-Feld jeder Datei der Dateiliste mit der Kette der gewählten Operationen "
    "(Rückfrage: --yes); --test zeigt nur das Ergebnis für TEXT. Ende 0 nur, wenn kein Fehler protokolliert wurde.",
    QList<CliOption>{
        {"target", "ZIEL", "was bearbeitet wird: name (Vorgabe), title, artist, album, comment"},
        {"always-write", {}, "schreibt auch unveränderte Tags zurück"},
        {"test", "TEXT", "zeigt das Ergebnis der Kette für TEXT und ändert nichts"},
        {"replace-char", "WELCHES:ZEICHEN:ERSATZ", "ersetzt das erste, letzte oder jedes (first|last|each) Zeichen"},
        {"char-match-case", {}, "--replace-char beachtet Groß- und Kleinschreibung"},
        {"replace-text", "TEXT", "ersetzt jedes Vorkommen von TEXT (durch --replace-text-by)"},
        {"replace-text-by", "TEXT", "der Ersatz für --replace-text (Vorgabe: nichts)"},
        {"text-match-case", {}, "--replace-text beachtet Groß- und Kleinschreibung"},
        {"separators-to", "ZEICHEN", "ersetzt jeden Trenner - _ ~ durch das Zeichen (leer: entfernt sie)"},
        {"remove-from", "TEXT", "entfernt von TEXT bis einschließlich --remove-to"},
        {"remove-to", "TEXT", "das Ende für --remove-from"},
        {"cut-before-number", {}, "entfernt alles vor der ersten Ziffer"},
        {"cut-from-number", {}, "entfernt die erste Ziffer und alles danach"},
        {"number-add", "WELCHE:N", "addiert N zur ersten, letzten oder jeder Zahl (first|last|each)"},
        {"number-subtract", "WELCHE:N", "subtrahiert N von der ersten, letzten oder jeder Zahl"},
        {"number-digits", "WELCHE:N", "bringt Zahlen auf N Stellen (führende Nullen)"},
        {"remove-number", "WELCHE", "entfernt die erste, letzte oder jede Zahl"},
        {"unbracket", "WAS[:WO]",
         "entfernt Klammern um Zahlen, leere oder alle (numbers|empty|all), vorn oder überall (front|anywhere)"},
        {"collapse-spaces", {}, "macht aus mehreren Leerzeichen eines"},
        {"before-capitals", "ZEICHEN", "setzt das Zeichen vor jeden Großbuchstaben"},
        {"case", "ART", "first-word, each-word (Wortanfänge groß), upper oder lower"},
        {"prepend", "TEXT", "setzt TEXT vor den Namen"},
        {"append", "TEXT", "setzt TEXT hinter den Namen"},
        {"delete-char", "N[:ZEICHEN]", "löscht Zeichen Nr. N (nur wenn es ZEICHEN ist)"},
        {"insert-after", "N:TEXT", "fügt TEXT nach Zeichen Nr. N ein (0: vorn)"},
        {"swap-first-last", {}, "tauscht das erste und das letzte Element zwischen Trennern"},
        {"remove-links", {}, "entfernt Weblinks (www. / http bis zum nächsten Leerzeichen)"}}
        + cliFileListOptions() + QList<CliOption>{dryRunOption()},
    {{"VERZEICHNIS", "die Verzeichnisse, aus denen die Dateiliste entsteht (nicht mit --test)", true, true}},
    run};

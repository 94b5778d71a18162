/*
 * Compares the fingerprints of two files with the same thresholds and comparer as the content
 * duplicate search. It reads the thresholds, prepares the shell, and configures the decoder from
 * the shell's codec settings. Unless --no-store is given, it opens the fingerprint store in the
 * write folder. Each file's fingerprint comes from the store or is decoded and then added to the
 * store, and is loaded into comparer slots 0 and 1. A quick comparison and a full comparison then
 * decide the verdict, printed on one tab-separated line with exit 0 for equal, 1 for different and
 * 2 when a fingerprint is missing.
 */
#include "app/cli/cli_arguments.h"
#include "app/cli/cli_command.h"
#include "app/cli/cli_output.h"
#include "app/cli/cli_shell.h"
#include "fingerprint/afp_comp.h"
#include "fingerprint/afp_decoder.h"
#include "fingerprint/afp_decoder_settings.h"
#include "fingerprint/afp_memory.h"
#include "functions/duplicates/content_search.h"
#include "session/session.h"

#include <QFileInfo>

namespace {
int run(const CliArguments& args)
{
    // Both thresholds accept 75..100 and default to ContentSearchOptions' own defaults, so without
    // options the verdict matches the duplicate search by content.
    const int percentAudio = args.number(QStringLiteral("percent"), 75, 100, ContentSearchOptions{}.percentAudio);
    const int percentImage = args.number(QStringLiteral("percent-image"), 75, 100, ContentSearchOptions{}.percentImage);
    const bool store = !args.isSet(QStringLiteral("no-store"));
    if (!prepareCliShell())
        return 1;
    TAFPDecoder decoder;
    configureAfpDecoder(decoder, shell().settings.codecs);
    TAFPmemory memory;
    // The store is used only when --no-store is absent and Init succeeds; if Init fails,
    // fingerprints are simply decoded and not stored, with no message.
    const bool memoryOpen = store && memory.Init(shell().startpfad_write);
    TAFPComp comparer;
    // Sets up the two slots, 0 and 1, that afpload fills in the loop below.
    comparer.afploadsetup(2);
    const QStringList files = args.positionals();
    for (int i = 0; i < 2; ++i) {
        // The path is made absolute before the lookup, so the same file given as a relative or an
        // absolute path meets the same store entry.
        const QString file = QFileInfo(files[i]).absoluteFilePath();
        RAFP afp;
        const bool stored = memoryOpen && memory.Get(file, afp);
        // A fingerprint found in the store is never decoded again. On the first file that has
        // none, the decoder's error, or "kein Fingerabdruck" when that error is empty, is printed
        // and the command ends with 2 without looking at the second file.
        if (!stored && !decoder.AFPDecode(file, afp)) {
            printError(file + QStringLiteral(": ")
                       + (decoder.LastError().isEmpty() ? QStringLiteral("kein Fingerabdruck") : decoder.LastError())
                       + QLatin1Char('\n'));
            return 2;
        }
        // Only freshly decoded fingerprints are added, so entries already stored are not written
        // twice.
        if (!stored && memoryOpen)
            memory.Add(file, afp);
        comparer.afpload(i, afp);
    }
    QString info1;
    QString info2;
    int offset = 0;
    int percent = 0;
    // Both passes get the same info, offset and percent variables, so the printed values are
    // whatever the second, full pass leaves in them.
    const bool quick = comparer.afpcomp(0, 1, true, true, percentAudio, percentImage, info1, info2, offset, percent);
    const bool full = comparer.afpcomp(0, 1, false, true, percentAudio, percentImage, info1, info2, offset, percent);
    printOut(QStringLiteral("%1\t%2\t%3\t%4\t%5\n")
                 .arg(percent)
                 .arg(offset)
                 .arg(quick && full ? QStringLiteral("gleich") : QStringLiteral("verschieden"), info1, info2));
    // The files count as equal only when both the quick and the full pass agree.
    return quick && full ? 0 : 1;
}
}  // namespace

const CliCommand compareCommand = {
    "compare",
    "[--percent N] [--percent-image N] [--no-store] DATEI1 DATEI2",
    "Vergleicht die Fingerabdrücke zweier Dateien wie die Suche nach Duplikaten über den Inhalt und gibt aus: "
    "Übereinstimmung in Prozent, Versatz (negativ, wenn DATEI1 die kürzere ist), gleich oder verschieden und die "
    "Vergleichstexte beider Dateien, durch Tabulatoren getrennt. Rückgabewert 0 gleich, 1 verschieden, 2 kein "
    "Fingerabdruck.",
    {{"percent", "N", "die nötige Übereinstimmung von Audiodateien, 75..100 (Vorgabe 85)"},
     {"percent-image", "N", "die nötige Übereinstimmung von Bilddateien, 75..100 (Vorgabe 95)"},
     {"no-store", {}, "liest und schreibt den Fingerabdruck-Speicher nicht"}},
    {{"DATEI1", "erste Mediendatei"}, {"DATEI2", "zweite Mediendatei"}},
    run};

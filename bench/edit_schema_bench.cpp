// The editing schema on a million file names with all seventeen operations switched on, one core.
// Goal: under 3 s.
//   build/bench/edit_schema_bench [NAMES]

#include "bench_timing.h"
#include "functions/tags/edit_schema.h"

#include <QStringList>

#include <cstdio>

int main(int argc, char** argv)
{
    const int count = argc > 1 ? std::atoi(argv[1]) : 1000000;
    QStringList names;
    names.reserve(count);
    for (int i = 0; i < count; ++i)
        names << QStringLiteral("(%1) - [Some Artist %2] _ the GREAT title_%3 www.example.de Live{} ~ %4")
                     .arg(i % 100, 2, 10, QLatin1Char('0'))
                     .arg(i % 977)
                     .arg(i)
                     .arg(i % 7);

    EditSchema e;
    // Switches on all seventeen operations.
    e.DUE_1 = e.DUE_2 = e.DUE_3 = e.DUE_17 = e.DUE_4 = e.DUE_6 = e.DUE_5 = e.DUE_16 = e.DUE_7 = e.DUE_8 = e.DUE_9 =
        e.DUE_10 = e.DUE_11 = e.DUE_12 = e.DUE_13 = e.DUE_14 = e.DUE_15 = true;
    e.DUE_1a = Which::Each;
    e.DUE_2a = QStringLiteral("great");
    e.DUE_2b = QStringLiteral("Good");
    e.DUE_3a = QStringLiteral("-");
    e.DUE_17a = QStringLiteral("[");
    e.DUE_17b = QStringLiteral("]");
    e.DUE_6a = Which::Each;
    e.DUE_6b = 5;
    e.DUE_5a = Which::Each;
    e.DUE_5b = 3;
    e.DUE_16a = Which::Last;
    e.DUE_7a = Brackets::All;
    e.DUE_7b = false;
    e.DUE_9a = QStringLiteral(" ");
    e.DUE_10a = LetterCase::EachWord;
    e.DUE_11b = QStringLiteral(" (remastered)");
    e.DUE_11a = false;
    e.DUE_12a = 2;
    e.DUE_13a = 3;
    e.DUE_13b = QStringLiteral("+");

    qsizetype characters = 0;
    const double time = best(3, [&] {
        // Reset on each run, so the total printed comes from the last run. Summing the lengths
        // makes every result get used.
        characters = 0;
        for (const QString& name : names)
            characters += schema_anwenden(name, e).size();
    });
    std::printf(
        "%d names through 17 operations: %.2f s on one core (%lld characters out); goal 3 s: %.2fx of the "
        "time allowed\n",
        count, time, static_cast<long long>(characters), time / 3.0);
    // Shows the output for one name, so a change in results can be seen beside the timing.
    std::printf("sample: %s\n", qPrintable(schema_anwenden(names[12345], e)));
    return 0;
}

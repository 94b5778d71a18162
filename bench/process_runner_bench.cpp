// Capturing a decoder's output must cost little beside the decoder itself: times RunProcessPiped
// collecting a large generated output against the same command writing to /dev/null (RunProcess),
// interleaved in the same run, and prints the ratio (target: at most 1.1).
#include "exec/process_runner.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>

int main()
{
    // The cap is 262,144,000 bytes (250 MiB). The sox signal below is 1300 s × 44100 Hz × 2
    // channels × 2 bytes = 229,320,000 bytes of samples plus a header, so it stays under the cap.
    // The head fallback produces exactly this many bytes of zeros.
    constexpr qint64 kMaxBytes = 262144000;
    constexpr int kRounds = 3;
    // Without sox on the path, head serves as the generator so the benchmark still runs. Both
    // write their output to standard output.
    const bool haveSox = !QStandardPaths::findExecutable("sox").isEmpty();
    const QStringList generator = haveSox ? QStringList{"sox", "-n",  "-r", "44100", "-c",   "2",    "-b", "16",
                                                        "-t",  "wav", "-",  "synth", "1300", "sine", "440"}
                                          : QStringList{"head", "-c", QString::number(kMaxBytes), "/dev/zero"};
    std::printf("generator: %s\n", qPrintable(generator.join(' ')));

    // -1 means no round has been measured yet. The first round's time replaces it, and later
    // rounds keep the minimum.
    qint64 bestPiped = -1;
    qint64 bestNull = -1;
    // Each round times the piped capture and the /dev/null run back to back, so both meet similar
    // load and cache state.
    for (int round = 0; round < kRounds; ++round) {
        QBuffer out;
        QBuffer err;
        out.open(QIODevice::ReadWrite);
        err.open(QIODevice::ReadWrite);
        QElapsedTimer clock;
        clock.start();
        // Any failure ends the benchmark with status 1 and prints the captured error output.
        if (!RunProcessPiped(generator, out, err, kMaxBytes, 600000)) {
            std::fprintf(stderr, "capture failed: %s\n", err.data().constData());
            return 1;
        }
        const qint64 piped = clock.elapsed();

        QString errortext;
        clock.restart();
        if (!RunProcess(generator, errortext, 600000)) {
            std::fprintf(stderr, "run failed: %s\n", qPrintable(errortext));
            return 1;
        }
        const qint64 toNull = clock.elapsed();
        std::printf("round %d: captured %lld bytes in %lld ms; to /dev/null %lld ms\n", round + 1,
                    static_cast<long long>(out.size()), static_cast<long long>(piped), static_cast<long long>(toNull));
        bestPiped = bestPiped < 0 ? piped : std::min(bestPiped, piped);
        bestNull = bestNull < 0 ? toNull : std::min(bestNull, toNull);
    }
    // The ratio is printed as 0 when the /dev/null best is 0 ms, which avoids dividing by zero.
    std::printf("best: RunProcessPiped %lld ms, /dev/null %lld ms, ratio %.3f\n", static_cast<long long>(bestPiped),
                static_cast<long long>(bestNull), bestNull > 0 ? double(bestPiped) / double(bestNull) : 0.0);
    return 0;
}

// The conversion run's cost per file beside xargs: 10,000 rows with /bin/true as the encoder on 2
// threads (each row: the output name, a private folder beside it, the encoder process, the report
// that no output came), and `xargs -P2 -n1 true` over the same 10,000 names, in the same run.
// Prints milliseconds per row and the difference (goal: at most 2 ms per row more).
#include "bench_timing.h"
#include "collection/file_list.h"
#include "exec/processing_status.h"
#include "functions/conversion/conversion_run.h"
#include "platform/cli_notifier.h"
#include "platform/gui_thread.h"
#include "session/function_run.h"
#include "session/session.h"

#include <QCoreApplication>
#include <QTemporaryDir>

namespace {
constexpr int kRows = 10000;
constexpr int kRounds = 3;

double conversionRun(const CodecSettings& settings, const ConversionOptions& options)
{
    return seconds([&] {
        if (!beginConversion(settings, options))
            std::exit(1);
        waitForFunctionEnd();
    });
}

double xargsRun(const QByteArray& names)
{
    return seconds([&] {
        QProcess xargs;
        xargs.start("xargs", {"-d", "\\n", "-P2", "-n1", "true"});
        xargs.write(names);
        xargs.closeWriteChannel();
        if (!xargs.waitForFinished(-1) || xargs.exitCode() != 0)
            std::exit(1);
    });
}
}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    startGuiThreadDispatcher();
    CliNotifier yes(CliNotifier::Answer::Yes);
    installNotifier(&yes);
    Session session;
    ProcessingStatus quietFrame;  // the log of 10,000 "no output" lines stays in memory
    session.installStatusFrame(&quietFrame);

    QTemporaryDir folder;
    QByteArray names;
    QStringList paths;
    for (int i = 0; i < kRows; ++i) {
        paths << folder.filePath(QStringLiteral("track %1.flac").arg(i));
        names += paths.back().toUtf8() + '\n';
    }
    appendToFileList(tables().ar_Dateien, paths);
    CodecSettings settings;
    settings.ExtEncoderCMD = QStringLiteral("/bin/true");
    settings.ExtEncoderParamIn = QStringLiteral("\"%i\"");
    settings.ExtEncoderParamOut = QStringLiteral("\"%o\"");
    ConversionOptions options;
    options.format = QStringLiteral("mp3");
    options.bitrate.on = false;
    options.threads = 2;

    double bestRun = 1e9, bestXargs = 1e9;
    for (int round = 1; round <= kRounds; ++round) {
        const double run = conversionRun(settings, options);
        const double peer = xargsRun(names);
        std::printf("round %d: conversion run %.3f s (%.3f ms/row), xargs -P2 -n1 true %.3f s (%.3f ms/row)\n", round,
                    run, run * 1e3 / kRows, peer, peer * 1e3 / kRows);
        bestRun = std::min(bestRun, run);
        bestXargs = std::min(bestXargs, peer);
    }
    std::printf("best: conversion run %.3f ms/row, xargs %.3f ms/row, ratio %.2f, overhead %.3f ms/row\n",
                bestRun * 1e3 / kRows, bestXargs * 1e3 / kRows, bestRun / bestXargs,
                (bestRun - bestXargs) * 1e3 / kRows);
    session.installStatusFrame(nullptr);
    installNotifier(nullptr);
    return 0;
}

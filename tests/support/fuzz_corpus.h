#pragma once

// Replays the seed corpus of a libFuzzer target (fuzz/corpus/<folder>/) through the checks the
// target runs, each seed as a scratch file with the extension its reader dispatches on.

#include "support/test_environment.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

struct FuzzTarget {
    const char* folder;
    const char* extension;
    QString (*check)(const QString&);
};

inline void replayFuzzCorpus(const FuzzTarget& target, const QTemporaryDir& scratch)
{
    const QDir corpus(QStringLiteral(VELTRASOND_SOURCE_DIR "/fuzz/corpus/") + target.folder);
    const QStringList seeds = corpus.entryList(QDir::Files);
    EXPECT_FALSE(seeds.isEmpty()) << target.folder;
    for (const QString& seed : seeds) {
        const QString input = scratch.filePath(QStringLiteral("input.") + target.extension);
        writeFile(input, readFile(corpus.filePath(seed)));
        EXPECT_EQ(target.check(input), QString()) << target.folder << "/" << seed.toStdString();
    }
}

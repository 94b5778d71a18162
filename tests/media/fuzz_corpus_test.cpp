#include "../../fuzz/media_input_check.h"
#include "support/test_environment.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The seed corpus of each fuzz target, replayed through the same checks the target runs.
TEST(FuzzCorpus, SeedsKeepEveryPromise)
{
    struct Target {
        const char* folder;
        const char* extension;
        QString (*check)(const QString&);
    };
    const Target targets[] = {
        {"mpeg_header", "mp3", CheckHeaderRead},
        {"wav_header", "wav", CheckHeaderRead},
        {"flac_header", "flac", CheckHeaderRead},
        {"id3v1", "mp3", CheckId3v1ReadAndWrite},
    };
    QTemporaryDir scratch;
    for (const Target& target : targets) {
        const QDir corpus(QStringLiteral(VELTRASOND_SOURCE_DIR "/fuzz/corpus/") + target.folder);
        const QStringList seeds = corpus.entryList(QDir::Files);
        EXPECT_FALSE(seeds.isEmpty()) << target.folder;
        for (const QString& seed : seeds) {
            const QString input = scratch.filePath(QStringLiteral("input.") + target.extension);
            writeFile(input, readFile(corpus.filePath(seed)));
            EXPECT_EQ(target.check(input), QString()) << target.folder << "/" << seed.toStdString();
        }
    }
}

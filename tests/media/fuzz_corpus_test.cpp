#include "support/fuzz_corpus.h"

#include "../../fuzz/media_input_check.h"
#include "damaged_copies.h"
#include "support/test_environment.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The seed corpus of each fuzz target, replayed through the same checks the target runs.
TEST(FuzzCorpus, SeedsKeepEveryPromise)
{
    const FuzzTarget targets[] = {
        {"mpeg_header", "mp3", CheckHeaderRead},  {"wav_header", "wav", CheckHeaderRead},
        {"flac_header", "flac", CheckHeaderRead}, {"id3v1", "mp3", CheckId3v1ReadAndWrite},
        {"id3v2", "mp3", CheckId3v2ReadAndWrite},
    };
    QTemporaryDir scratch;
    for (const FuzzTarget& target : targets)
        replayFuzzCorpus(target, scratch);
}

// Truncated and bit-flipped copies of the ID3v2 seeds (tags of eyeD3, mid3v2, id3lib and ours,
// versions 2.2 to 2.4 with their flags), through the same checks.
TEST(FuzzCorpus, DamagedId3v2SeedsKeepEveryPromise)
{
    std::mt19937 random(20240611);
    // Every check writes and syncs the file several times: in memory when there is /dev/shm.
    QTemporaryDir scratch(QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm/veltrasond-test-XXXXXX")
                                                    : QDir::tempPath() + QStringLiteral("/veltrasond-test-XXXXXX"));
    const QString input = scratch.filePath(QStringLiteral("input.mp3"));
    const QDir corpus(QStringLiteral(VELTRASOND_SOURCE_DIR "/fuzz/corpus/id3v2"));
    for (const QString& seed : corpus.entryList(QDir::Files)) {
        int broken = 0;
        for (const QByteArray& copy : DamagedCopies(readFile(corpus.filePath(seed)), random)) {
            writeFile(input, copy);
            if (const QString problem = CheckId3v2ReadAndWrite(input); !problem.isEmpty() && ++broken <= 3)
                ADD_FAILURE() << seed.toStdString() << ", copy of " << copy.size()
                              << " bytes: " << problem.toStdString();
        }
        EXPECT_EQ(broken, 0) << seed.toStdString();
    }
}

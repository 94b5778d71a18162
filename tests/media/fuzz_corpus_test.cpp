#include "support/fuzz_corpus.h"

#include "../../fuzz/media_input_check.h"
#include "damaged_copies.h"
#include "support/test_environment.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// The readers of the advanced tag other than ID3v2.
const FuzzTarget tagTargets[] = {
    {"vorbis_flac", "flac", CheckFlacReadAndWrite}, {"ogg_tag", "ogg", CheckAdvancedTagRead},
    {"wav_info", "wav", CheckAdvancedTagRead},      {"midi_tag", "mid", CheckAdvancedTagRead},
    {"asf_tag", "wma", CheckWmaReadAndWrite},
};

// Every check writes and syncs the file several times: in memory when there is /dev/shm.
QString scratchTemplate()
{
    return QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm/veltrasond-test-XXXXXX")
                                     : QDir::tempPath() + QStringLiteral("/veltrasond-test-XXXXXX");
}

// Truncated and bit-flipped copies of every seed of the target, through its check.
void checkDamagedCopies(const FuzzTarget& target, std::mt19937& random)
{
    QTemporaryDir scratch(scratchTemplate());
    const QString input = scratch.filePath(QStringLiteral("input.") + target.extension);
    const QDir corpus(QStringLiteral(VELTRASOND_SOURCE_DIR "/fuzz/corpus/") + target.folder);
    for (const QString& seed : corpus.entryList(QDir::Files)) {
        int broken = 0;
        for (const QByteArray& copy : DamagedCopies(readFile(corpus.filePath(seed)), random)) {
            writeFile(input, copy);
            if (const QString problem = target.check(input); !problem.isEmpty() && ++broken <= 3)
                ADD_FAILURE() << seed.toStdString() << ", copy of " << copy.size()
                              << " bytes: " << problem.toStdString();
        }
        EXPECT_EQ(broken, 0) << target.folder << "/" << seed.toStdString();
    }
}
}  // namespace

// The seed corpus of each fuzz target, replayed through the same checks the target runs.
TEST(FuzzCorpus, SeedsKeepEveryPromise)
{
    QList<FuzzTarget> targets = {
        {"mpeg_header", "mp3", CheckHeaderRead},  {"wav_header", "wav", CheckHeaderRead},
        {"flac_header", "flac", CheckHeaderRead}, {"id3v1", "mp3", CheckId3v1ReadAndWrite},
        {"id3v2", "mp3", CheckId3v2ReadAndWrite},
    };
    for (const FuzzTarget& target : tagTargets)
        targets.append(target);
    QTemporaryDir scratch;
    for (const FuzzTarget& target : targets)
        replayFuzzCorpus(target, scratch);
}

// Truncated and bit-flipped copies of the ID3v2 seeds (tags of eyeD3, mid3v2, id3lib and ours,
// versions 2.2 to 2.4 with their flags), through the same checks.
TEST(FuzzCorpus, DamagedId3v2SeedsKeepEveryPromise)
{
    std::mt19937 random(20240611);
    checkDamagedCopies({"id3v2", "mp3", CheckId3v2ReadAndWrite}, random);
}

// The same for the seeds of the other tag readers (FLAC with and without pictures, Ogg Vorbis, Opus
// and FLAC, RIFF INFO, MIDI, ASF).
TEST(FuzzCorpus, DamagedTagSeedsKeepEveryPromise)
{
    std::mt19937 random(20261213);
    for (const FuzzTarget& target : tagTargets)
        checkDamagedCopies(target, random);
}

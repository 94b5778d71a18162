#include "../../fuzz/fingerprint_input_check.h"
#include "support/test_environment.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Damaged inputs make the readers warn; the replay only checks their promises.
class SilentNotifier : public Notifier {
public:
    Reply show(const Message&) override { return {}; }
};

TEST(FingerprintFuzzCorpus, SeedsKeepEveryPromise)
{
    SilentNotifier silent;
    Notifier& previous = notifier();
    installNotifier(&silent);
    struct Target {
        const char* folder;
        const char* extension;
        QString (*check)(const QString&);
    };
    const Target targets[] = {{"wav_walk", "wav", CheckWavWalk},
                              {"record_table", "db", CheckRecordTable},
                              {"afp_cache", "afpbin", CheckAfpCache}};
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
    installNotifier(&previous);
}
}  // namespace

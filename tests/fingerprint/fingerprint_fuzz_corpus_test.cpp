/*
 * Replays the stored fuzz seeds for the WAV walker, the record table and the AFP cache through
 * their checks. Each target names its corpus folder, its file extension and its check. A silent
 * notifier replaces the installed one during the replay and is put back afterwards.
 */
#include "../../fuzz/fingerprint_input_check.h"
#include "support/fuzz_corpus.h"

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
    const FuzzTarget targets[] = {{"wav_walk", "wav", CheckWavWalk},
                                  {"record_table", "db", CheckRecordTable},
                                  {"afp_cache", "afpbin", CheckAfpCache}};
    QTemporaryDir scratch;
    for (const FuzzTarget& target : targets)
        replayFuzzCorpus(target, scratch);
    installNotifier(&previous);
}
}  // namespace

#pragma once

#include <QChar>
#include <QString>

#include <atomic>
#include <cstdint>
#include <vector>

class TAFPComp;

// The pairs of a duplicate search over the slots of a comparer: slot i and a later slot j form a pair
// when the quick pre-test and then the full comparison (sliding) match. Gives exactly the pairs of
// comparing every slot with every later one, without touching most of them: only slots that can
// match at all take part (filled, series not empty, enough range), they are sorted by the length of
// their quick series per kind, and each slot meets only the slots whose lengths the length rule
// admits. The quick series are packed into one buffer for the pre-test.
class AfpPairSearch {
public:
    struct Match {
        int other = -1;  // the later slot
        QString vglinfo1;
        QString vglinfo2;
    };

    // Reads the comparer's quick series once; the comparer must stay unchanged while this lives.
    AfpPairSearch(TAFPComp& comp, int minproz_audio, int minproz_image);

    // The matches of slot row with later slots, ascending. May run on several threads at once.
    std::vector<Match> matchesLedBy(int row) const;

    // Counters of the quick pre-test, for measuring its cost and pass rate.
    std::uint64_t quickTests() const { return fquickTests; }
    std::uint64_t quickPasses() const { return fquickPasses; }

private:
    struct Slot {
        std::size_t offset1 = 0;  // into fseries
        std::size_t offset2 = 0;
        std::uint32_t n1 = 0;
        std::uint32_t n2 = 0;
        std::int64_t fullLength = -1;  // length of the full loudness series; -1 when not in memory
        int kind = -1;                 // index into fkinds; -1 takes no part
    };
    struct Kind {
        QChar typ;
        int threshold = 100;
        int tolerance = -1;
        std::vector<std::pair<std::uint32_t, int>> byLength;  // (quick length, slot), ascending
    };

    bool quickMatch(const Slot& a, const Slot& b, const Kind& kind) const;

    TAFPComp& fcomp;
    int fminprozAudio;
    int fminprozImage;
    std::vector<std::uint8_t> fseries;
    std::vector<Slot> fslots;
    std::vector<Kind> fkinds;
    mutable std::atomic<std::uint64_t> fquickTests{0};
    mutable std::atomic<std::uint64_t> fquickPasses{0};
};

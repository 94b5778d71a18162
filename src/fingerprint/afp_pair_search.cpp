/*
 * Finds matching pairs among the rows of a TAFPComp. The constructor copies each usable audio or
 * image row's quick series into one flat buffer and records per kind a list of (quick length, row)
 * pairs sorted by length. matchesLedBy(row) takes only partners with a higher row number inside
 * the length range. It filters them by full length, runs the quick slide test, then the full
 * afpcomp. Calling it once for every row therefore considers each pair once. The test counters
 * change even in const calls.
 */
#include "fingerprint/afp_pair_search.h"

#include "fingerprint/afp.h"
#include "fingerprint/afp_comp.h"
#include "fingerprint/afp_slide.h"

#include <algorithm>

AfpPairSearch::AfpPairSearch(TAFPComp& comp, int minproz_audio, int minproz_image)
    : fcomp(comp),
      fminprozAudio(minproz_audio),
      fminprozImage(minproz_image),
      fslots(static_cast<size_t>(comp.datacount()))
{
    // Audio comes first, then image; each kind gets its own threshold and tolerance.
    for (const QChar typ : {QChar(afpTypeAudio), QChar(afpTypeImage)})
        fkinds.push_back(Kind{.typ = typ,
                              .threshold = typ == QChar(afpTypeAudio) ? minproz_audio : minproz_image,
                              .tolerance = afpTolerance(typ)});
    for (int r = 0; r < comp.datacount(); ++r) {
        // Rows failing the check or validation, of another type, or with an empty quick series get
        // no slot data and take part in no pair.
        if (!comp.afpcheck(r) || !comp.afpvalidate(r))
            continue;
        const RAFP& quick = comp.quickSlot(r);
        const auto kind = std::find_if(fkinds.begin(), fkinds.end(), [&](const Kind& k) { return k.typ == quick.typ; });
        if (kind == fkinds.end() || quick.p1.empty() || quick.p2.empty())
            continue;
        Slot& slot = fslots[static_cast<size_t>(r)];
        slot.kind = static_cast<int>(kind - fkinds.begin());
        slot.n1 = static_cast<std::uint32_t>(quick.p1.size());
        slot.n2 = static_cast<std::uint32_t>(quick.p2.size());
        // Each slot's p1 and p2 lie back to back in fseries, found by their offsets.
        slot.offset1 = fseries.size();
        fseries.insert(fseries.end(), quick.p1.begin(), quick.p1.end());
        slot.offset2 = fseries.size();
        fseries.insert(fseries.end(), quick.p2.begin(), quick.p2.end());
        RAFP full;
        // fullLength is set only when the full fingerprint can be read; the full-length test below
        // needs both values non-negative.
        if (comp.getafp(r, full))
            slot.fullLength = static_cast<std::int64_t>(full.p1.size());
        kind->byLength.emplace_back(slot.n1, r);
    }
    // afpReadPadding zero bytes follow the last series in the buffer.
    fseries.resize(fseries.size() + afpReadPadding, 0);
    for (Kind& kind : fkinds)
        std::sort(kind.byLength.begin(), kind.byLength.end());
}

bool AfpPairSearch::quickMatch(const Slot& a, const Slot& b, const Kind& kind) const
{
    ++fquickTests;
    // The slot with fewer p1 values is passed first; on equal length, b counts as the shorter one.
    const bool firstIsLonger = !(a.n1 < b.n1);
    const Slot& s = firstIsLonger ? b : a;
    const Slot& l = firstIsLonger ? a : b;
    const auto view = [this](const Slot& slot) {
        return AfpSeriesView{fseries.data() + slot.offset1, slot.n1, fseries.data() + slot.offset2, slot.n2};
    };
    const bool passed = afpSlideAccepts(view(s), view(l), kind.tolerance, kind.threshold);
    if (passed)
        ++fquickPasses;
    return passed;
}

std::vector<AfpPairSearch::Match> AfpPairSearch::matchesLedBy(int row) const
{
    std::vector<Match> matches;
    const Slot& slot = fslots[static_cast<size_t>(row)];
    if (slot.kind < 0)
        return matches;
    const Kind& kind = fkinds[static_cast<size_t>(slot.kind)];
    const std::uint32_t n = slot.n1;
    // The partners the length rule admits: shorter ones down to 70 % of this one, longer ones up to
    // the length this one covers to 70 %.
    const auto first = std::partition_point(kind.byLength.begin(), kind.byLength.end(), [&](const auto& entry) {
        return entry.first < n && !afpLengthsComparable(entry.first, n, true);
    });
    const auto last = std::partition_point(first, kind.byLength.end(), [&](const auto& entry) {
        return entry.first <= n || afpLengthsComparable(n, entry.first, true);
    });
    std::vector<int> partners;
    // Only higher rows are taken, so a pair is found only from its lower row. The partners are
    // sorted by row for a stable result order.
    for (auto it = first; it != last; ++it)
        if (it->second > row)
            partners.push_back(it->second);
    std::sort(partners.begin(), partners.end());
    for (const int other : partners) {
        const Slot& partner = fslots[static_cast<size_t>(other)];
        // When both full lengths are known, they must also pass the 70 % length rule, or the
        // partner is skipped before any comparison.
        if (slot.fullLength >= 0 && partner.fullLength >= 0
            && !afpLengthsComparable(static_cast<std::size_t>(std::min(slot.fullLength, partner.fullLength)),
                                     static_cast<std::size_t>(std::max(slot.fullLength, partner.fullLength)), true))
            continue;
        if (!quickMatch(slot, partner, kind))
            continue;
        Match match{.other = other};
        int offset = 0;
        int percent = 0;
        // The offset and percent found here are discarded; only the comparison infos are kept with
        // the match.
        if (fcomp.afpcomp(row, other, false, true, fminprozAudio, fminprozImage, match.vglinfo1, match.vglinfo2, offset,
                          percent))
            matches.push_back(std::move(match));
    }
    return matches;
}

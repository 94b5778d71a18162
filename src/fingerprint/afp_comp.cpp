/*
 * Holds fingerprints in numbered slots, each with a full and a quick version, and decides whether
 * two slots match. store fills a slot once under flock and derives the quick series and the range
 * flag from it. loadfromafpmemory feeds store from TAFPmemory's callback. afpcomp takes the quick
 * or full series, orders them into shorter and longer, and lets afpSlide find the best offset,
 * which becomes a score, a position and two texts. In quick memory mode the full series are
 * dropped after storing, fetched again per comparison by fullSlot, and dropped by the last
 * afpUnlockRow.
 */
#include "fingerprint/afp_comp.h"

#include "fingerprint/afp_memory.h"
#include "fingerprint/afp_slide.h"

#include <QCoreApplication>

#include <algorithm>

namespace {
constexpr int quickBlock = 20;
constexpr int minimumRange = 20;

// An empty series passes the range test.
bool enoughRange(const RAFPValArray& p1)
{
    if (p1.empty())
        return true;
    const auto [lo, hi] = std::minmax_element(p1.begin(), p1.end());
    return *hi - *lo >= minimumRange;
}

AfpSeriesView viewOf(const RAFP& afp) { return {afp.p1.data(), afp.p1.size(), afp.p2.data(), afp.p2.size()}; }

QString percentText(int percent, const QString& text, int position)
{
    return QString::number(percent) + QStringLiteral("% ") + text + QLatin1Char(' ') + QString::number(position)
        + QLatin1Char('%');
}
}  // namespace

RAFP afpQuickSeries(const RAFP& full)
{
    const int m1 = static_cast<int>(full.p1.size());
    const int m2 = static_cast<int>(full.p2.size());
    RAFP quick;
    // Quick length is (m - 1) / 20 - 1. Example: 100 values give 3.
    quick.p1.assign(static_cast<size_t>(std::max(0, (m1 - 1) / quickBlock - 1)), 0);
    quick.p2.assign(static_cast<size_t>(std::max(0, (m2 - 1) / quickBlock - 1)), 0);
    int c = 0;
    int s1 = 0;
    int s2 = 0;
    size_t k = 0;
    // c counts 21 values (0..20) into the sums, and the next index is skipped while the means are
    // written, so each block spans 22 indices. For 100 values, l = 21, 43 and 65 write k = 0..2;
    // the block ending at l = 87 is dropped because k reaches 3, and 88..99 are never written. A
    // shorter series adds zeros while the longer one runs on.
    for (int l = 0; l < std::max(m1, m2); ++l) {
        if (c <= quickBlock) {
            ++c;
            s1 += l < m1 ? full.p1[static_cast<size_t>(l)] : 0;
            s2 += l < m2 ? full.p2[static_cast<size_t>(l)] : 0;
            continue;
        }
        if (k < quick.p1.size())
            quick.p1[k] = static_cast<std::uint8_t>(afpRound(s1 / 21.0));
        if (k < quick.p2.size())
            quick.p2[k] = static_cast<std::uint8_t>(afpRound(s2 / 21.0));
        ++k;
        c = s1 = s2 = 0;
    }
    quick.typ = full.typ;
    quick.loaded = true;
    return quick;
}

TAFPComp::TAFPComp() = default;

TAFPComp::~TAFPComp()
{
    // Stops any bulk load, then empties every slot.
    Abort();
    afploadsetup(0);
}

void TAFPComp::Abort() { fbAbort = true; }

bool TAFPComp::afploadsetup(int rc)
{
    std::lock_guard lock(flock);
    fcount = std::max(0, rc);
    ffull.assign(static_cast<size_t>(fcount), RAFP{});
    fquick.assign(static_cast<size_t>(fcount), RAFP{});
    // Slots start as passing the range test until a full series is stored.
    fvalid.assign(static_cast<size_t>(fcount), 1);
    return rc >= 1;
}

int TAFPComp::afpload(int r, const RAFP& afp) { return store(r, afp, true); }

int TAFPComp::store(int r, const RAFP& afp, bool keep)
{
    std::lock_guard lock(flock);
    // Appending happens under the lock, so concurrent appends get distinct slot numbers.
    if (r < 0) {
        ffull.emplace_back();
        fquick.emplace_back();
        fvalid.push_back(1);
        r = fcount++;
    }
    // An index outside the set is returned unchanged and nothing is stored.
    if (!valid(r))
        return r;
    const size_t i = static_cast<size_t>(r);
    // A filled slot is not overwritten. A slot emptied by emptyFull is filled again, which is how
    // fullSlot brings a full series back.
    if (!ffull[i].loaded) {
        ffull[i].p1 = afp.p1;
        ffull[i].p2 = afp.p2;
        ffull[i].typ = afp.typ;
        ffull[i].loaded = true;
        fvalid[i] = enoughRange(afp.p1);
    }
    if (!fquick[i].loaded)
        fquick[i] = afpQuickSeries(ffull[i]);
    // Dropping the full series also resets the range flag to passing, so afpvalidate passes for
    // such a slot until its series is stored again.
    if (!keep)
        emptyFull(i);
    return r;
}

void TAFPComp::emptyFull(size_t r)
{
    ffull[r] = RAFP{};
    fvalid[r] = 1;
}

// No lock and no bounds check: r must be a valid slot.
bool TAFPComp::afpcheck(int r) const { return fquick[static_cast<size_t>(r)].loaded; }

bool TAFPComp::afpvalidate(int r) const { return fvalid[static_cast<size_t>(r)] != 0; }

bool TAFPComp::getafp(int r, RAFP& afp) const
{
    std::lock_guard lock(flock);
    afp = valid(r) ? ffull[static_cast<size_t>(r)] : RAFP{};
    return afp.loaded;
}

bool TAFPComp::getReference(int index, QString& ref) const
{
    ref.clear();
    // Without a bulk source there is nothing to look up, so the result is false.
    return fmemory && fmemory->Get(index, ref);
}

bool TAFPComp::loadfromafpmemory(const QString& dbPath, bool fullmemorymode)
{
    ffullMemoryMode = fullmemorymode;
    fmemory = std::make_unique<TAFPmemory>();
    const bool loaded =
        fmemory->Init(dbPath, [this](qint64 count, qint64 index, const QString& filename, const RAFP& afp) {
            if (fbAbort || filename.isEmpty())
                return;
            // The first delivered record sizes the set from the total count, unless the set was
            // already sized. Record positions start at 1, so slot = index - 1.
            if (fcount == 0)
                afploadsetup(static_cast<int>(count));
            store(static_cast<int>(index - 1), afp, ffullMemoryMode);
        });
    // floaded is the slot count once Init has returned.
    floaded = fcount;
    return loaded;
}

void TAFPComp::afpLockRow(int index)
{
    std::lock_guard lock(flock);
    ++ffull[static_cast<size_t>(index)].internalRefCount;
}

void TAFPComp::afpUnlockRow(int index)
{
    std::lock_guard lock(flock);
    const size_t i = static_cast<size_t>(index);
    // In full memory mode the series are kept whatever the count.
    if (--ffull[i].internalRefCount <= 0 && !ffullMemoryMode)
        emptyFull(i);
}

int TAFPComp::afpLocked(int index) const { return ffull[static_cast<size_t>(index)].internalRefCount; }

// The full series of slot r for a comparison: in place in full memory mode; in quick memory mode a
// copy, fetched from the memory first when the slot holds none, so that no other thread's fetch
// changes it while it is read.
bool TAFPComp::fullSlot(int r, RAFP& local, const RAFP*& slot)
{
    // Full memory mode hands out a pointer into the array with no copy, relying on slots being
    // written once.
    if (ffullMemoryMode) {
        slot = &ffull[static_cast<size_t>(r)];
        return slot->loaded;
    }
    bool filled = false;
    {
        std::lock_guard lock(flock);
        // Copied under the lock so a concurrent store or emptyFull cannot change it during the
        // comparison.
        local = ffull[static_cast<size_t>(r)];
        filled = local.loaded;
    }
    if (!filled && fmemory) {
        QString filename;
        RAFP fetched;
        // A fetched series is stored with keep set, so it stays for later comparisons until
        // emptied again.
        if (fmemory->Get(r, filename, fetched))
            store(r, fetched, true);
        std::lock_guard lock(flock);
        local = ffull[static_cast<size_t>(r)];
    }
    slot = &local;
    return local.loaded;
}

bool TAFPComp::afpcomp(int i1, int i2, bool vortest, bool durchschieben, int minproz_audio, int minproz_image,
                       QString& vglinfo1, QString& vglinfo2, int& vglresofs, int& vglresproz)
{
    vglinfo1.clear();
    vglinfo2.clear();
    vglresofs = 0;
    vglresproz = 0;
    if (!valid(i1) || !valid(i2))
        return false;
    // The type comes from the full slot in full memory mode and from the quick slot otherwise;
    // afpQuickSeries copies the type.
    const QChar typ = ffullMemoryMode ? ffull[static_cast<size_t>(i1)].typ : fquick[static_cast<size_t>(i1)].typ;
    const QChar typ2 = ffullMemoryMode ? ffull[static_cast<size_t>(i2)].typ : fquick[static_cast<size_t>(i2)].typ;
    if (typ != typ2)
        return false;
    // Types other than audio and picture need a score of 100.
    const int threshold = typ == QLatin1Char('A') ? minproz_audio : typ == QLatin1Char('I') ? minproz_image : 100;

    RAFP local1;
    RAFP local2;
    const RAFP* a = nullptr;
    const RAFP* b = nullptr;
    if (vortest) {
        a = &fquick[static_cast<size_t>(i1)];
        b = &fquick[static_cast<size_t>(i2)];
        if (!a->loaded || !b->loaded)
            return false;
    } else if (!fullSlot(i1, local1, a) || !fullSlot(i2, local2, b)) {
        return false;
    }

    // With equal lengths, the first fingerprint counts as the longer one.
    const bool firstIsLonger = !(a->p1.size() < b->p1.size());
    const RAFP& s = firstIsLonger ? *b : *a;
    const RAFP& l = firstIsLonger ? *a : *b;
    if (s.p1.empty() || s.p2.empty() || l.p1.empty() || l.p2.empty())
        return false;
    if (!afpLengthsComparable(s.p1.size(), l.p1.size(), durchschieben))
        return false;

    const AfpSlideResult best = afpSlide(viewOf(s), viewOf(l), afpTolerance(s.typ), durchschieben);
    vglresproz = best.percent();
    // The offset as a percentage of the longer series, e.g. o1 = 30 in 600 values gives 5.
    const int position = afpRound(best.o1 * 100.0 / static_cast<double>(l.p1.size()));
    const QString largerText = percentText(
        vglresproz, QCoreApplication::translate("AfpComp", "Übereinstimmung in größeren Datei bei Position"), position);
    const QString smallerText = percentText(
        vglresproz, QCoreApplication::translate("AfpComp", "Übereinstimmung durch kleineren Datei bei Position"),
        position);
    // The shorter file's text says where it matched in the larger file, and the larger file's text
    // says the match came through the smaller file.
    vglinfo1 = firstIsLonger ? smallerText : largerText;
    vglinfo2 = firstIsLonger ? largerText : smallerText;
    vglresofs = firstIsLonger ? best.o1 : -best.o1;
    // Texts and score are filled even when the pair is rejected.
    return best.accepted(threshold) && afpvalidate(i1) && afpvalidate(i2);
}

#pragma once

#include "fingerprint/afp.h"

#include <QString>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

class TAFPmemory;

// A numbered set of fingerprints (slots) and the decision whether two of them are the same
// recording. Every slot keeps its full series and a quick series (means of 21 values, a stride of
// 22) for a cheap pre-test. A duplicate search puts the fingerprint of file list row r into slot r;
// the set can also be filled in one go from the fingerprint memory. In quick memory mode only the
// quick series stay; a full comparison fetches the full series from the memory.
//
// Threads: storing, set-up and the lock counts are serialised; the comparisons read the slots
// without the lock, which is sound because a slot is written once and the set is sized up front.
class TAFPComp {
public:
    TAFPComp();
    ~TAFPComp();
    TAFPComp(const TAFPComp&) = delete;
    TAFPComp& operator=(const TAFPComp&) = delete;

    void Abort();  // stops a running bulk load

    // rc empty slots (an rc below 1 empties the set and returns false).
    bool afploadsetup(int rc);
    // Stores afp in slot r (r = -1 appends a slot) unless the slot is filled already; the slot index.
    int afpload(int r, const RAFP& afp);
    bool afpcheck(int r) const;     // the quick slot r is filled
    bool afpvalidate(int r) const;  // the loudness of slot r spans at least 20 (an empty series passes)
    // A copy of the full slot r; its `loaded` (false and empty for an invalid r).
    bool getafp(int r, RAFP& afp) const;
    // The quick series of slot r (r must be valid), for a search that packs them.
    const RAFP& quickSlot(int r) const { return fquick[static_cast<size_t>(r)]; }
    // The file path of a slot loaded from the memory; false without a bulk source.
    bool getReference(int index, QString& ref) const;

    // Fills the set from the fingerprint memory of folder dbPath (slot = record position - 1); with
    // fullmemorymode false only the quick series stay.
    bool loadfromafpmemory(const QString& dbPath, bool fullmemorymode);

    void afpLockRow(int index);
    void afpUnlockRow(int index);  // in quick memory mode the last unlock drops the full series again
    int afpLocked(int index) const;

    // Compares slots i1 and i2 (quick series with vortest, else full series; sliding with
    // durchschieben). The texts describe each file's side of the match; vglresofs is the offset of
    // the shorter file in the longer one (negative when i1 is the shorter), vglresproz the score.
    // True when the score reaches the kind's threshold, both series agree at nearly the same offset
    // and both loudness series have enough range. Never throws; false for any unusable pair.
    bool afpcomp(int afpcompdataindex1, int afpcompdataindex2, bool vortest, bool durchschieben, int minproz_audio,
                 int minproz_image, QString& vglinfo1, QString& vglinfo2, int& vglresofs, int& vglresproz);

    int datacount() const { return fcount; }
    int datacountloaded() const { return floaded; }
    bool fullMemoryMode() const { return ffullMemoryMode; }

private:
    int store(int r, const RAFP& afp, bool keep);
    void emptyFull(size_t r);
    bool fullSlot(int r, RAFP& local, const RAFP*& slot);
    bool valid(int r) const { return r >= 0 && r < fcount; }

    std::atomic<bool> fbAbort{false};
    mutable std::mutex flock;  // guards the arrays, the count and the lock counts
    bool ffullMemoryMode = true;
    int floaded = 0;
    int fcount = 0;
    std::vector<RAFP> ffull;
    std::vector<RAFP> fquick;
    std::vector<char> fvalid;  // afpvalidate of the full slot as it is now
    std::unique_ptr<TAFPmemory> fmemory;
};

// The quick series of a full fingerprint.
RAFP afpQuickSeries(const RAFP& full);

#pragma once

#include <QString>

#include <array>
#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

using PcbEventOnLog = std::function<void(const QString& text)>;

// A lock that catches its own misuse (entering it again from the holding thread, leaving it when it
// is not held) with an InternalError instead of a deadlock, and can record its use in a ring log.
class TExtCriticalSection {
public:
    explicit TExtCriticalSection(const QString& sName);

    bool TryEnter(quint32 DebugID = 0);
    void Enter(quint32 DebugID = 0);
    void Acquire(quint32 DebugID = 0);
    void Leave(quint32 DebugID = 0);
    void Release(quint32 DebugID = 0);

    // The 100 ring entries in slot order, each followed by "\r".
    QString GetLog() const;

    void setLogging(bool on) { fbLog = on; }
    void setOnLog(PcbEventOnLog callback);
    bool isActive() const { return fbIsActive.load(); }
    const QString& debugName() const { return fsDebugName; }

private:
    void lock(const QString& verb, quint32 id);
    void unlock(const QString& verb, quint32 id);
    void log(const QString& text);
    bool heldByThisThread() const { return fOwner.load() == std::this_thread::get_id(); }

    std::mutex FCriticalSection;
    QString fsDebugName;
    std::atomic<bool> fbIsActive{false};
    std::atomic<std::thread::id> fOwner{};
    std::atomic<bool> fbLog{false};

    mutable std::mutex fLogLock;
    int fiLog = 0;
    std::array<QString, 100> faLog;
    PcbEventOnLog fonLog;
};

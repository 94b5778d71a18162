/*
 * Wraps a std::mutex so that misuse by its own thread throws an InternalError instead of blocking.
 * lock and unlock keep the holding thread's id and an active flag next to the mutex, and
 * Enter/Acquire and Leave/Release differ only in the verb they log. With logging on, each request,
 * entry and exit goes into a 100-slot ring with a time stamp and to the optional callback. The
 * ring and the callback are guarded by their own fLogLock, apart from the section's mutex.
 */
#include "exec/ext_critical_section.h"

#include "exec/internal_error.h"

#include <QTime>

namespace {
const QString errorSource = QStringLiteral("synobj/synobj_unit");

// Appends id as eight upper-case hex digits padded with zeros, so id 255 adds "000000FF" to the
// text.
QString withId(const QString& text, quint32 id)
{
    return text + QStringLiteral("%1").arg(id, 8, 16, QLatin1Char('0')).toUpper();
}
}  // namespace

TExtCriticalSection::TExtCriticalSection(const QString& sName) : fsDebugName(sName) {}

void TExtCriticalSection::setOnLog(PcbEventOnLog callback)
{
    std::lock_guard guard(fLogLock);
    fonLog = std::move(callback);
}

void TExtCriticalSection::log(const QString& text)
{
    // The callback is copied under fLogLock and called only after that lock is released, so a
    // callback that logs again or calls GetLog does not block on the non-recursive fLogLock.
    PcbEventOnLog callback;
    {
        std::lock_guard guard(fLogLock);
        faLog[static_cast<size_t>(fiLog)] =
            QTime::currentTime().toString(QStringLiteral("hh:mm:ss")) + QStringLiteral("> ") + text;
        // The index wraps at 100: after slot 99 the next entry overwrites slot 0, so fiLog always
        // points at the oldest entry.
        fiLog = (fiLog + 1) % static_cast<int>(faLog.size());
        callback = fonLog;
    }
    if (callback)
        callback(text);
}

void TExtCriticalSection::lock(const QString& verb, quint32 id)
{
    if (fbLog)
        log(withId(verb + QStringLiteral(" (request)"), id));
    // A second entry by the holder would deadlock a plain mutex: report it instead.
    if (heldByThisThread())
        throw InternalError(QStringLiteral("TExtCriticalSection() still active!"), errorSource);
    // Owner and flag are set only once the mutex is held; a thread still waiting here leaves the
    // current holder's id in fOwner untouched.
    FCriticalSection.lock();
    fOwner = std::this_thread::get_id();
    fbIsActive = true;
    if (fbLog)
        log(withId(verb + QStringLiteral(" (done)"), id));
}

void TExtCriticalSection::unlock(const QString& verb, quint32 id)
{
    if (!fbIsActive || !heldByThisThread())
        throw InternalError(QStringLiteral("TExtCriticalSection() not active!"), errorSource);
    // Flag and owner are cleared before the mutex is released; clearing them afterwards could wipe
    // the id that the next holder has just stored, and its Leave would then throw.
    fbIsActive = false;
    fOwner = std::thread::id{};
    if (fbLog)
        log(withId(verb, id));
    FCriticalSection.unlock();
}

void TExtCriticalSection::Enter(quint32 DebugID) { lock(QStringLiteral("Enter"), DebugID); }
void TExtCriticalSection::Acquire(quint32 DebugID) { lock(QStringLiteral("Aquire"), DebugID); }
void TExtCriticalSection::Leave(quint32 DebugID) { unlock(QStringLiteral("Leave"), DebugID); }
void TExtCriticalSection::Release(quint32 DebugID) { unlock(QStringLiteral("Release"), DebugID); }

bool TExtCriticalSection::TryEnter(quint32 DebugID)
{
    // Only a successful attempt marks the section active: a failed one must not clear the flag of
    // the thread that holds it.
    const bool got = !heldByThisThread() && FCriticalSection.try_lock();
    if (got) {
        fOwner = std::this_thread::get_id();
        fbIsActive = true;
    }
    if (fbLog)
        log(withId(got ? QStringLiteral("TryEnter (done)") : QStringLiteral("TryEnter (fail)"), DebugID));
    return got;
}

QString TExtCriticalSection::GetLog() const
{
    std::lock_guard guard(fLogLock);
    QString text;
    // Unused slots are empty strings, so a section that never logged gives 100 lone "\r".
    for (const QString& entry : faLog)
        text += entry + QLatin1Char('\r');
    return text;
}

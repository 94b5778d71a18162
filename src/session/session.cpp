/*
 * Keeps the one current session in an atomic pointer, set by the constructor and cleared by the
 * destructor; session() and the mca_ functions reach everything through it.
 */
#include "session/session.h"

#include <QtGlobal>

namespace {
// Worker threads reach the session (status frame flags, tables), so the pointer is read atomically.
std::atomic<Session*> current{nullptr};
}  // namespace

Session::Session()
{
    Session* none = nullptr;
    // The exchange succeeds only while no session is current, so a second construction aborts.
    if (!current.compare_exchange_strong(none, this))
        qFatal("Session: there is already a session");
}

Session::~Session()
{
    // The threads stop while the session is still current, since they reach it through session().
    executor.stopAll();
    current = nullptr;
}

iStatusFrame& Session::statusframe()
{
    iStatusFrame* frame = installedFrame_.load();
    return frame ? *frame : headlessFrame_;
}

Session& session()
{
    Session* s = current.load();
    if (s == nullptr)
        qFatal("Session: no current session");
    return *s;
}

bool mca_start(McaRun run) { return session().executor.start(std::move(run)); }

bool mca_runactive() { return session().executor.runActive(); }

void mca_stopall() { session().executor.stopAll(); }

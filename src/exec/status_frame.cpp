#include "exec/status_frame.h"

#include "exec/processing_status.h"

#include <atomic>
#include <cstdio>

namespace {
// The frame of the command line: no display, the log goes to stderr in the frame's three-line form.
class HeadlessStatusFrame : public ProcessingStatus {
protected:
    void logAppended(const QString& datei, const QString& meldung) override
    {
        std::fprintf(stderr, "%s\n>%s\n\n", qUtf8Printable(datei), qUtf8Printable(meldung));
    }
};

// Worker threads reach the frame for its flags, so the pointer is read atomically.
std::atomic<iStatusFrame*> installed{nullptr};
}  // namespace

iStatusFrame& statusframe()
{
    static HeadlessStatusFrame headless;
    iStatusFrame* frame = installed.load();
    return frame ? *frame : headless;
}

void installStatusFrame(iStatusFrame* frame)
{
    installed = frame;
}

#pragma once

#include "exec/processing_status.h"

// The frame of the command line and of a session without a window: no display, the log goes to
// stderr in the frame's three-line form.
class HeadlessStatusFrame : public ProcessingStatus {
protected:
    void logAppended(const QString& datei, const QString& meldung) override;
};

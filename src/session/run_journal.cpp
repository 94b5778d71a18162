#include "session/run_journal.h"

#include "session/session.h"

QString journalFolder() { return shell().startpfad_write + QStringLiteral("/Journal"); }

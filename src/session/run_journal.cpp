#include "session/run_journal.h"

#include "session/session.h"

QString journalFolder()
{
    // Without a data folder there is no journal (its steps are then refused), never one at "/Journal".
    const QString& data = shell().startpfad_write;
    return data.isEmpty() ? QString() : data + QStringLiteral("/Journal");
}

bool previewingRuns() { return bool(session().state<RunPreview>().show); }

void showPreviewLine(const QString& line) { session().state<RunPreview>().show(line); }

std::unique_ptr<MoveJournal> runJournal(const QString& title)
{
    if (previewingRuns())
        return std::make_unique<MoveJournal>(
            [](const QString& from, const QString& to) { showPreviewLine(from + QStringLiteral(" -> ") + to); });
    return std::make_unique<MoveJournal>(journalFolder(), title);
}

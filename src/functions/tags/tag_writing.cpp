/*
 * Turns tag-write progress into percent texts that are shown only when the percent changes. It
 * also builds the tag objects a run reuses, together with the write settings.
 */
#include "functions/tags/tag_writing.h"

#include "session/session.h"

#include <cmath>

int TagWriteProgress::percentOf(qint64 total, qint64 done)
{
    // A total of 0 gives 0, so there is no division by zero.
    if (total == 0)
        return 0;
    // The default rounding mode of the floating point unit rounds halves to even.
    return static_cast<int>(std::nearbyint(static_cast<double>(done) / static_cast<double>(total) * 100.0));
}

PcbTagUserProcess TagWriteProgress::callback()
{
    return [this](qint64 total, qint64 done, const QString& text) {
        const int percent = percentOf(total, done);
        // lastShown_ starts at -1, so the first report always shows.
        if (percent == lastShown_)
            return;
        lastShown_ = percent;
        const QString shown = text + QStringLiteral(" (") + QString::number(percent) + QStringLiteral("%)");
        if (show_)
            show_(shown);
        else
            statusframe().setaktion(shown);
    };
}

// The settings are read once, when the object is built, and hold for the whole run.
TagWriting::TagWriting() : unicode(shell().settings.unicodetags), replacement(shell().settings.replacefilechar) {}

void TagWriting::cleanup()
{
    simple.cleanup();
    advanced.cleanup(false);
}

#pragma once

#include "media/advanced_tag.h"
#include "media/simple_tag.h"

#include <QChar>
#include <QString>

#include <functional>

// The progress of a tag write as the status frame's action: text + " (" + percent + "%)", shown only
// when the percent changed. One per run: the first report always shows.
class TagWriteProgress {
public:
    using Show = std::function<void(const QString& text)>;
    // show: where the texts go instead of the status frame.
    explicit TagWriteProgress(Show show = {}) : show_(std::move(show)) {}

    // done / total in percent, rounded to the nearest whole number, halves to even; 0 when total is 0.
    static int percentOf(qint64 total, qint64 done);

    // The callback for TAdvancedTag::savetofile and kill; it lives as long as this object.
    PcbTagUserProcess callback();

private:
    Show show_;
    int lastShown_ = -1;
};

// What a run that writes tags keeps for all its files: one object per tag (each reused, the advanced
// one holds a large buffer), the progress of its writes, and the settings the writes follow.
struct TagWriting {
    TSimpleTag simple;
    TAdvancedTag advanced;
    TagWriteProgress progress;
    bool unicode;       // ID3v2 texts in UTF-16
    QChar replacement;  // for characters a file name cannot hold

    TagWriting();
    // Both tag objects emptied for the next file.
    void cleanup();
};

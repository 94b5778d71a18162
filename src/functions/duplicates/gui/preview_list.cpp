/*
 * Keeps the decoded picture of each added file and makes its 100-pixel-high thumbnail only when it
 * is first asked for by file name.
 */
#include "functions/duplicates/gui/preview_list.h"

#include "media/tag_text.h"

#include <QImageReader>

void TPreviewList::add(const QString& filename)
{
    auto item = std::make_unique<TPreviewItem>();
    item->ffilename = filename;
    QImageReader reader(filename);
    item->picture = reader.read();
    // An unreadable picture is still kept, but ItemByFilename skips it.
    item->bloaded = !item->picture.isNull();
    items_.push_back(std::move(item));
}

const TPreviewItem* TPreviewList::ItemByFilename(const QString& filename)
{
    for (const std::unique_ptr<TPreviewItem>& item : items_) {
        if (item->ffilename != filename || !item->bloaded)
            continue;
        if (item->fpreviewbitmap.isNull()) {
            const QImage& p = item->picture;
            // Example: 1600x1200 gives 1.333 x 100 = 133.3, which rounds to 133. The max with 1
            // keeps a very narrow picture at least one pixel wide.
            const int width =
                static_cast<int>(RoundHalfEven(static_cast<double>(p.width()) / p.height() * previewHeight));
            item->fpreviewbitmap =
                p.scaled(std::max(1, width), previewHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        return item.get();
    }
    return nullptr;
}

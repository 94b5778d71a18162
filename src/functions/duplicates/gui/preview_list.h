#pragma once

#include <QImage>
#include <QList>
#include <QString>

#include <memory>
#include <vector>

// A picture of the current group with its thumbnail for the preview row.
struct TPreviewItem {
    QString ffilename;
    bool bloaded = false;  // the picture could be read
    QImage picture;
    QImage fpreviewbitmap;  // made on first use: 100 pixels high, width in proportion
};

inline constexpr int previewHeight = 100;

// The preview pictures of the current group.
class TPreviewList {
public:
    // Reads the picture of the file and keeps it.
    void add(const QString& filename);
    // The loaded item of the file, with its thumbnail made when missing; none when the file was
    // not added or its picture could not be read.
    const TPreviewItem* ItemByFilename(const QString& filename);
    void clear() { items_.clear(); }

private:
    std::vector<std::unique_ptr<TPreviewItem>> items_;
};

#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

// Decoding the pictures held in tags (Qt's image readers: libjpeg, zlib for PNG, and the plugins for
// the rest). QImage needs no display, so this works in worker threads and without a window.

// Which decoder produced a picture: the one the MIME type names, or the general one that detects
// the format from the data.
enum class RCoverDecoder { Bitmap, Jpeg, Png, General };

struct RCoverImage {
    QImage image;
    RCoverDecoder decoder = RCoverDecoder::General;
    QByteArray format;  // what the data turned out to be: "bmp", "jpeg", "png", "gif", "tiff", "webp" ...
};

// The MIME type (compared lower-cased) picks a decoder: bmp, x-bmp, x-ms-bmp -> bitmap; jpeg, jpg ->
// JPEG; png -> PNG. When that gives nothing, or the MIME type names none, the general decoder tries.
// Nothing for empty data or data no decoder can read.
std::optional<RCoverImage> DecodeCoverPicture(const QByteArray& data, const QString& mime);

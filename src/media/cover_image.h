#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

class QImage;

// Decoding the pictures held in tags (through the picture codec, picture_codec.h).

// Which decoder produced a picture: the one the MIME type names, or the general one that detects
// the format from the data.
enum class RCoverDecoder { Bitmap, Jpeg, Png, General };

struct RCoverImage {
    // The decoded picture, for the windows and the codec; the core reads the facts below, so that it
    // needs no graphics library of its own.
    std::shared_ptr<const QImage> image;
    int width = 0;
    int height = 0;
    bool grayscale = false;
    RCoverDecoder decoder = RCoverDecoder::General;
    QByteArray format;  // what the data turned out to be: "bmp", "jpeg", "png", "gif", "tiff", "webp" ...
};

// The MIME type (compared lower-cased) picks a decoder: bmp, x-bmp, x-ms-bmp -> bitmap; jpeg, jpg ->
// JPEG; png -> PNG. When that gives nothing, or the MIME type names none, the general decoder tries.
// Nothing for empty data or data no decoder can read.
std::optional<RCoverImage> DecodeCoverPicture(const QByteArray& data, const QString& mime);

#pragma once

#include "media/picture_codec.h"

#include <QByteArray>

class QImage;

// The picture codec over Qt's image readers and writers (libjpeg, libpng and the image format
// plugins). QImage needs no display, so it works in worker threads and without a window.
const TPictureCodec& qtPictureCodec();

// The picture scaled smoothly to fit side x side, keeping its aspect ratio, as an uncompressed 24-bit
// bitmap with a 54-byte header, rows bottom first, each padded to a multiple of 4 bytes.
QByteArray fittedBitmap(const QImage& image, int side);

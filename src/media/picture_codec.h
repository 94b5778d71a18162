#pragma once

#include "media/cover_image.h"

#include <QByteArray>
#include <QSize>
#include <QString>

#include <optional>

// The picture work of the core: the one thing it needs Qt's image readers (QtGui) for, behind an
// interface, so that the command line program starts without the graphics libraries. The programs
// with windows and the tests install the Qt implementation (pictures/qt_picture_codec.h); elsewhere
// it is loaded from its module (libveltrasond-pictures.so, beside the program or in its library
// folder) the first time a picture is needed.
class TPictureCodec {
public:
    virtual ~TPictureCodec() = default;
    // Decodes with the reader of `format` only, or detecting the format when it is empty. Nothing
    // for data no reader can read. The decoder field is left to the caller.
    virtual std::optional<RCoverImage> decode(const QByteArray& data, const QByteArray& format) const = 0;
    // The picture as a Windows bitmap; empty when it cannot be written.
    virtual QByteArray toBitmap(const RCoverImage& picture) const = 0;
    // The picture in the file scaled smoothly to fit side x side (keeping the aspect ratio) as an
    // uncompressed 24-bit bitmap with a 54-byte header, rows bottom first, each padded to a multiple
    // of 4 bytes; empty when the file holds no readable picture.
    virtual QByteArray fittedBitmapOfFile(const QString& path, int side) const = 0;
    // The size of the picture in the file, read from its header; invalid when unreadable.
    virtual QSize sizeOfFile(const QString& path) const = 0;
};

// The installed codec, else the one loaded from the module. When the module cannot be loaded, a
// warning says so once and every picture reads as unreadable.
const TPictureCodec& pictureCodec();
void installPictureCodec(const TPictureCodec* codec);

// The name the module exports: extern "C" const TPictureCodec* veltrasondPictureCodec().
inline constexpr char pictureCodecModuleEntry[] = "veltrasondPictureCodec";

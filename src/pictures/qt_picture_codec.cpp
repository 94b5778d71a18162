/*
 * Implements the picture codec over QImageReader and QImageWriter. It decodes cover data into a
 * shared QImage together with its size and format, and re-encodes a picture as a BMP. It also
 * writes fitted 24-bit bitmaps byte by byte. The codec has no state and is reached through a
 * single function-local static instance.
 */
#include "pictures/qt_picture_codec.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QtEndian>

namespace {
constexpr int bitmapHeaderSize = 54;

class TQtPictureCodec : public TPictureCodec {
public:
    std::optional<RCoverImage> decode(const QByteArray& data, const QByteArray& format) const override
    {
        QBuffer buffer;
        buffer.setData(data);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, format);
        // A format that is given is taken as it stands; only an empty one lets Qt guess from the
        // data.
        reader.setAutoDetectImageFormat(format.isEmpty());
        const QByteArray detected = format.isEmpty() ? reader.format() : format;  // before the data is consumed
        auto image = std::make_shared<QImage>();
        // A failed read or a null image gives no picture at all, rather than an empty one.
        if (!reader.read(image.get()) || image->isNull())
            return std::nullopt;
        RCoverImage picture;
        picture.width = image->width();
        picture.height = image->height();
        picture.grayscale = image->isGrayscale();
        picture.format = detected;
        picture.image = std::move(image);
        return picture;
    }

    QByteArray toBitmap(const RCoverImage& picture) const override
    {
        if (!picture.image)
            return {};
        QByteArray bitmap;
        QBuffer buffer(&bitmap);
        buffer.open(QIODevice::WriteOnly);
        return QImageWriter(&buffer, "bmp").write(*picture.image) ? bitmap : QByteArray();
    }

    QByteArray fittedBitmapOfFile(const QString& path, int side) const override
    {
        const QImage image = QImageReader(path).read();
        return image.isNull() ? QByteArray() : fittedBitmap(image, side);
    }

    // The size comes from the reader without decoding the pixels; when the reader cannot tell, the
    // QSize is invalid.
    QSize sizeOfFile(const QString& path) const override { return QImageReader(path).size(); }
};
}  // namespace

const TPictureCodec& qtPictureCodec()
{
    // Created on the first call and shared by every caller after that.
    static const TQtPictureCodec codec;
    return codec;
}

QByteArray fittedBitmap(const QImage& image, int side)
{
    const QImage scaled =
        image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB888);
    // Rows are padded to a multiple of 4 bytes: a width of 5 needs 15 bytes and is stored as 16.
    const int stride = (3 * scaled.width() + 3) / 4 * 4;
    QByteArray bitmap(bitmapHeaderSize + stride * scaled.height(), '\0');
    char* header = bitmap.data();
    header[0] = 'B';
    header[1] = 'M';
    qToLittleEndian<quint32>(static_cast<quint32>(bitmap.size()), header + 2);
    qToLittleEndian<quint32>(bitmapHeaderSize, header + 10);
    qToLittleEndian<quint32>(40, header + 14);
    // A positive height marks the rows as stored bottom first; compression and resolution stay 0
    // from the zero-filled array.
    qToLittleEndian<qint32>(scaled.width(), header + 18);
    qToLittleEndian<qint32>(scaled.height(), header + 22);
    qToLittleEndian<quint16>(1, header + 26);
    qToLittleEndian<quint16>(24, header + 28);
    qToLittleEndian<quint32>(static_cast<quint32>(stride * scaled.height()), header + 34);
    for (int y = 0; y < scaled.height(); ++y) {
        const uchar* source = scaled.constScanLine(y);
        // Image row y lands at bitmap row height - 1 - y, and the offset is computed in 64 bits.
        char* target = bitmap.data() + bitmapHeaderSize + static_cast<qint64>(scaled.height() - 1 - y) * stride;
        for (int x = 0; x < scaled.width(); ++x) {
            // RGB888 holds red, green, blue, while the bitmap wants blue, green, red, so the outer
            // bytes are swapped; the padding bytes keep their zeros.
            target[3 * x] = static_cast<char>(source[3 * x + 2]);
            target[3 * x + 1] = static_cast<char>(source[3 * x + 1]);
            target[3 * x + 2] = static_cast<char>(source[3 * x]);
        }
    }
    return bitmap;
}

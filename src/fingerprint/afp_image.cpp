/*
 * Checks a small uncompressed bitmap and turns it into a picture fingerprint. p1 holds each
 * pixel's grey level and p2 its contrast to the left neighbour, both stored top row first. Both
 * series are then scaled against twice the mean grey level. The result is marked loaded only when
 * the scaled contrast adds up to enough detail.
 */
#include "fingerprint/afp_image.h"

#include <QtEndian>

#include <cmath>

namespace {
constexpr int headerSize = 54;
constexpr int minDetail = 1001;

// Reads a little-endian 32-bit value. CreateAfp calls it only after checkBitmap has confirmed at
// least 54 bytes.
qint32 int32At(const QByteArray& bytes, int offset) { return qFromLittleEndian<qint32>(bytes.constData() + offset); }

// Rows are padded to a multiple of 4 bytes; width 15 gives 45 bytes padded to 48.
int rowStride(int width) { return (3 * width + 3) / 4 * 4; }

QString checkBitmap(const QByteArray& bitmap)
{
    if (bitmap.size() > afpBitmapMaxSize)
        return QStringLiteral("BMP>Buffersize");
    if (bitmap.size() < headerSize || !bitmap.startsWith("BM"))
        return QStringLiteral("BMP Header");
    // The pixel data must start right after the 54-byte header, and the info block size at byte 14
    // must be 40.
    if (int32At(bitmap, 10) != headerSize)
        return QStringLiteral("BMP Header (offset)");
    if (int32At(bitmap, 14) != 40)
        return QStringLiteral("BMP Header (infoblocksize)");
    const qint32 width = int32At(bitmap, 18);
    const qint32 height = int32At(bitmap, 22);
    if (width == 0 || height == 0)
        return QStringLiteral("BMP Header (h/w=0)");
    // At least one side must be 15 pixels.
    if (width != afpImageSide && height != afpImageSide)
        return QStringLiteral("BMP Header (h/w<>afpimagesaize)");
    if (qFromLittleEndian<quint16>(bitmap.constData() + 8) != 0)
        return QStringLiteral("BMP Header (pixelformat)");
    if (int32At(bitmap, 30) != 0)
        return QStringLiteral("BMP Header (compression)");
    // The other side is at most the size limit, so the product cannot overflow.
    if (width < 0 || height < 0 || width > afpBitmapMaxSize || height > afpBitmapMaxSize
        || headerSize + static_cast<qint64>(height) * rowStride(width) > bitmap.size())
        return QStringLiteral("BMP Header (Datengröße)");
    return {};
}

// v / (2 * mean) * 127, at most 127.
bool normalise(RAFPValArray& values, qint64 sumP1, qint64 count, QString& error)
{
    // A zero sum leaves the values unchanged and counts as success.
    if (sumP1 <= 0)
        return true;
    // The mean divides by count - 1. A count of 1 or less, or a mean that rounds to 0, fails with
    // the error.
    const int mean = count > 1 ? afpRound(static_cast<double>(sumP1) / static_cast<double>(count - 1)) : 0;
    if (mean == 0) {
        error = QStringLiteral("Division durch Null");
        return false;
    }
    for (std::uint8_t& v : values) {
        // Example: with mean 50, a value of 80 gives round(101.6) = 102, and 120 gives 152, which
        // becomes 127.
        const int scaled = std::min(afpRound(static_cast<double>(v) / (2 * mean) * 127), 255);
        v = static_cast<std::uint8_t>(scaled >= 128 ? 127 : scaled);
    }
    return true;
}
}  // namespace

bool CreateAfp(const QByteArray& bitmap, RAFP& afp, QString& error)
{
    resetAfp(afp);
    error = checkBitmap(bitmap);
    if (!error.isEmpty()) {
        error = QStringLiteral("CreateAfp(img): ") + error;
        return false;
    }
    const int width = int32At(bitmap, 18);
    const int height = int32At(bitmap, 22);
    RAFP result;
    result.p1.resize(static_cast<size_t>(width) * height);
    result.p2.resize(result.p1.size());
    const auto* pixels = reinterpret_cast<const uchar*>(bitmap.constData()) + headerSize;
    for (int k = 0; k < height; ++k) {
        const uchar* row = pixels + static_cast<qint64>(k) * rowStride(width);
        // Bitmap rows are stored bottom-up, so file row k goes to picture row height-1-k.
        const size_t target = static_cast<size_t>(height - 1 - k) * width;
        int left = 0;
        for (int x = 0; x < width; ++x) {
            const uchar* pixel = row + 3 * x;
            // Pixels are stored blue, green, red, so pixel[2] is red.
            const int grey = afpRound(0.3 * pixel[2] + 0.59 * pixel[1] + 0.11 * pixel[0]);
            const int d = grey - left;
            // The difference is shifted by 128 and clamped to 0..255. The first pixel of a row
            // gets 0. Example: grey 100 after 80 gives 148, stored as 148 × 127 / 255 = 73.
            const int contrast = x == 0 ? 0 : (d < -128 ? 0 : (d > 127 ? 255 : d + 128));
            result.p1[target + x] = static_cast<std::uint8_t>(grey * 127 / 255);
            result.p2[target + x] = static_cast<std::uint8_t>(contrast * 127 / 255);
            left = grey;
        }
    }
    qint64 sumP1 = 0;
    for (const std::uint8_t v : result.p1)
        sumP1 += v;
    const qint64 count = static_cast<qint64>(result.p1.size());
    // Both series are scaled with the grey sum, so p2 is measured against the mean grey level too.
    // When p1 fails, p2 is not attempted.
    if (!normalise(result.p1, sumP1, count, error) || !normalise(result.p2, sumP1, count, error)) {
        error = QStringLiteral("CreateAfp(img): ") + error;
        return false;
    }
    qint64 detail = 0;
    for (const std::uint8_t v : result.p2)
        detail += v;
    // Too little detail still returns true with the image type, but with loaded false.
    result.loaded = detail >= minDetail;
    result.typ = QChar(afpTypeImage);
    // afp is written only here, so every failure leaves it as reset.
    afp = std::move(result);
    return true;
}

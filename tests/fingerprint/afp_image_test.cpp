/*
 * Checks CreateAfp on 24-bit bitmaps fitted to afpImageSide. It covers which sizes count as
 * loaded, how p1 and p2 are scaled, that rows are stored top first, and that each broken header
 * field is refused with its own error. bitmapOf fills an image with one colour and passes it
 * through fittedBitmap, so every test feeds CreateAfp the bitmap bytes it reads.
 */
#include "fingerprint/afp_image.h"

#include "pictures/qt_picture_codec.h"

#include <QImage>
#include <QtEndian>
#include <gtest/gtest.h>

#include <numeric>

namespace {
QByteArray bitmapOf(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(colour);
    return fittedBitmap(image, afpImageSide);
}

int sum(const RAFPValArray& values) { return std::accumulate(values.begin(), values.end(), 0); }

TEST(AfpImage, FlatGreyFifteenSquareIsLoadedFifteenByOneIsNot)
{
    RAFP afp;
    QString error;
    ASSERT_TRUE(CreateAfp(bitmapOf(15, 15, qRgb(128, 128, 128)), afp, error)) << error.toStdString();
    EXPECT_EQ(afp.typ, QChar('I'));
    EXPECT_EQ(afp.p1, RAFPValArray(225, 64));
    for (int i = 0; i < 225; ++i)
        ASSERT_EQ(afp.p2[i], i % 15 == 0 ? 0 : 64) << i;
    EXPECT_EQ(sum(afp.p2), 13440);
    EXPECT_TRUE(afp.loaded);

    ASSERT_TRUE(CreateAfp(bitmapOf(15, 1, qRgb(128, 128, 128)), afp, error));
    EXPECT_EQ(afp.p1, RAFPValArray(15, 59));
    EXPECT_EQ(sum(afp.p2), 826);
    EXPECT_FALSE(afp.loaded);

    ASSERT_TRUE(CreateAfp(bitmapOf(1, 15, qRgb(128, 128, 128)), afp, error));
    EXPECT_EQ(afp.p2, RAFPValArray(15, 0));
    EXPECT_FALSE(afp.loaded);

    ASSERT_TRUE(CreateAfp(bitmapOf(15, 15, qRgb(0, 0, 0)), afp, error));
    EXPECT_EQ(afp.p1, RAFPValArray(225, 0));
    EXPECT_EQ(afp.p2[0], 0);
    EXPECT_EQ(afp.p2[1], 63);
}

TEST(AfpImage, RowsAreStoredTopFirst)
{
    QImage image(15, 2, QImage::Format_RGB888);
    image.fill(qRgb(0, 0, 0));
    for (int x = 0; x < 15; ++x)
        image.setPixel(x, 0, qRgb(255, 255, 255));
    RAFP afp;
    QString error;
    // Trace: 15 * 127 / 29 = 65.7 rounds to 66, and 127 / 132 * 127 = 122.2 gives 122 for the
    // white top row. The black second row starts at p1[15].
    ASSERT_TRUE(CreateAfp(fittedBitmap(image, afpImageSide), afp, error));
    EXPECT_EQ(afp.p1[0], 122);  // 127 / (2 * round(15 * 127 / 29)) * 127
    EXPECT_EQ(afp.p1[15], 0);
}

TEST(AfpImage, BrokenBitmapsAreRefused)
{
    const QByteArray good = bitmapOf(15, 15, qRgb(128, 128, 128));
    struct Case {
        int offset;
        qint32 value;  // written as 32 bits; -1 cuts the bitmap at offset instead
        const char* error;
    };
    // Offsets point into the little-endian BMP header, where bytes 18 and 22 hold width and
    // height. A negative height raises the same error as a width of 2000, and so does cutting the
    // bitmap at 200 bytes.
    const Case cases[] = {
        {0, 0x4142, "BMP Header"},
        {10, 55, "BMP Header (offset)"},
        {14, 12, "BMP Header (infoblocksize)"},
        {18, 0, "BMP Header (h/w=0)"},
        {6, 0x10000, "BMP Header (pixelformat)"},
        {30, 1, "BMP Header (compression)"},
        {18, 2000, "BMP Header (Datengröße)"},
        {22, -15, "BMP Header (Datengröße)"},
        {200, -1, "BMP Header (Datengröße)"},
    };
    for (const Case& c : cases) {
        QByteArray broken = good;
        if (c.value == -1)
            broken.truncate(c.offset);
        else
            qToLittleEndian<qint32>(c.value, broken.data() + c.offset);
        RAFP afp;
        QString error;
        EXPECT_FALSE(CreateAfp(broken, afp, error)) << c.error;
        EXPECT_EQ(error, QStringLiteral("CreateAfp(img): ") + QString::fromUtf8(c.error));
        EXPECT_EQ(afp, RAFP{});
    }
    RAFP afp;
    QString error;
    // A buffer of 10241 bytes is refused for its size alone, whatever it holds.
    EXPECT_FALSE(CreateAfp(QByteArray(10241, 'B'), afp, error));
    EXPECT_EQ(error, "CreateAfp(img): BMP>Buffersize");
    QByteArray fourteen = good;
    // Width and height are both 14: a header that passes the other checks but whose side differs
    // from afpImageSide.
    qToLittleEndian<qint32>(14, fourteen.data() + 18);
    qToLittleEndian<qint32>(14, fourteen.data() + 22);
    EXPECT_FALSE(CreateAfp(fourteen, afp, error));
    EXPECT_EQ(error, "CreateAfp(img): BMP Header (h/w<>afpimagesaize)");
}
}  // namespace

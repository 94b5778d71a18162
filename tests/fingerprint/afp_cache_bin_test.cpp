/*
 * Writes fingerprint records into buffers and checks that the cache indexes them across .afpbin
 * files, reads them back, and that parseRecord rejects broken lengths. Records get global numbers
 * over all files in file order, and Get looks a record up by that number. The seven-bit packing of
 * the value series is tested first.
 */
#include "fingerprint/afp_cache_bin.h"

#include "fingerprint/bit_stream7.h"
#include "support/test_environment.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {
// Builds a fingerprint marked as loaded, with the given series and type.
RAFP afpOf(std::vector<std::uint8_t> p1, std::vector<std::uint8_t> p2, char16_t typ = u'A')
{
    RAFP afp;
    afp.p1 = std::move(p1);
    afp.p2 = std::move(p2);
    afp.typ = QChar(typ);
    afp.loaded = true;
    return afp;
}

TEST(BitStream7, PacksSevenBitsPerValue)
{
    EXPECT_EQ(TBitStream7::Encode({1, 2}), QByteArray("\x02\x00\x01\x01", 4));
    // 8 values of 7 bits fill 56 bits, which is 7 bytes; 9 values need 63 bits, which is 8 bytes;
    // both follow the two-byte count.
    EXPECT_EQ(TBitStream7::Encode(RAFPValArray(8, 127)).size(), 2 + 7);
    EXPECT_EQ(TBitStream7::Encode(RAFPValArray(9, 127)).size(), 2 + 8);
    RAFPValArray values(1000);
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = static_cast<std::uint8_t>((i * 37) % 128);
    RAFPValArray decoded;
    ASSERT_TRUE(TBitStream7::Decode(TBitStream7::Encode(values), decoded));
    EXPECT_EQ(decoded, values);
    // 65536 values are refused; two bytes count at most 65535.
    EXPECT_THROW(TBitStream7::Encode(RAFPValArray(65536)), std::runtime_error);
    // A count the bytes cannot hold.
    EXPECT_FALSE(TBitStream7::Decode(QByteArray("\x09\x00\x01\x01", 4), decoded));
}

TEST(AfpCacheBin, RecordsAreIndexedOverFilesAndReadBack)
{
    QTemporaryDir dir;
    QBuffer first;
    first.open(QIODevice::ReadWrite);
    TAfpCacheBin::afptoafpcacheentry('6', afpOf({1, 2, 3}, {4, 5, 6}), first);
    TAfpCacheBin::afptoafpcacheentry('4', afpOf({7}, {8}), first);  // indexed, not delivered
    QBuffer second;
    second.open(QIODevice::ReadWrite);
    TAfpCacheBin::afptoafpcacheentry('5', afpOf({9, 10}, {11, 12}, u'I'), second);
    writeFile(dir.filePath("afp_b.afpbin"), second.data());
    // afp_b is written first, yet afp_a is file 0 below, so file order comes from the names;
    // other.bin lacks the extension and is not read.
    writeFile(dir.filePath("afp_a.afpbin"), first.data());
    writeFile(dir.filePath("other.bin"), "x");
    // The first byte is the record start that parseRecord checks; zeroing it below breaks the
    // record.
    EXPECT_EQ(static_cast<uchar>(first.data().at(0)), 0xF0);
    // The writer leaves the buffer's position at 0.
    EXPECT_EQ(first.pos(), 0);

    TAfpCacheBin cache;
    std::vector<QString> seen;
    cache.Init(dir.path(), [&](int file, int ds, qint64 global, const QString& fguid, const RAFP& afp) {
        seen.push_back(QStringLiteral("%1 %2 %3 %4 %5").arg(file).arg(ds).arg(global).arg(fguid.size()).arg(afp.typ));
    });
    // The reference field always gives 30 characters, zero bytes included.
    EXPECT_EQ(seen, (std::vector<QString>{"0 0 0 30 A", "1 0 2 30 I"}));
    EXPECT_EQ(cache.DataCount(), 3);
    QString fguid;
    RAFP afp;
    ASSERT_TRUE(cache.Get(2, fguid, afp));
    EXPECT_EQ(afp, afpOf({9, 10}, {11, 12}, u'I'));
    // Global 1 is the undelivered record, and 3 is past the end.
    EXPECT_FALSE(cache.Get(1, fguid, afp));
    EXPECT_FALSE(cache.Get(3, fguid, afp));
}

TEST(AfpCacheBin, StoredLengthsAreCheckedAgainstTheRecord)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    TAfpCacheBin::afptoafpcacheentry('6', afpOf({1, 2, 3}, {4, 5, 6}), buffer);
    const QByteArray good = buffer.data();
    QString fguid;
    RAFP afp;
    ASSERT_TRUE(TAfpCacheBin::parseRecord(good, fguid, afp));
    struct Case {
        int offset;
        char value;
        const char* what;
    };
    // Each case changes one byte of an otherwise good record.
    const Case cases[] = {
        {1, '\x70', "record length beyond the record"},
        {39, '\x7F', "p1 block length beyond the record"},
        {41, '\x7F', "value count beyond the p1 block"},
        {0, '\x00', "no record start"},
    };
    for (const Case& c : cases) {
        QByteArray broken = good;
        broken[c.offset] = c.value;
        EXPECT_FALSE(TAfpCacheBin::parseRecord(broken, fguid, afp)) << c.what;
    }
    // A record one byte short fails too.
    EXPECT_FALSE(TAfpCacheBin::parseRecord(good.left(good.size() - 1), fguid, afp));

    QTemporaryDir dir;
    writeFile(dir.filePath("afp1.afpbin"), good + "\x01");
    TAfpCacheBin cache;
    EXPECT_THROW(cache.Init(dir.path()), std::runtime_error);
    // The good record is indexed before the trailing byte makes Init throw.
    EXPECT_EQ(cache.DataCount(), 1);
}
}  // namespace

/*
 * Checks TCRC32 over whole files and byte ranges against the standard CRC-32 check value and zlib,
 * and checks its failure results.
 */
#include "functions/duplicates/crc32.h"

#include "support/test_environment.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <zlib.h>

TEST(Crc32, KnownValuesRangesAndFailures)
{
    QTemporaryDir dir;
    const QString check = dir.filePath("check");
    writeFile(check, "123456789");
    TCRC32 crc;
    quint32 value = 1;
    ASSERT_TRUE(crc.GetCRC32(check, value));
    EXPECT_EQ(value, 0xCBF43926u);  // the CRC-32 check value

    // The third argument counts bytes cut from the end: from "123456789", start 2 and 3 cut leave
    // "3456".
    ASSERT_TRUE(crc.GetCRC32_pos2pos(check, 2, 3, value));  // "3456"
    EXPECT_EQ(value, static_cast<quint32>(crc32(0, reinterpret_cast<const Bytef*>("3456"), 4)));

    // A file over several buffer lengths gives zlib's value.
    QByteArray big(3 * 1048577 + 17, Qt::Uninitialized);
    for (qsizetype i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>((i * 131) ^ (i >> 7));
    writeFile(dir.filePath("big"), big);
    ASSERT_TRUE(crc.GetCRC32(dir.filePath("big"), value));
    EXPECT_EQ(value,
              static_cast<quint32>(
                  crc32_z(0, reinterpret_cast<const Bytef*>(big.constData()), static_cast<size_t>(big.size()))));

    writeFile(dir.filePath("empty"), "");
    // An empty file fails, sets the value to 0 and reports "filesize 0".
    EXPECT_FALSE(crc.GetCRC32(dir.filePath("empty"), value));
    EXPECT_EQ(value, 0u);
    EXPECT_EQ(crc.lastError(), "filesize 0");
    // 5 + 4 = 9 equals the 9-byte size, so no bytes would remain.
    EXPECT_FALSE(crc.GetCRC32_pos2pos(check, 5, 4, value));  // start + end >= size
    EXPECT_EQ(value, 0u);
    EXPECT_FALSE(crc.GetCRC32(dir.filePath("missing"), value));
}

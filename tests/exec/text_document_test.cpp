/*
 * Round-trips text files through load and save, keeping the byte order mark and line-end form of
 * what was read, and covers error reporting, the wrapping search and the memory report's number
 * format.
 */
#include "exec/text_document.h"

#include "shell/memory_info.h"
#include "support/test_environment.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(TextDocument, KeepsByteOrderMarkAndLineEndsOfTheFileItRead)
{
    QTemporaryDir dir;
    struct Case {
        QByteArray bytes;
        bool bom;
        bool crlf;
    } cases[] = {
        {"\xEF\xBB\xBF"
         "eins\r\nzwei ä\r\n",
         true, true},
        {"eins\nzwei ä\n", false, false},
        {"", false, true},  // a new or empty file gets the program's own form
    };
    for (const Case& c : cases) {
        const QString path = dir.filePath("f.txt");
        writeFile(path, c.bytes);
        const auto document = loadTextDocument(path);
        ASSERT_TRUE(document);
        EXPECT_EQ(document->byteOrderMark, c.bom);
        EXPECT_EQ(document->crlf, c.crlf);
        // In memory, lines end in a bare newline; the CRLF form survives only in the crlf flag.
        EXPECT_FALSE(document->text.contains('\r'));
        ASSERT_TRUE(saveTextDocument(path, *document));
        EXPECT_EQ(readFile(path), c.bytes);
    }
    // A document built in code is saved with a byte order mark and CRLF, and no line end is added
    // after the last line.
    TextDocument fresh;
    fresh.text = "a\nb";
    ASSERT_TRUE(saveTextDocument(dir.filePath("new.txt"), fresh));
    EXPECT_EQ(readFile(dir.filePath("new.txt")),
              "\xEF\xBB\xBF"
              "a\r\nb");
}

TEST(TextDocument, FailuresAreReported)
{
    QString error;
    EXPECT_FALSE(loadTextDocument("/nonexistent/x.txt", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(saveTextDocument("/proc/x.txt", TextDocument{}, &error));
}

TEST(TextDocument, SearchContinuesFromTheStart)
{
    const QString text = "Alpha beta ALPHA";
    EXPECT_EQ(findInText(text, "alpha", 0, Qt::CaseInsensitive), 0);
    EXPECT_EQ(findInText(text, "alpha", 1, Qt::CaseInsensitive), 11);
    // Nothing matches from 12 on, so the search wraps to the start and finds position 0.
    EXPECT_EQ(findInText(text, "alpha", 12, Qt::CaseInsensitive), 0);
    // Case-sensitive, the lowercase needle appears nowhere, so even the wrap finds nothing.
    EXPECT_EQ(findInText(text, "alpha", 1, Qt::CaseSensitive), -1);
    EXPECT_EQ(findInText(text, "", 0, Qt::CaseInsensitive), -1);
}

TEST(MemoryInfo, NumbersAreGroupedAndAligned)
{
    // Thousands are grouped with dots and right-aligned to 19 characters, the width of 15 digits
    // with four dots.
    EXPECT_EQ(formatMemoryNumber(1234567), "          1.234.567");
    EXPECT_EQ(formatMemoryNumber(999), "                999");
    EXPECT_EQ(formatMemoryNumber(123456789012345), "123.456.789.012.345");
    const QStringList lines = memoryInfoLines();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.first().startsWith("ArenaSize:"));
}

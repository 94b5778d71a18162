/*
 * Table tests for the command-line helpers: quoting one argument, splitting a line into arguments,
 * and filling a command template with file names.
 */
#include "exec/command_line.h"

#include <gtest/gtest.h>

TEST(CommandLine, QuoteIfNeeded)
{
    const struct {
        QString text;
        QString expected;
    } cases[] = {
        {"", ""},
        {"/music/a b.mp3", "\"/music/a b.mp3\""},
        {"plain", "\"plain\""},
        {"\"/music/a b.mp3\"", "\"/music/a b.mp3\""},
        {"\"open at the start", "\"open at the start"},
        {"open at the end\"", "open at the end\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QuoteIfNeeded(c.text), c.expected) << c.text.toStdString();
}

TEST(CommandLine, SplitCommandLine)
{
    const struct {
        QString line;
        QStringList expected;
    } cases[] = {
        {"", {}},
        {" \t ", {}},
        {"  ffmpeg\t-i  in.wav \r\n", {"ffmpeg", "-i", "in.wav"}},
        {"\"/opt/my tools/ffmpeg\" -y \"out file.wav\"", {"/opt/my tools/ffmpeg", "-y", "out file.wav"}},
        {"\"\"", {""}},
        {"a \"\" b", {"a", "", "b"}},
        {"\"\"\"\"", {""}},
        {"x\"y z\"w", {"xy zw"}},
        {"-vf \"scale=800:600\"", {"-vf", "scale=800:600"}},
        {"a \"unclosed b  c", {"a", "unclosed b  c"}},
        {"C:\\path\\\"x\"", {"C:\\path\\x"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitCommandLine(c.line), c.expected) << c.line.toStdString();
}

TEST(CommandLine, ExpandCommandTemplateSubstitutesInsideArgumentsOnce)
{
    const QList<QPair<QString, QString>> files = {{"%i", "/in/a\" -y \"b %o.wav"}, {"%o", "/out/%i x.wav"}};
    const struct {
        QString templ;
        QStringList expected;
    } cases[] = {
        {"ffmpeg -i \"%i\" -f wav -y \"%o\"",
         {"ffmpeg", "-i", "/in/a\" -y \"b %o.wav", "-f", "wav", "-y", "/out/%i x.wav"}},
        {"enc -I %I --out=%O", {"enc", "-I", "/in/a\" -y \"b %o.wav", "--out=/out/%i x.wav"}},
        {"cat %i%o", {"cat", "/in/a\" -y \"b %o.wav/out/%i x.wav"}},
        {"tool 100% %x", {"tool", "100%", "%x"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExpandCommandTemplate(c.templ, files), c.expected) << c.templ.toStdString();
}

TEST(CommandLine, ExpandCommandTemplateKeepsAnEmptyNameAsOneArgument)
{
    EXPECT_EQ(ExpandCommandTemplate("dec \"%i\" -", {{"%i", ""}}), QStringList({"dec", "", "-"}));
}

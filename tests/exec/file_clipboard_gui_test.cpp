/*
 * Checks that FileToClipboard puts one path on the clipboard three ways: as a URL list, as a GNOME
 * copied-files entry with the copy verb and a percent-encoded URL, and as plain text.
 */
#include "exec/gui/file_clipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QUrl>
#include <gtest/gtest.h>

TEST(FileClipboard, OneFileInTheFormsFileManagersRead)
{
    FileToClipboard("/music/a b#ä.mp3");
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->urls().size(), 1);
    EXPECT_EQ(data->urls().first().toLocalFile(), "/music/a b#ä.mp3");
    EXPECT_EQ(data->data("x-special/gnome-copied-files"), "copy\nfile:///music/a%20b%23%C3%A4.mp3");
    EXPECT_EQ(data->text(), "/music/a b#ä.mp3");
}

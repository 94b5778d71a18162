#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <gtest/gtest.h>

#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// Builds test trees with raw byte names (names that are not UTF-8 included) below a root folder.
// Removes what it made that is not a folder, as QTemporaryDir cannot remove names that are not UTF-8.
class TTestTree {
public:
    explicit TTestTree(const QString& root) : root_(root.toUtf8()) {}
    ~TTestTree()
    {
        for (const QByteArray& made : made_)
            ::unlink(made.constData());
    }
    TTestTree(const TTestTree&) = delete;
    TTestTree& operator=(const TTestTree&) = delete;

    QString path(const QByteArray& relative) const { return QString::fromUtf8(root_ + '/' + relative); }
    QByteArray bytes(const QByteArray& relative) const { return root_ + '/' + relative; }

    // Creates the folders of a relative path, then the file (when the path does not end with '/').
    void add(const QByteArray& relative)
    {
        for (qsizetype slash = relative.indexOf('/'); slash >= 0; slash = relative.indexOf('/', slash + 1))
            ::mkdir(bytes(relative.left(slash)).constData(), 0755);
        if (!relative.endsWith('/')) {
            const int fd = ::open(bytes(relative).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
            ASSERT_GE(fd, 0) << relative.toStdString();
            ::close(fd);
            made_ << bytes(relative);
        }
    }
    void addFifo(const QByteArray& relative)
    {
        ASSERT_EQ(::mkfifo(bytes(relative).constData(), 0644), 0);
        made_ << bytes(relative);
    }
    void addSymlink(const QByteArray& target, const QByteArray& relative)
    {
        ASSERT_EQ(::symlink(target.constData(), bytes(relative).constData()), 0);
        made_ << bytes(relative);
    }
    void addSocket(const QByteArray& relative)
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray where = bytes(relative);
        ASSERT_LT(static_cast<std::size_t>(where.size()), sizeof address.sun_path);
        std::memcpy(address.sun_path, where.constData(), static_cast<std::size_t>(where.size()));
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ::close(fd);
        made_ << where;
    }

private:
    QByteArray root_;
    QList<QByteArray> made_;
};

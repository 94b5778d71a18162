#pragma once

// ID3v2 tags built byte by byte for the tests, and the frames of a written tag taken apart again.

#include "media/advanced_tag_records.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QtEndian>

#include <cstddef>
#include <ostream>
#include <sys/stat.h>

inline void PrintTo(const RAdvancedTags& t, std::ostream* os)
{
    *os << "{Track=" << t.Track.toStdString() << " Title=" << t.Title.toStdString()
        << " Artist=" << t.Artist.toStdString() << " Album=" << t.Album.toStdString()
        << " Year=" << t.Year.toStdString() << " genre=" << t.genre.toStdString()
        << " comment=" << t.comment.toStdString() << " composer=" << t.composer.toStdString()
        << " url=" << t.url.toStdString() << " copyright=" << t.copyright.toStdString()
        << " groups=" << t.v_groups.toStdString() << " rating=" << t.v_rating << " synchpos=" << t.v_synchpos << "}";
}

// The file's inode number (0 when it cannot be read): an unchanged one shows a rewrite in place.
inline ino_t inodeOf(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

inline QByteArray bigEndian32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

inline QByteArray syncsafe32(quint32 value)
{
    const char bytes[] = {char((value >> 21) & 0x7F), char((value >> 14) & 0x7F), char((value >> 7) & 0x7F),
                          char(value & 0x7F)};
    return QByteArray(bytes, 4);
}

inline const QByteArray noFlags("\0\0", 2);

// A frame of version 2.3 (plain size), 2.4 (syncsafe size) or 2.2 (three-letter id, 24-bit size).
inline QByteArray frame23(const QByteArray& id, const QByteArray& body, const QByteArray& flags = noFlags)
{
    return id + bigEndian32(quint32(body.size())) + flags + body;
}
inline QByteArray frame24(const QByteArray& id, const QByteArray& body, const QByteArray& flags = noFlags)
{
    return id + syncsafe32(quint32(body.size())) + flags + body;
}
inline QByteArray frame22(const QByteArray& id, const QByteArray& body)
{
    return id + bigEndian32(quint32(body.size())).mid(1) + body;
}

// A tag of the given version around the frames (or any body), with padding zero bytes.
inline QByteArray id3Tag(int version, const QByteArray& frames, int padding = 0, quint8 flags = 0)
{
    const QByteArray body = frames + QByteArray(padding, '\0');
    const char versionAndFlags[] = {char(version), 0, char(flags)};
    return "ID3" + QByteArray(versionAndFlags, 3) + syncsafe32(quint32(body.size())) + body;
}

// Stands in for the audio: a thousand bytes that no reader takes for a tag.
inline QByteArray fakeAudio()
{
    QByteArray audio;
    for (int i = 0; i < 250; ++i)
        audio += QByteArray("\xFF\xFB\x90", 3) + char(i);
    return audio;
}

// Every byte FF followed by 00 or by a byte with its top three bits set gets a 00 put after it.
inline QByteArray unsynchronised(const QByteArray& bytes)
{
    QByteArray out;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        out += bytes[i];
        const bool next = i + 1 < bytes.size();
        if (quint8(bytes[i]) == 0xFF && (!next || bytes[i + 1] == 0 || (quint8(bytes[i + 1]) & 0xE0) == 0xE0))
            out += '\0';
    }
    return out;
}

struct Id3Frame {
    QByteArray id;
    QByteArray flags;
    QByteArray body;
};

// The frames of a version 2.3 tag at the start of the bytes, up to the padding.
inline QList<Id3Frame> framesOf23(const QByteArray& file)
{
    QList<Id3Frame> frames;
    const qsizetype end =
        10 + ((file[6] & 0x7F) << 21 | (file[7] & 0x7F) << 14 | (file[8] & 0x7F) << 7 | (file[9] & 0x7F));
    for (qsizetype at = 10; at + 10 <= end && file[at] != 0;) {
        const quint32 size = qFromBigEndian<quint32>(file.constData() + at + 4);
        frames.append({file.mid(at, 4), file.mid(at + 8, 2), file.mid(at + 10, size)});
        at += 10 + size;
    }
    return frames;
}

// The bytes of a literal, zero bytes inside included.
template <std::size_t N>
QByteArray raw(const char (&literal)[N])
{
    return QByteArray(literal, N - 1);
}

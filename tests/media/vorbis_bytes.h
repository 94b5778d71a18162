#pragma once

// Hand-built FLAC and Ogg files: metadata blocks, Vorbis comment lists, pictures and Ogg pages.

#include "id3v2_test_tags.h"
#include "wav_bytes.h"

#include <QByteArray>
#include <QList>
#include <QtEndian>

// A comment list: vendor, count (the number of entries unless given), entries.
inline QByteArray vorbisComments(const QList<QByteArray>& entries, const QByteArray& vendor = "vendor", int count = -1)
{
    QByteArray body = le32(quint32(vendor.size())) + vendor + le32(quint32(count < 0 ? entries.size() : count));
    for (const QByteArray& entry : entries)
        body += le32(quint32(entry.size())) + entry;
    return body;
}

inline QByteArray flacBlock(int type, const QByteArray& body, bool last = false)
{
    QByteArray header = bigEndian32(quint32(body.size()));
    header[0] = char((last ? 0x80 : 0) | type);
    return header + body;
}

inline QByteArray flacStreamInfo()
{
    return flacBlock(0, QByteArray::fromHex("10001000000e0000270f0ac442f000020100") + QByteArray(16, '\x5a'));
}

inline QByteArray flacPictureBody(quint32 type, const QByteArray& mime, const QByteArray& data,
                                  const QByteArray& description = "", quint32 width = 1, quint32 height = 2,
                                  quint32 depth = 24)
{
    return bigEndian32(type) + bigEndian32(quint32(mime.size())) + mime + bigEndian32(quint32(description.size()))
        + description + bigEndian32(width) + bigEndian32(height) + bigEndian32(depth) + bigEndian32(0)
        + bigEndian32(quint32(data.size())) + data;
}

// Stands in for the audio frames: a frame sync, then bytes that no block walk takes for a header.
inline QByteArray flacFrames()
{
    QByteArray frames;
    for (int i = 0; i < 300; ++i)
        frames += QByteArray("\xFF\xF8\x69", 3) + char(i);
    return frames;
}

// Ogg pages of one stream carrying the packets, each page at most `pageBody` bytes of packet data.
inline QByteArray oggStream(const QList<QByteArray>& packets, quint32 serial = 7, int pageBody = 4000)
{
    QByteArray lacingAll;
    QByteArray dataAll;
    for (const QByteArray& packet : packets) {
        qsizetype left = packet.size();
        while (left >= 255) {
            lacingAll += char(255);
            left -= 255;
        }
        lacingAll += char(left);
        dataAll += packet;
    }
    QByteArray out;
    quint32 sequence = 0;
    qsizetype lace = 0, at = 0;
    while (lace < lacingAll.size()) {
        QByteArray lacing;
        qsizetype body = 0;
        while (lace < lacingAll.size() && lacing.size() < 255 && body < pageBody) {
            lacing += lacingAll.at(lace);
            body += quint8(lacingAll.at(lace));
            ++lace;
        }
        QByteArray header =
            "OggS" + QByteArray(1, '\0') + QByteArray(1, char(sequence == 0 ? 2 : 0)) + QByteArray(8, '\0');
        QByteArray numbers(12, '\0');
        qToLittleEndian(serial, numbers.data());
        qToLittleEndian(sequence++, numbers.data() + 4);
        out += header + numbers + char(lacing.size()) + lacing + dataAll.mid(at, body);
        at += body;
    }
    return out;
}

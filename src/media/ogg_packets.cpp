/*
 * Rebuilds the first packets of an Ogg file's first logical stream by walking its pages from
 * offset 0. Each page's lacing table gives segment lengths that sum to the body length, and pages
 * with another serial are stepped over. Segments are appended to the current packet until one
 * shorter than 255 bytes closes it, and a packet in progress carries over from page to page.
 */
#include "media/ogg_packets.h"

#include "media/device_reads.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {
constexpr qint64 pageHeaderSize = 27;
constexpr qint64 serialOffset = 14;
constexpr qint64 segmentCountOffset = 26;
}  // namespace

std::optional<ROggPackets> ReadOggPackets(QIODevice& file, int count, qint64 largest)
{
    const qint64 size = file.size();
    ROggPackets result;
    QByteArray packet;
    std::optional<quint32> serial;
    QByteArray body;
    // position always points at the next page header. It is advanced before the serial check, so a
    // skipped page is passed over as well.
    for (qint64 position = 0; result.packets.size() < count;) {
        char header[pageHeaderSize];
        if (!ReadExactlyAt(file, position, header, pageHeaderSize) || std::memcmp(header, "OggS", 4) != 0) {
            if (position == 0)
                return std::nullopt;
            result.cut = true;  // the file ends (or turns into something else) inside the headers
            break;
        }
        const int segments = static_cast<quint8>(header[segmentCountOffset]);
        char lacing[255];
        if (!ReadExactlyAt(file, position + pageHeaderSize, lacing, segments)) {
            result.cut = true;
            break;
        }
        qint64 bodyLength = 0;
        for (int i = 0; i < segments; ++i)
            bodyLength += static_cast<quint8>(lacing[i]);
        const qint64 bodyStart = position + pageHeaderSize + segments;
        position = bodyStart + bodyLength;
        const quint32 pageSerial = qFromLittleEndian<quint32>(header + serialOffset);
        // The first page read fixes the stream that is followed.
        if (!serial)
            serial = pageSerial;
        if (pageSerial != *serial)
            continue;
        body.resize(bodyLength);
        if (bodyLength > size - bodyStart || !ReadExactlyAt(file, bodyStart, body.data(), bodyLength)) {
            result.cut = true;
            break;
        }
        qint64 at = 0;
        for (int i = 0; i < segments && result.packets.size() < count; ++i) {
            const int segment = static_cast<quint8>(lacing[i]);
            // Bytes beyond largest are dropped, but at still moves by the whole segment. With
            // largest 300 and lacing 255, 255, 10, the packet gets 255, then 45, then 0 bytes, and
            // it closes at 300 bytes with cut set.
            const qint64 room = std::max<qint64>(0, largest - packet.size());
            if (segment > room)
                result.cut = true;
            packet.append(body.constData() + at, std::min<qint64>(segment, room));
            at += segment;
            if (segment < 255) {
                result.packets.append(packet);
                packet.clear();
            }
        }
    }
    if (result.cut && !packet.isEmpty() && result.packets.size() < count)
        result.packets.append(packet);  // as far as the file holds it
    return result;
}

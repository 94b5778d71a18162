#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QList>

#include <optional>

// The packets at the start of an Ogg file's first logical stream, put together from its pages (a
// packet may span pages; pages of other streams are skipped).
struct ROggPackets {
    QList<QByteArray> packets;
    bool cut = false;  // a packet was longer than asked for, or the file ended inside one
};

// The first `count` packets, each at most `largest` bytes (longer ones are cut; a packet the file
// ends inside comes as far as it is there). nullopt when the
// file does not begin with an Ogg page or on a read error.
std::optional<ROggPackets> ReadOggPackets(QIODevice& file, int count, qint64 largest);

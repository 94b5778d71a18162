#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QList>

#include <optional>

// The metadata blocks at the start of a FLAC stream ("fLaC", then blocks of a 4-byte header: last
// flag and type in the first byte, 24-bit big-endian body length) and the PICTURE block's body.

constexpr qint64 flacBlockHeaderSize = 4;
constexpr qint64 flacBlockLargest = 0xFFFFFF;  // what a 24-bit length can say
enum RFlacBlockType : int {
    flacStreamInfo = 0,
    flacPadding = 1,
    flacVorbisComment = 4,
    flacPicture = 6,
    flacInvalid = 127
};

struct RFlacBlock {
    int type = 0;
    bool last = false;
    qint64 offset = 0;  // of the header
    qint64 length = 0;  // of the body
    qint64 body() const { return offset + flacBlockHeaderSize; }
};

struct RFlacBlocks {
    QList<RFlacBlock> blocks;    // each wholly inside the file
    qint64 audioStart = 4;       // where the walk ended: after the last block, or where it stopped
    bool endedWithLast = false;  // the walk met a block flagged last (a well-formed stream)
    bool damaged = false;        // a block reaches past the end of the file
};

// Walks the block headers from offset 4 (the caller has checked the marker) without reading their
// bodies. Stops after the block flagged last, at type 127, at a frame sync where a header should
// be, and at a block reaching past the end of the file. nullopt on a read error.
std::optional<RFlacBlocks> WalkFlacBlocks(QIODevice& file);

// The header of a block; the caller keeps the length within flacBlockLargest.
QByteArray FlacBlockHeader(int type, bool last, qint64 length);

struct RFlacPicture {
    quint32 type = 0;
    QByteArray mime;
    QByteArray description;
    quint32 width = 0, height = 0, depth = 0, colours = 0;
    QByteArray data;
    bool operator==(const RFlacPicture&) const = default;
};

// The body of a PICTURE block, every length checked against it (all numbers 32-bit big-endian);
// nullopt when one does not fit.
std::optional<RFlacPicture> ParseFlacPicture(QByteArrayView body);
QByteArray BuildFlacPicture(const RFlacPicture& picture);

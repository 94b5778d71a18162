#pragma once

#include <QIODevice>

// The chunks of RIFF files (WAV): a 4-character id, a 32-bit little-endian length, the payload,
// and a pad byte after a payload of odd length.

constexpr qint64 riffChunkHeaderSize = 8;

// True when the four bytes are printable ASCII, as every chunk id is.
bool PrintableChunkId(const char* id);

// The offset of the chunk after the one at `chunk` (offsets from `base` in the stream). A chunk of
// odd size is followed by a pad byte in standard files; some writers leave it out. The padded offset
// counts when a chunk id stands there, else the unpadded one.
qint64 NextRiffChunk(QIODevice& stream, qint64 base, qint64 chunk, qint64 size);

#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

// The framing of ID3v2 tags (versions 2.2, 2.3 and 2.4): the tag header, frame ids, the frame flags
// and unsynchronisation.

constexpr quint8 id3HeaderUnsynchronised = 0x80;
constexpr quint8 id3HeaderExtended = 0x40;  // 2.3/2.4; in 2.2 this bit means a compressed tag
constexpr quint8 id3HeaderFooter = 0x10;    // 2.4

struct RId3v2Header {
    quint8 version = 0;  // major version: 2, 3 or 4
    quint8 revision = 0;
    quint8 flags = 0;
    qint64 bodyLength = 0;  // the syncsafe size: everything after the header, a 2.4 footer excluded

    bool hasFooter() const { return version == 4 && (flags & id3HeaderFooter); }
    // The bytes the tag takes at the start of the file.
    qint64 tagLength() const { return 10 + bodyLength + (hasFooter() ? 10 : 0); }
};

// The header in the first 10 bytes of a file; nothing when they do not begin with "ID3".
std::optional<RId3v2Header> ParseId3v2Header(QByteArrayView head);

// A frame id after trimming: letters and digits only (a damaged frame or the audio gives others).
bool IsFrameId(QByteArrayView trimmedId);
// The id of a frame header's id bytes, trimmed of blanks and zero bytes; empty for padding.
QByteArray TrimmedFrameId(QByteArrayView idBytes);

// Version 2.3 frame flags (status byte, format byte).
constexpr quint8 v23Compressed = 0x80;
constexpr quint8 v23Encrypted = 0x40;
constexpr quint8 v23Grouped = 0x20;
// Version 2.4 format byte.
constexpr quint8 v24Grouped = 0x40;
constexpr quint8 v24Compressed = 0x08;
constexpr quint8 v24Encrypted = 0x04;
constexpr quint8 v24Unsynchronised = 0x02;
constexpr quint8 v24DataLength = 0x01;

// The two flag bytes of a 2.4 frame in their 2.3 form: preservation, read-only and grouping bits
// moved; compression, unsynchronisation and the data-length indicator dropped, since the body is
// kept without them. (Encrypted 2.4 frames are not carried over at all.)
QByteArray FrameFlagsV24ToV23(quint8 status, quint8 format);

// The zlib stream of a compressed frame inflated, when it is complete and inflates to at most
// `limit` bytes; nothing otherwise.
std::optional<QByteArray> InflateFrameData(QByteArrayView compressed, qint64 limit);

// Undoes unsynchronisation (every FF 00 back to FF) in place; returns the new length.
qint64 UndoUnsynchronisation(char* data, qint64 length);

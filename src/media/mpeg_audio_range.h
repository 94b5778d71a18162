#pragma once

#include <QIODevice>

// Where the MPEG frames of a file lie: behind the ID3v2 tags at its start (several may follow one
// another) or the header of a RIFF-wrapped MP3, and in front of the tags at its end (ID3v1, APEv2,
// an appended ID3v2 tag with footer, in any order). A frame scan stays inside, so that no byte of a
// tag is taken for audio.
struct RMpegAudioRange {
    qint64 begin = 0;
    qint64 end = 0;  // exclusive; begin >= end: no room for audio
};

RMpegAudioRange MpegAudioRange(QIODevice& file);

// The length of the ID3v2 tag whose header is in the ten bytes, footer included; 0 when they hold
// no tag header.
qint64 Id3v2TagLengthOf(const char* header);

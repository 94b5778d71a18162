#pragma once

#include "media/header_info.h"
#include "media/tag_types.h"

#include <QString>

#include <cstdint>

// Which handler of the advanced tag serves a format (TAdvancedTag holds one of each).
enum class RTagHandlerKind : std::uint8_t { None, ID3, Vorbis, WAV, MIDI, WMA };

// What the program does with the files of one format. Every reader and writer of headers and tags
// asks this table; no other code compares extensions to choose one.
struct RMediaFormat {
    QString extensions;          // the list of the extension test: ".MP3,.MP3(D),"
    RHeaderInfFormat header;     // the stream header reader that runs; HIF_UNKNOWN: none
    bool headerDecoded;          // that reader decodes the stream; false: it names the format only
    bool id3v1;                  // an ID3v1 tag at the end is read and written
    RTagHandlerKind tagHandler;  // the handler of the advanced tag; None: no advanced tag
    RTagtyp tagtyp;              // the kind of tag that handler reports
    bool tagWrite;               // the advanced tag is written and removed
    bool tagCovers;              // it holds pictures
    bool tagRating;              // it holds the rating and the groups
};

// The row of the file's extension; nullptr for an extension the table does not know.
const RMediaFormat* MediaFormatOf(const QString& filename);

// True when the file's row names this header reader and the reader decodes its stream.
bool DecodesHeader(const QString& filename, RHeaderInfFormat reader);

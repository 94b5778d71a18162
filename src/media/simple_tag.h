#pragma once

#include "media/tag_types.h"

#include <QString>

// The fields of an ID3v1 tag. The track is text (decimal digits as read; empty for an ID3v1.0 tag).
struct RSimpleTags {
    QString Track;
    QString Title;
    QString Artist;
    QString Album;
    QString Year;
    QString genre;
    QString comment;

    bool operator==(const RSimpleTags&) const = default;
};

// What every simple tag reports about the tag it last read or wrote.
class TSimpleBaseTag {
public:
    const QString& error() const { return fError; }
    RTagtyp tagTyp() const { return ftagtyp; }
    quint8 tagVers() const { return ftagvers; }
    qint32 tagSize() const { return ftagsize; }
    bool tagPresent() const { return ftagpresent; }

protected:
    QString fError;  // why the last operation returned false
    RTagtyp ftagtyp = tt_unsupported;
    quint8 ftagvers = 0;
    qint32 ftagsize = 0;
    bool ftagpresent = false;
};

// The 128-byte ID3v1 tag at the end of MPEG, AAC and AIFF files, texts in the ANSI code page. Byte
// 126 is the track only when byte 125 is zero (ID3v1.1); otherwise the comment has all 30 bytes
// and there is no track (ID3v1.0). A tag without track is written in the 1.0 form. No operation
// raises: each returns false and leaves the reason in error(). One object per thread; reuse it for
// every file.
class TSimpleTag : public TSimpleBaseTag {
public:
    // Clears the fields, type, version, size, presence and error.
    void cleanup();

    // Both true for the formats that carry an ID3v1 tag (MP3, MP2, AIFF, AAC, M4A), else both false.
    void tagsupport(const QString& filename, bool& supportread, bool& supportwrite);
    // True when the file is longer than 200 bytes and its last 128 bytes begin with "TAG".
    bool taginfile(const QString& filename);

    // Reads the tag. True with empty fields when the file has no tag, and true with nothing read for
    // an extension without ID3v1 support.
    bool loadfromfile(const QString& filename);
    // Writes the fields over the file's tag, or appends a tag when the file has none. Nothing but the
    // tag's 128 bytes is ever written; a failed append is cut off again.
    bool savetofile(const QString& filename);
    // Writes an empty tag (no text, track 0, no genre) over the file's tag, or appends one.
    bool kill(const QString& filename);

    const QString& Track() const { return fTags.Track; }
    const QString& Title() const { return fTags.Title; }
    const QString& Artist() const { return fTags.Artist; }
    const QString& Album() const { return fTags.Album; }
    const QString& Year() const { return fTags.Year; }
    const QString& genre() const { return fTags.genre; }
    const QString& comment() const { return fTags.comment; }
    void setTrack(const QString& value) { fTags.Track = value; }
    void setTitle(const QString& value) { fTags.Title = value; }
    void setArtist(const QString& value) { fTags.Artist = value; }
    void setAlbum(const QString& value) { fTags.Album = value; }
    void setYear(const QString& value) { fTags.Year = value; }
    void setgenre(const QString& value) { fTags.genre = value; }
    void setcomment(const QString& value) { fTags.comment = value; }
    const RSimpleTags& supportedtags() const { return fTags; }
    void setsupportedtags(const RSimpleTags& tags) { fTags = tags; }

private:
    bool supported(const QString& filename) const;
    // Before a write: the file exists (its read-only mark is taken off) and carries an ID3v1 tag.
    bool mayWrite(const QString& filename);

    RSimpleTags fTags;
};

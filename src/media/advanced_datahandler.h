#pragma once

#include "media/advanced_tag_records.h"
#include "media/cover_image.h"

#include <QByteArrayView>
#include <QFile>
#include <QString>

#include <memory>
#include <optional>

// The state every advanced tag format reads into and writes from: the fields, the frames kept
// without a field, the pictures, the last error, and the copy buffer with the file operations that
// make a rewrite safe. One per TAdvancedTag, shared by its format objects; one thread at a time.
class TAdvancedDatahandler {
public:
    // Size of the copy buffer: the largest chunk copied at once, and the room a tag is built in.
    static constexpr qint64 bufRWSize = 5242881;

    QString fError;  // why the last operation failed (or a note on what a read left out)
    RTagtyp ftagtyp = tt_unsupported;
    quint8 ftagvers = 0;
    qint32 ftagsize = 0;
    bool ftagpresent = false;
    RAdvancedTags fTags;
    RAdvancedRawTags fMoreTags;
    RCovers fCovers;
    // The fields as the last read left them, and the frames they were read from: a write puts a
    // field's frames back as they were while the field keeps that value (several frames of one
    // kind, their languages, descriptions and play counters stay), and writes a new frame only for
    // a field that was changed.
    RAdvancedTags fTagsRead;
    RAdvancedRawTags fFieldFrames;
    // Why the last read did not take in the whole tag; empty when it did. Such a tag is never written
    // back: what was not read would be lost.
    QString fIncomplete;

    // What every format reader does first: clears the error, the incomplete mark, the kept frames and
    // the field sources, sets the type and zeroes version, size and presence.
    void beginRead(RTagtyp tagtyp_);

    // Clears error, type, version, size, presence, fields (with what they were read from), pictures,
    // the incomplete mark, the kept frames unless keepmoretags, and zeroes what the last operation
    // used of the buffer.
    void cleanup(bool keepmoretags);

    // The copy buffer of bufRWSize bytes, allocated on first use and kept for the handler's lifetime.
    char* bufRW();
    // Records that [0, length) of the buffer holds data, so cleanup zeroes it.
    void markBufRWUsed(qint64 length);

    // A name for the temporary file that replaces `filenamesource`: its path with the extension
    // replaced by "." + local date and time "yyyyMMddhhmmsszzz" + ".tmp", beside the file (beside the
    // file a symbolic link points to, so the rename keeps the link).
    QString FIO_createtmpfilename(const QString& filenamesource) const;
    // Creates the temporary file exclusively: an existing file is an error, never appended to.
    // Raises std::runtime_error.
    std::unique_ptr<QFile> FIO_createtmpfilestream(const QString& filenametmp) const;
    // Copies lenR bytes (lenR = 0: everything from offsetR to the end) of FileR from offsetR to the
    // current position of FileW (written through its descriptor, as the unbuffered temporary file
    // is, so that a failed write is reported with its reason), in chunks of at most bufRWSize bytes. Progress: (0, 0,
    // inf) first, then (bytes to copy, bytes done, inf) before each chunk. False when the range is not inside FileR;
    // read and write errors raise std::runtime_error.
    bool FIO_copyfiledata(QFile& FileR, QFile& FileW, const QString& inf, const PcbTagUserProcess& userprocesspointer,
                          qint64 offsetR, qint64 lenR);
    // Replaces filenamedest by filenamesource: synced, with the destination's mode, renamed over it
    // in one step (the destination is never deleted first). Raises std::runtime_error with the texts
    // "Fehler beim Copy/Move", "Datei existiert nicht" or dest + " Fehler beim entfernen/überschreiben
    // der Datei <source> !".
    bool FIO_movefile(const QString& filenamesource, const QString& filenamedest);
    // Overwrites [offset, offset + bytes) of the file `original` was opened on, in place: one
    // positioned write of everything, then the data synced to disk. Never truncates, creates or
    // extends the file. False, with nothing written, when the file cannot be opened for writing or
    // is no longer the file `original` read (other inode or size); a failed write or sync raises
    // std::runtime_error.
    bool FIO_writeinplace(QFile& original, qint64 offset, QByteArrayView bytes) const;

    void ClearCovers();
    // The picture at iCoverIndex decoded (see DecodeCoverPicture); nothing for an index outside the
    // list, an empty picture or one no decoder reads. The caller owns the result.
    std::optional<RCoverImage> GetNewCoverInstance(int iCoverIndex) const;
    // Appends the whole file as a picture of CoverType; the MIME type comes from the extension (.bmp,
    // .jpg/.jpeg, .png; empty for anything else). False, with nothing added, when it cannot be read
    // or is empty.
    bool SetCoverFromFile(const QString& CoverFile, quint8 CoverType);

private:
    std::unique_ptr<char[]> fbufRW;
    qint64 fbufRWUsed = 0;
};

// Opens a file for reading its tag; raises std::runtime_error.
std::unique_ptr<QFile> OpenTagSource(const QString& filename);
// Opens a file whose tag is read or rewritten; raises std::runtime_error, for a file of 512 bytes or
// less with the text filename + " < 512".
std::unique_ptr<QFile> OpenTaggedFile(const QString& filename);

// The new version of a file whose tag is rewritten (under the handler's temporary name, unlike
// storage/replacement_file.h): created exclusively beside it, removed again when it is not
// committed. A failed write leaves nothing behind.
class TTagReplacement {
public:
    TTagReplacement(TAdvancedDatahandler& handler, const QString& filename);
    ~TTagReplacement();
    TTagReplacement(const TTagReplacement&) = delete;
    TTagReplacement& operator=(const TTagReplacement&) = delete;

    QFile& file() { return *fstream; }
    // Appends the bytes; raises std::runtime_error.
    void write(QByteArrayView bytes);
    // Copies the original from offset to its end behind what was written (progress as inf), closes
    // both and renames the new version over the file ("movefile" reported first); raises
    // std::runtime_error.
    void finish(QFile& original, qint64 offset, const QString& inf, const PcbTagUserProcess& userprocesspointer);

private:
    TAdvancedDatahandler& fhandler;
    QString ffilename;
    QString fname;
    std::unique_ptr<QFile> fstream;
    bool fcommitted = false;
};

/*
 * Reads and writes the 128-byte ID3v1 tag at the end of a file, recognised only by "TAG" at the
 * start of the last 128 bytes. Each operation clears the error first. Writes pass through
 * mayWrite, which checks that the file exists, lifts its read-only mark and checks the format
 * table. textFields and the offset constants serve both directions, so loadfromfile and savetofile
 * agree on where each field lies.
 */
#include "media/simple_tag.h"

#include "media/code_pages.h"
#include "media/device_reads.h"
#include "media/id3v1_genres.h"
#include "media/media_formats.h"
#include "media/remove_read_only.h"
#include "media/tag_buffers.h"
#include "media/tag_text.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cstring>

namespace {
constexpr qint64 tagLength = 128;
// Files of up to 200 bytes are refused, as tooSmall's message says; this also keeps readTail from
// reading before the start of the file.
constexpr qint64 smallestTaggableFile = 201;

// Where each text field lies in the tag, and how long it may be.
struct TextField {
    // A pointer to member, so a single loop reads or writes every text field.
    QString RSimpleTags::*field;
    qint64 offset;
    qint64 length;
};
constexpr std::array<TextField, 4> textFields = {{
    {&RSimpleTags::Title, 3, 30},
    {&RSimpleTags::Artist, 33, 30},
    {&RSimpleTags::Album, 63, 30},
    {&RSimpleTags::Year, 93, 4},
}};
// The comment takes 30 bytes (ID3v1.0), or 28 when a zero byte and the track follow (ID3v1.1).
constexpr qint64 commentOffset = 97;
constexpr qint64 commentLength = 30;
constexpr qint64 trackMarkOffset = 125;
constexpr qint64 trackOffset = 126;
constexpr qint64 genreOffset = 127;

QString notFound(const QString& filename)
{
    return filename + QLatin1Char(' ') + QCoreApplication::translate("SimpleTag", "Datei nicht gefunden");
}
QString tooSmall(const QString& filename) { return filename + QStringLiteral(" <= 200 Bytes!"); }

// A field's text ends at its first zero byte: what follows is padding, or left-overs of an older
// tag that are no part of the text.
QString fieldText(const QByteArray& tag, qint64 offset, qint64 length)
{
    // A field holding Abc, a zero byte and then xy gives Abc, trimmed.
    const QByteArrayView bytes = QByteArrayView(tag).sliced(offset, length);
    const qsizetype zero = bytes.indexOf('\0');
    return TrimTagText(BufToString(bytes, 0, zero < 0 ? length : zero, cp_ansi));
}

// The leading decimal digits of the trimmed track text; no digits, or a value above 255, give 0.
quint8 trackByte(const QString& track)
{
    // Stops at the first non-digit: 12/14 gives 12, and 300 gives 0 as soon as the value passes
    // 255. 0 or no digits also give 0, which savetofile treats as no track.
    int value = 0;
    for (const QChar c : TrimTagText(track)) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        value = value * 10 + (c.unicode() - u'0');
        if (value > 255)
            return 0;
    }
    return static_cast<quint8>(value);
}

// Reads the last 128 bytes of an open file of fileSize bytes.
bool readTail(QFile& file, qint64 fileSize, QByteArray& tail)
{
    // Callers have checked that fileSize is at least 201, so the offset is never negative.
    tail.resize(tagLength);
    return ReadExactlyAt(file, fileSize - tagLength, tail.data(), tagLength);
}
}  // namespace

void TSimpleTag::cleanup()
{
    fTags = RSimpleTags{};
    fError.clear();
    ftagtyp = tt_unsupported;
    ftagvers = 0;
    ftagsize = 0;
    ftagpresent = false;
}

bool TSimpleTag::supported(const QString& filename) const
{
    const RMediaFormat* format = MediaFormatOf(filename);
    return format != nullptr && format->id3v1;
}

void TSimpleTag::tagsupport(const QString& filename, bool& supportread, bool& supportwrite)
{
    fError.clear();
    supportread = supportwrite = supported(filename);
}

bool TSimpleTag::mayWrite(const QString& filename)
{
    fError.clear();
    if (!QFileInfo::exists(filename)) {
        fError = notFound(filename);
        return false;
    }
    RemoveReadOnly(filename);
    // RemoveReadOnly has already run here; an unsupported extension returns false with error()
    // left empty.
    if (!supported(filename))
        return false;
    return true;
}

bool TSimpleTag::taginfile(const QString& filename)
{
    fError.clear();
    QFile file(filename);
    QByteArray tail;
    return file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) && file.size() >= smallestTaggableFile
        && readTail(file, file.size(), tail) && tail.startsWith("TAG");
}

bool TSimpleTag::loadfromfile(const QString& filename)
{
    cleanup();
    if (!QFileInfo::exists(filename)) {
        fError = notFound(filename);
        return false;
    }
    // An unsupported extension is not an error: the fields stay empty and the type stays
    // unsupported.
    if (!supported(filename))
        return true;
    // Type, version and size are set before the file is read, so they stand even when a later step
    // fails.
    ftagtyp = tt_id3v1;
    ftagvers = 1;
    ftagsize = tagLength;

    const QString suffix = QStringLiteral(" (loadfromfileid3v1)");
    QFile file(filename);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        fError = file.errorString() + suffix;
        return false;
    }
    if (file.size() < smallestTaggableFile) {
        fError = tooSmall(filename) + suffix;
        return false;
    }
    QByteArray tag;
    if (!readTail(file, file.size(), tag)) {
        fError = file.errorString() + suffix;
        return false;
    }
    if (!tag.startsWith("TAG"))
        return true;

    ftagpresent = true;
    for (const TextField& text : textFields)
        fTags.*text.field = fieldText(tag, text.offset, text.length);
    // With byte 125 zero, the comment has 28 bytes and byte 126 is the track, so a zero there
    // reads as track 0.
    const bool v11 = tag[trackMarkOffset] == 0;
    fTags.comment = fieldText(tag, commentOffset, v11 ? trackMarkOffset - commentOffset : commentLength);
    fTags.Track = v11 ? QString::number(static_cast<quint8>(tag[trackOffset])) : QString();
    fTags.genre = Id3v1GenreName(static_cast<quint8>(tag[genreOffset]));
    return true;
}

bool TSimpleTag::savetofile(const QString& filename)
{
    if (!mayWrite(filename))
        return false;

    const QString suffix = QStringLiteral(" (savetofile)");
    QFile file(filename);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        fError = file.errorString() + suffix;
        return false;
    }
    const qint64 fileSize = file.size();
    if (fileSize < smallestTaggableFile) {
        fError = tooSmall(filename) + suffix;
        return false;
    }
    QByteArray tail;
    if (!readTail(file, fileSize, tail)) {
        fError = file.errorString() + suffix;
        return false;
    }
    // Only an existing tag is overwritten: any other ending, zero bytes included, is audio.
    const qint64 tagStart = tail.startsWith("TAG") ? fileSize - tagLength : fileSize;

    // The tag starts zero-filled. Any field StringToBuf leaves alone (an empty text) stays zero,
    // and so does byte 125.
    QByteArray tag(tagLength, '\0');
    memcpy(tag.data(), "TAG", 3);
    // offset is passed by value, so the advance StringToBuf makes to its position stays inside the
    // call.
    const auto put = [&tag](const QString& text, qint64 offset, qint64 length) {
        return StringToBuf(text, tag, offset, '\0', length);
    };
    // Without a track the comment keeps all 30 bytes (ID3v1.0).
    const quint8 track = trackByte(fTags.Track);
    const bool written =
        std::all_of(textFields.begin(), textFields.end(),
                    [&](const TextField& text) { return put(fTags.*text.field, text.offset, text.length); })
        && put(fTags.comment, commentOffset, track == 0 ? commentLength : trackMarkOffset - commentOffset);
    if (!written) {
        fError = QStringLiteral("StringToBuf() error") + suffix;
        return false;
    }
    // With track 0, the 30-byte comment already covers byte 126.
    if (track != 0)
        tag[trackOffset] = static_cast<char>(track);
    tag[genreOffset] = static_cast<char>(Id3v1GenreIndex(fTags.genre));

    if (!file.seek(tagStart) || file.write(tag) != tagLength) {
        fError = file.errorString() + suffix;
        if (tagStart == fileSize)
            file.resize(fileSize);  // a half-appended tag would be read as audio
        return false;
    }
    return true;
}

bool TSimpleTag::kill(const QString& filename)
{
    if (!mayWrite(filename))
        return false;
    // cleanup empties the fields, so savetofile writes a tag with no text and no track; mayWrite
    // runs again inside that call.
    cleanup();
    return savetofile(filename);
}

#pragma once

// What the media readers promise for any input, however damaged: they return, read nothing outside
// the file, and report offsets inside the file and a finite, non-negative playing time; a tag write
// changes nothing but the tag. Shared by the libFuzzer targets beside this file, the replay of
// their seed corpus (tests/media) and the robustness test on damaged copies of real files.

#include "media/advanced_tag.h"
#include "media/media_info.h"
#include "media/media_info_wav.h"
#include "media/simple_tag.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <cmath>
#include <utility>

inline QByteArray ReadWholeFile(const QString& file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// The length of the ID3v2 tag in front of the bytes as its header gives it; 0 without a tag.
inline qint64 Id3v2TagLength(const QByteArray& bytes)
{
    if (bytes.size() < 10 || !bytes.startsWith("ID3"))
        return 0;
    qint64 size = 0;
    for (int i = 6; i < 10; ++i)
        size = size << 7 | (bytes[i] & 0x7F);
    const bool footer = bytes[3] == 4 && (bytes[5] & 0x10);
    return size == 0 ? 0 : 10 + size + (footer ? 10 : 0);
}

// Reads the file with the header readers in every scan mode; the first broken promise, or empty.
inline QString CheckHeaderRead(const QString& file)
{
    const QByteArray bytes = ReadWholeFile(file);
    const qint64 size = bytes.size();
    for (const auto& [always, donot] : {std::pair{false, false}, std::pair{true, false}, std::pair{false, true}}) {
        RHeaderinf info;
        int reports = 0;
        TMediaInfo::ReadFrameHeader(
            file, always, donot, [&reports](const QString&) { ++reports; }, info);
        if (!std::isfinite(info.TimeSec) || info.TimeSec < 0)
            return QStringLiteral("TimeSec %1").arg(info.TimeSec);
        if (info.Mpeg.headerposfirst < -1 || info.Mpeg.headerposfirst >= size || info.Mpeg.headerreadcount > size)
            return QStringLiteral("MPEG header at %1, %2 headers")
                .arg(info.Mpeg.headerposfirst)
                .arg(info.Mpeg.headerreadcount);
        if (info.Flac.datapos < 0 || info.Flac.datapos > size || info.Wave.datapos < 0 || info.Wave.datapos > size)
            return QStringLiteral("datapos %1 / %2").arg(info.Flac.datapos).arg(info.Wave.datapos);
        if (reports > 20)
            return QStringLiteral("%1 progress reports").arg(reports);
        if (info.Format == HIF_WAV) {
            // The stream form of the WAV reader sees the same bytes the same way.
            QBuffer stream;
            stream.setData(bytes);
            stream.open(QIODevice::ReadOnly);
            RHeaderinf fromStream;
            TMediaInfoWAV::ReadFrameHeaderWAV(stream, fromStream);
            if (fromStream.Wave.datapos != info.Wave.datapos || fromStream.FormatReadOk != info.FormatReadOk)
                return QStringLiteral("WAV stream and file differ");
        }
    }
    return {};
}

// Reads the ID3v1 tag, writes one and reads it back; the first broken promise, or empty.
inline QString CheckId3v1ReadAndWrite(const QString& file)
{
    TSimpleTag tag;
    tag.loadfromfile(file);
    tag.taginfile(file);
    const QByteArray before = ReadWholeFile(file);
    const bool taggable = before.size() > 200;
    const bool hadTag = taggable && before.right(128).startsWith("TAG");
    tag.setTitle(QStringLiteral("Prüfung"));
    tag.setTrack(QStringLiteral("7"));
    const bool written = tag.savetofile(file);

    const QByteArray after = ReadWholeFile(file);
    const QByteArray audio = hadTag ? before.left(before.size() - 128) : before;
    if (written != taggable)
        return QStringLiteral("write returned %1: %2").arg(written).arg(tag.error());
    if (!taggable)
        return after == before ? QString() : QStringLiteral("a file too small for a tag was changed");
    if (after.size() != audio.size() + 128 || !after.startsWith(audio))
        return QStringLiteral("the bytes before the tag changed");
    TSimpleTag reader;
    if (!reader.loadfromfile(file) || !reader.tagPresent() || reader.Title() != tag.Title() || reader.Track() != "7")
        return QStringLiteral("the written tag does not read back");
    return {};
}

// Every file in the folder of `file` (hidden ones too).
inline QStringList FilesBeside(const QString& file)
{
    return QFileInfo(file).dir().entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// Loads and saves the advanced tag of an MPEG file; the first broken promise, or empty.
inline QString Id3v2LoadAndSave(const QString& file, QByteArray& written)
{
    TAdvancedTag tag;
    if (!tag.loadfromfile(file, true))
        return QStringLiteral("a tag written by us does not read: ") + tag.Error();
    if (!tag.savetofile(file, nullptr, true))
        return QStringLiteral("a tag written by us cannot be written again: ") + tag.Error();
    written = ReadWholeFile(file);
    return {};
}

// Reads the ID3v2 tag with and without pictures, writes it back, writes that back twice more and
// removes it; the first broken promise, or empty. A write either fails leaving the file as it was,
// or keeps every byte after the old tag; what it writes reads again and settles after one more
// round (the first read may tidy up, e.g. "(17)" to "Rock").
inline QString CheckId3v2ReadAndWrite(const QString& file)
{
    const QByteArray before = ReadWholeFile(file);
    const QStringList filesBefore = FilesBeside(file);
    TAdvancedTag tag;
    tag.loadfromfile(file, false);
    tag.loadfromfile(file, true);
    if (tag.TagSize() < 0 || tag.TagSize() > 5241857)
        return QStringLiteral("tag size %1").arg(tag.TagSize());
    if (ReadWholeFile(file) != before)
        return QStringLiteral("reading changed the file");

    const qint64 oldTag = Id3v2TagLength(before);
    const bool saved = tag.savetofile(file, nullptr, true);
    QByteArray first = ReadWholeFile(file);
    if (FilesBeside(file) != filesBefore)
        return QStringLiteral("files left beside the original: ") + FilesBeside(file).join(QLatin1Char(' '));
    if (!saved)
        return first == before ? QString() : QStringLiteral("a failed write changed the file: ") + tag.Error();
    if (first.mid(Id3v2TagLength(first)) != before.mid(oldTag))
        return QStringLiteral("the bytes after the tag changed");
    if (first.size() <= 512)
        return {};  // a shorter tag made the file too small for any further tag operation

    QByteArray second, third;
    if (QString problem = Id3v2LoadAndSave(file, second); !problem.isEmpty())
        return problem;
    if (QString problem = Id3v2LoadAndSave(file, third); !problem.isEmpty())
        return problem;
    if (third != second)
        return QStringLiteral("a rewritten tag does not settle");
    if (!tag.kill(file, nullptr) || ReadWholeFile(file) != before.mid(oldTag))
        return QStringLiteral("kill did not leave the audio alone: ") + tag.Error();
    return {};
}

// Reads the advanced tag with and without pictures; the first broken promise, or empty. Reading
// changes nothing and leaves no file behind.
inline QString CheckAdvancedTagRead(const QString& file)
{
    const QByteArray before = ReadWholeFile(file);
    const QStringList filesBefore = FilesBeside(file);
    TAdvancedTag tag;
    for (const bool pictures : {false, true}) {
        tag.loadfromfile(file, pictures);
        if (tag.TagSize() < 0)
            return QStringLiteral("tag size %1").arg(tag.TagSize());
        qint64 pictureBytes = 0;
        for (const RCover& cover : tag.Covers())
            pictureBytes += cover.CoverStream.size();
        if (pictureBytes > before.size())
            return QStringLiteral("pictures larger than the file");
    }
    if (ReadWholeFile(file) != before || FilesBeside(file) != filesBefore)
        return QStringLiteral("reading changed the file");
    return {};
}

// Where the audio frames of a FLAC file begin (after the block flagged last); -1 when the metadata
// is not well-formed.
inline qint64 FlacAudioStart(const QByteArray& bytes)
{
    if (!bytes.startsWith("fLaC"))
        return -1;
    for (qint64 at = 4; at + 4 <= bytes.size();) {
        const auto byte = [&](qint64 i) { return static_cast<quint8>(bytes[i]); };
        const qint64 next = at + 4 + (byte(at + 1) << 16 | byte(at + 2) << 8 | byte(at + 3));
        if (next > bytes.size())
            return -1;
        if (byte(at) & 0x80)
            return next;
        at = next;
    }
    return -1;
}

// Reads the advanced tag, writes it back with a changed title and kills it; the first broken
// promise, or empty. A write either fails leaving the file as it was, or keeps the bytes from where
// dataStart says the data begins (audio frames, data objects) and reads back.
inline QString CheckTagWriteKeepsData(const QString& file, qint64 (*dataStart)(const QByteArray&))
{
    if (const QString problem = CheckAdvancedTagRead(file); !problem.isEmpty())
        return problem;
    const QByteArray before = ReadWholeFile(file);
    const QStringList filesBefore = FilesBeside(file);
    TAdvancedTag tag;
    tag.loadfromfile(file, true);
    tag.setTitle(QStringLiteral("Prüfung"));
    const bool saved = tag.savetofile(file, nullptr, true);
    const QByteArray after = ReadWholeFile(file);
    if (FilesBeside(file) != filesBefore)
        return QStringLiteral("files left beside the original: ") + FilesBeside(file).join(QLatin1Char(' '));
    if (!saved)
        return after == before ? QString() : QStringLiteral("a failed write changed the file: ") + tag.Error();
    const qint64 oldData = dataStart(before);
    const auto dataOf = [dataStart](const QByteArray& bytes) {
        const qint64 start = dataStart(bytes);
        return start < 0 ? QByteArray("(not well-formed)") : bytes.mid(start);
    };
    if (oldData < 0 || dataOf(after) != before.mid(oldData))
        return QStringLiteral("the data after the tag changed");
    if (after.size() <= 512)
        return {};  // a smaller tag made the file too small for any further tag operation
    TAdvancedTag reader;
    if (!reader.loadfromfile(file, true) || reader.Title() != tag.Title())
        return QStringLiteral("the written tag does not read back: ") + reader.Error();
    if (!reader.kill(file, nullptr) || dataOf(ReadWholeFile(file)) != before.mid(oldData))
        return QStringLiteral("kill did not leave the data alone: ") + reader.Error();
    return {};
}

inline QString CheckFlacReadAndWrite(const QString& file) { return CheckTagWriteKeepsData(file, FlacAudioStart); }

// The size of the ASF Header Object, where the data objects begin.
inline qint64 AsfHeaderSize(const QByteArray& bytes)
{
    return bytes.size() < 24 ? -1 : qFromLittleEndian<qint64>(bytes.constData() + 16);
}

inline QString CheckWmaReadAndWrite(const QString& file) { return CheckTagWriteKeepsData(file, AsfHeaderSize); }

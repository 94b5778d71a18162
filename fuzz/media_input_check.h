#pragma once

// What the media readers promise for any input, however damaged: they return, read nothing outside
// the file, and report offsets inside the file and a finite, non-negative playing time; a tag write
// changes nothing before the tag. Shared by the libFuzzer targets beside this file, the replay of
// their seed corpus (tests/media) and the robustness test on damaged copies of real files.

#include "media/media_info.h"
#include "media/media_info_wav.h"
#include "media/simple_tag.h"

#include <QBuffer>
#include <QFile>

#include <cmath>
#include <utility>

inline QByteArray ReadWholeFile(const QString& file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// Reads the file with the header readers in every scan mode; the first broken promise, or empty.
inline QString CheckHeaderRead(const QString& file)
{
    const QByteArray bytes = ReadWholeFile(file);
    const qint64 size = bytes.size();
    for (const auto& [always, donot] : {std::pair{false, false}, std::pair{true, false}, std::pair{false, true}}) {
        RHeaderinf info;
        int reports = 0;
        TMediaInfo::ReadFrameHeader(file, always, donot, [&reports](const QString&) { ++reports; }, info);
        if (!std::isfinite(info.TimeSec) || info.TimeSec < 0)
            return QStringLiteral("TimeSec %1").arg(info.TimeSec);
        if (info.Mpeg.headerposfirst < -1 || info.Mpeg.headerposfirst >= size || info.Mpeg.headerreadcount > size)
            return QStringLiteral("MPEG header at %1, %2 headers").arg(info.Mpeg.headerposfirst).arg(info.Mpeg.headerreadcount);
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

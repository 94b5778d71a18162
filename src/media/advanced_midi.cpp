#include "media/advanced_midi.h"

#include "media/code_pages.h"
#include "media/device_reads.h"
#include "media/tag_text.h"
#include "storage/text_file_error.h"

#include <QFile>
#include <QtEndian>

#include <exception>
#include <optional>

namespace {
// The texts lie at the start of the first track; this much of the file is read.
constexpr qint64 readLength = 64 * 1024;

QString RAdvancedTags::*fieldOfMetaType(int type)
{
    switch (type) {
        case 1:
            return &RAdvancedTags::comment;
        case 2:
        case 10:
            return &RAdvancedTags::copyright;
        case 3:
        case 8:
            return &RAdvancedTags::Title;
        case 9:
            return &RAdvancedTags::Artist;
        default:
            return nullptr;
    }
}

// The events of one track, read up to its first note.
class TrackEvents {
public:
    TrackEvents(QByteArrayView track, TAdvancedDatahandler& handler) : ftrack(track), fhandler(handler) {}

    void run()
    {
        int status = 0;  // for running status: channel messages may leave out a repeated status byte
        while (const std::optional<qint64> delta = quantity()) {
            if (fat >= ftrack.size())
                return;
            const auto byte = static_cast<quint8>(ftrack[fat]);
            if (byte == 0xFF) {
                ++fat;
                if (fat >= ftrack.size())
                    return;
                const int type = static_cast<quint8>(ftrack[fat++]);
                const std::optional<QByteArrayView> text = bytes();
                if (!text)
                    return;
                meta(type, *text);
            } else if (byte == 0xF0 || byte == 0xF7) {
                ++fat;
                if (!bytes())
                    return;
            } else {
                if (byte & 0x80) {
                    status = byte;
                    ++fat;
                }
                const int kind = status & 0xF0;
                // The first note ends the texts; so does anything that is no channel message.
                if (kind < 0xA0 || kind == 0xF0)
                    return;
                fat += kind == 0xC0 || kind == 0xD0 ? 1 : 2;
            }
        }
    }

private:
    // A variable-length quantity (at most four bytes of seven bits); nothing at the end or when it
    // is longer.
    std::optional<qint64> quantity()
    {
        qint64 value = 0;
        for (int i = 0; i < 4 && fat < ftrack.size(); ++i) {
            const auto byte = static_cast<quint8>(ftrack[fat++]);
            value = value << 7 | (byte & 0x7F);
            if (!(byte & 0x80))
                return value;
        }
        return std::nullopt;
    }

    // A length as a variable-length quantity and that many bytes, when the track holds them.
    std::optional<QByteArrayView> bytes()
    {
        const std::optional<qint64> length = quantity();
        if (!length || *length > ftrack.size() - fat)
            return std::nullopt;
        const QByteArrayView result = ftrack.sliced(fat, *length);
        fat += *length;
        return result;
    }

    void meta(int type, QByteArrayView text)
    {
        if (type > 10)
            return;
        fhandler.ftagpresent = true;
        fhandler.ftagsize += static_cast<qint32>(text.size());
        if (QString RAdvancedTags::*field = fieldOfMetaType(type))
            fhandler.fTags.*field = TrimTagText(BytesToStringUtf8OrAnsi(text));
    }

    QByteArrayView ftrack;
    TAdvancedDatahandler& fhandler;
    qint64 fat = 0;
};
}  // namespace

bool TAdvancedMIDI::loadfromfile(const QString& filename, RTagtyp tagtyp_, bool)
{
    TAdvancedDatahandler& h = fDataHandler;
    h.beginRead(tagtyp_);
    try {
        const std::unique_ptr<QFile> file = OpenTagSource(filename);
        QByteArray head(std::min(file->size(), readLength), '\0');
        if (!ReadExactlyAt(*file, 0, head.data(), head.size()))
            throwFileError(file->errorString());
        for (qint64 at = 0; at <= head.size() - 8;) {
            const qint64 length = qFromBigEndian<quint32>(head.constData() + at + 4);
            if (length == 0)
                break;
            if (QByteArrayView(head.constData() + at, 4) == "MTrk") {
                const qint64 body = at + 8;
                TrackEvents(QByteArrayView(head).sliced(body, std::min(length, head.size() - body)), h).run();
                break;
            }
            at += 8 + length;
        }
        return true;
    } catch (const std::exception& error) {
        h.fError = QString::fromUtf8(error.what()) + QStringLiteral(" (loadfromfile_midi)");
        return false;
    }
}

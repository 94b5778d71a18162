#include "media/advanced_id3.h"
#include "media/device_reads.h"
#include "media/id3v2_structure.h"
#include "media/id3v2_tag_builder.h"
#include "storage/text_file_error.h"

#include <QFile>

#include <exception>

bool TAdvancedID3::savetofile(const QString& filename, RTagtyp tagtyp_, bool keintag,
                              const PcbTagUserProcess& userprocesspointer, bool writeunicode)
{
    TAdvancedDatahandler& h = fDataHandler;
    const auto report = [&](const QString& step) {
        if (userprocesspointer)
            userprocesspointer(0, 0, step);
    };
    h.fError.clear();
    report(QStringLiteral("Preset"));
    try {
        const std::unique_ptr<QFile> original = OpenTaggedFile(filename);
        const qint64 size = original->size();
        char head[10];
        if (!ReadExactlyAt(*original, 0, head, sizeof head))
            throwFileError(original->errorString());
        if (!keintag && !h.fIncomplete.isEmpty())
            throwFileError(
                QStringLiteral("Das ID3v2-Tag wurde nicht vollständig gelesen (%1) und wird nicht überschrieben")
                    .arg(h.fIncomplete));
        const std::optional<RId3v2Header> header = ParseId3v2Header(QByteArrayView(head, sizeof head));
        const qint64 oldTagLength = header && header->bodyLength > 0 ? header->tagLength() : 0;
        if (oldTagLength > size)
            throwFileError(QStringLiteral("ID3v2-Tag reicht über das Dateiende hinaus"));
        if (oldTagLength == 0 && keintag)
            return true;  // no tag, none wanted
        // Bytes in front of an MP4 file move its boxes away from the offsets its index points to.
        if (!keintag && QByteArrayView(head + 4, 4) == "ftyp")
            throwFileError(filename
                           + QStringLiteral(" ist eine MP4-Datei, ein ID3v2-Tag würde sie unbrauchbar machen"));

        TTagReplacement replacement(h, filename);
        if (!keintag) {
            report(QStringLiteral("tagcreate"));
            const qint64 tagLength = BuildId3v23Tag(h, writeunicode, CommentLanguage());
            replacement.write(QByteArrayView(h.bufRW(), tagLength));
        }
        report(QStringLiteral("copydata"));
        replacement.finish(*original, oldTagLength, QStringLiteral("(copy data)"), userprocesspointer);
        return true;
    } catch (const std::exception& error) {
        h.fError = QStringLiteral("savtofileid3v2: ") + QString::fromUtf8(error.what());
        return false;
    }
}

/*
 * Produces the text lines shown for each file. tagText reuses the object's two tag readers for
 * every file it is asked about. pictureText and infoText are static, and infoText ends with a
 * stream description that streamText builds from the file's frame header for WAV, FLAC and MPEG.
 */
#include "functions/duplicates/evaluation_texts.h"

#include "exec/file_helpers.h"
#include "media/media_info.h"
#include "media/picture_codec.h"
#include "media/tag_text.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

namespace {
void appendPart(QString& text, const QString& part)
{
    // Empty parts are skipped, so no dangling " - " appears.
    if (!part.isEmpty())
        text += QStringLiteral(" - ") + part;
}

QString streamText(const QString& path)
{
    RHeaderinf h;
    // An unreadable header gives no stream text, so infoText then ends with the size.
    if (!TMediaInfo::ReadFrameHeader(path, false, false, {}, h) || !h.FormatReadOk)
        return {};
    // The text begins with ", " so that it follows the "MB" of infoText directly.
    const QString duration = QStringLiteral(", ") + SecondsToMinSec(h.TimeSec) + QStringLiteral(", ");
    switch (h.Format) {
        case HIF_WAV:
            return duration
                + QCoreApplication::translate("EvaluationTexts", "%1 kByte/sec, %2 Hz, %3 Kanäle")
                      .arg(h.Wave.WaveFormatEx.nAvgBytesPerSec / 1024)
                      .arg(h.Wave.WaveFormatEx.nSamplesPerSec)
                      .arg(h.Wave.WaveFormatEx.nChannels);
        case HIF_FLAC:
            return duration
                + QCoreApplication::translate("EvaluationTexts", "%1 Hz, %2 Kanäle")
                      .arg(h.Flac.samlingRate)
                      .arg(h.Flac.channels);
        case HIF_MPEG:
            // An MPEG file with no header frame read yields nothing.
            if (h.Mpeg.headerreadcount <= 0)
                return {};
            return duration
                + QCoreApplication::translate("EvaluationTexts", "%1 kBit, %2 Hz, %3 Kanäle %4")
                      .arg(h.Mpeg.bitrate)
                      .arg(h.Mpeg.samplingrate)
                      .arg(h.Mpeg.channels)
                      .arg(h.Mpeg.channelmode)
                + (h.isVBR ? QStringLiteral(" [VBR]") : QString());
        default:
            return {};
    }
}
}  // namespace

QString TEvaluationTextReader::tagText(const QString& path)
{
    QStringList errors;
    const bool advancedRead = advanced_.loadfromfile(path, false);
    if (!advancedRead)
        errors << advanced_.Error();
    const bool simpleRead = simple_.loadfromfile(path);
    if (!simpleRead)
        errors << simple_.error();
    const bool advanced = advancedRead && advanced_.TagPresent();
    const bool simple = simpleRead && simple_.tagPresent();
    const auto preferred = [&](const QString& fromAdvanced, const QString& fromSimple) {
        // The advanced value wins only when it is non-empty. If an advanced tag has no title but a
        // simple tag does, the simple title is used.
        return advanced && !fromAdvanced.isEmpty() ? fromAdvanced : simple ? fromSimple : QString();
    };

    QString text = preferred(advanced_.Title(), simple_.Title());
    appendPart(text, preferred(advanced_.Artist(), simple_.Artist()));
    appendPart(text, preferred(advanced_.Album(), simple_.Album()));
    if (advanced) {
        if (advanced_.v_rating() > 0)
            appendPart(
                text,
                QCoreApplication::translate("EvaluationTexts", "Wertung: ") + QString::number(advanced_.v_rating()));
        if (!advanced_.v_groups().isEmpty())
            appendPart(text, QCoreApplication::translate("EvaluationTexts", "Gruppe: ") + advanced_.v_groups());
    }
    // A reader that fails with an empty error text adds nothing, so there are no stray spaces.
    errors.removeAll(QString());
    if (errors.isEmpty())
        return text;
    return errors.join(QLatin1Char(' ')) + (text.isEmpty() ? QString() : QStringLiteral(" ") + text);
}

QString TEvaluationTextReader::pictureText(const QString& path)
{
    const QSize size = pictureCodec().sizeOfFile(path);
    // Height comes before width. An invalid size, where the values are negative, shows as 0.
    return QCoreApplication::translate("EvaluationTexts", "Größe %1 x %2, Erstellt %3")
        .arg(std::max(0, size.height()))
        .arg(std::max(0, size.width()))
        .arg(QFileInfo(path).lastModified().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")));
}

QString TEvaluationTextReader::infoText(const REvaluationFile& file)
{
    QString text = file.vglinfo.trimmed();
    if (!text.isEmpty())
        text += QStringLiteral(" - ");
    qint64 bytes = GetFileSize64(file.path);
    // When the file's size cannot be read, the table's size column is used, and a non-number there
    // gives 0.
    if (bytes < 0)
        bytes = file.size.trimmed().toLongLong();
    QLocale locale;  // the user's decimal separator, but no digit grouping
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // 1572864 bytes gives 1572864 / 1048576 = 1.5, shown as "1.50 MB" with the locale's decimal
    // separator.
    text += locale.toString(static_cast<double>(bytes) / 1048576.0, 'f', 2) + QStringLiteral(" MB");
    return text + streamText(file.path);
}

QString ShortenPathFromLeft(const QString& path, int width, const std::function<int(const QString&)>& widthOf)
{
    if (widthOf(path) <= width)
        return path;
    // One leading character is dropped per step, so widthOf may be called once per character. If
    // nothing fits, ".." alone is returned even when it is too wide itself.
    for (qsizetype drop = 1; drop < path.size(); ++drop) {
        const QString shortened = QStringLiteral("..") + path.mid(drop);
        if (widthOf(shortened) <= width)
            return shortened;
    }
    return QStringLiteral("..");
}

/*
 * Builds the display caption of a tag from its kind, version and size, with the size scaled to
 * bytes, kB or MB at two decimals.
 */
#include "media/tag_types.h"

#include <QLocale>

namespace {
QString caption(RTagtyp typ)
{
    switch (typ) {
        case tt_unsupported:
            return QStringLiteral("-");
        case tt_id3v1:
            return QStringLiteral("ID3v1");
        case tt_id3v2:
            return QStringLiteral("ID3v2");
        case tt_vorbis:
            return QStringLiteral("Vorbis");
        case tt_flac:
            return QStringLiteral("Flac");
        case tt_wma:
            return QStringLiteral("WMA");
        case tt_midi:
            return QStringLiteral("MIDI");
        case tt_wav:
            return QStringLiteral("WAV");
    }
    // A value that came from outside the enumeration (a damaged record): name it, never guess.
    return QStringLiteral("RTagtyp(%1)").arg(static_cast<int>(typ));
}

QString sizeNote(qint64 size)
{
    // The units switch after 1024 and 1048576: 1024 shows as "1024 Bytes", 2048 as "2.00 kB" (with
    // the locale's separator), and 1048576 still as "1024.00 kB".
    if (size <= 1024)
        return QStringLiteral(" (%1 Bytes)").arg(size);
    QLocale locale;  // the user's decimal separator, but no digit grouping
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    if (size < 1048577)
        return QStringLiteral(" (%1 kB)").arg(locale.toString(size / 1024.0, 'f', 2));
    return QStringLiteral(" (%1 MB)").arg(locale.toString(size / 1048576.0, 'f', 2));
}
}  // namespace

QString TagTypText(RTagtyp typ, int version, qint64 size)
{
    // An unsupported tag gets only its "-", never a version or size.
    if (typ == tt_unsupported)
        return caption(typ);
    QString text = caption(typ);
    // A version of 0 or below and a size of 0 or below are left out: tt_id3v2, 3, 2048 gives
    // "ID3v2.3 (2.00 kB)".
    if (version > 0)
        text += QLatin1Char('.') + QString::number(version);
    if (size > 0)
        text += sizeNote(size);
    return text;
}

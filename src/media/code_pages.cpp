/*
 * Converts between text and bytes by Windows code page number. The listed numbers are handled here
 * with Qt and the Windows-1252 functions; any other number goes to EncodeWithCodePage or
 * DecodeWithCodePage, whose failure becomes empty bytes or empty text. UTF-16 is converted unit by
 * unit in the requested byte order, whatever the host order.
 */
#include "media/code_pages.h"

#include "media/iconv_code_page.h"
#include "media/windows_1252.h"

#include <QStringDecoder>
#include <QtEndian>

namespace {
QByteArray utf16Bytes(const QString& text, bool bigEndian)
{
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        if (bigEndian)
            qToBigEndian(u, bytes.data() + 2 * i);
        else
            qToLittleEndian(u, bytes.data() + 2 * i);
    }
    return bytes;
}

QString utf16Text(QByteArrayView bytes, bool bigEndian)
{
    // Halving drops an odd last byte; 5 bytes give 2 characters.
    QString text(bytes.size() / 2, Qt::Uninitialized);  // an odd last byte is no character
    for (qsizetype i = 0; i < text.size(); ++i)
        text[i] = QChar(bigEndian ? qFromBigEndian<char16_t>(bytes.data() + 2 * i)
                                  : qFromLittleEndian<char16_t>(bytes.data() + 2 * i));
    return text;
}

const QByteArray utf8Mark("\xEF\xBB\xBF");
const QByteArray utf16leMark("\xFF\xFE");
const QByteArray utf16beMark("\xFE\xFF");
}  // namespace

QByteArray StringToBytes(const QString& text, int codepage, bool withBOM)
{
    // Empty text returns before the switch, so no byte-order mark is written for it either.
    if (text.isEmpty())
        return {};
    switch (codepage) {
        case cp_ansi:
        case cp_windows1252:
            return EncodeWindows1252(text);
        case cp_utf16le:
            return (withBOM ? utf16leMark : QByteArray()) + utf16Bytes(text, false);
        case cp_utf16be:
            return (withBOM ? utf16beMark : QByteArray()) + utf16Bytes(text, true);
        case cp_utf8:
            return (withBOM ? utf8Mark : QByteArray()) + text.toUtf8();
        default:
            return EncodeWithCodePage(text, codepage).value_or(QByteArray());
    }
}

QString BytesToString(QByteArrayView bytes, int codepage)
{
    // Without a given code page, the mark decides the encoding and is removed. No mark means
    // Windows-1252.
    if (codepage <= 0) {
        if (bytes.startsWith(utf8Mark))
            return QString::fromUtf8(bytes.sliced(utf8Mark.size()));
        if (bytes.startsWith(utf16leMark))
            return utf16Text(bytes.sliced(utf16leMark.size()), false);
        if (bytes.startsWith(utf16beMark))
            return utf16Text(bytes.sliced(utf16beMark.size()), true);
        return DecodeWindows1252(bytes);
    }
    switch (codepage) {
        case cp_windows1252:
            return DecodeWindows1252(bytes);
        case cp_utf16le:
            return utf16Text(bytes, false);
        case cp_utf16be:
            return utf16Text(bytes, true);
        case cp_utf8:
            // ConvertInitialBom keeps a leading UTF-8 mark as the character U+FEFF instead of
            // skipping it.
            return QStringDecoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom)(bytes);
        default:
            return DecodeWithCodePage(bytes, codepage).value_or(QString());
    }
}

QString BytesToStringUtf8OrAnsi(QByteArrayView bytes)
{
    // The whole input is decoded statelessly. Any invalid sequence sets hasError, and the same
    // bytes are then decoded again as Windows-1252.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? DecodeWindows1252(bytes) : text;
}

/*
 * Builds and parses the bytes of a ".db" file: a fixed-size header of Latin-1 text fields, then
 * records made of a ten-digit record number, a TAB, a one-digit delete flag and the values, each
 * closed by dbFieldSeparator. buildDbHeader and checkDbHeader use the same offsets. buildDbRecord
 * writes records in the form that splitDbRecord, parseDbRecordHead, decodeDbValue and storedUtf8
 * read back.
 */
#include "storage/db_file_format.h"

namespace {
// The column-count field fills bytes 28 to 37. Index settings take bytes 39 to 98, one per column,
// which caps a file at 60 columns. The content type may take up to 60 bytes from 100, and the
// parameters run from 161 to the header's end.
constexpr int ccOffset = 28;
constexpr int settingsOffset = 39;
constexpr int settingsEnd = 99;
constexpr int typeOffset = 100;
constexpr int typeEnd = 160;
constexpr int parameterOffset = 161;
const QByteArray byteOrderMark("\xEF\xBB\xBF", 3);

// For example, 42 becomes "0000000042". A number with more than ten digits is not cut.
QByteArray zeroPadded(qint64 value) { return QByteArray::number(value).rightJustified(10, '0'); }

// Keeps only the low byte of each UTF-16 unit, matching nonZeroChars, which reads each byte back
// as the character of that code.
void putLowBytes(QByteArray& header, int offset, const QString& text)
{
    for (int i = 0; i < text.size(); ++i)
        header[offset + i] = static_cast<char>(text.at(i).unicode() & 0xFF);
}

// The non-zero bytes of [from, to) as characters of the same code.
QString nonZeroChars(const QByteArray& segment, int from, int to)
{
    QString text;
    for (int i = from; i < to && i < segment.size(); ++i)
        if (segment.at(i) != 0)
            text += QChar(static_cast<uchar>(segment.at(i)));
    return text;
}

// Trimmed of blanks and control characters at both ends.
QString trimmedField(const QByteArray& segment, int offset)
{
    // Reads the ten-byte field as Latin-1, so zero padding and blanks around the digits are
    // stripped before the exact-length check.
    QString text = QString::fromLatin1(segment.mid(offset, 10));
    while (!text.isEmpty() && text.front().unicode() <= 0x20)
        text.remove(0, 1);
    while (!text.isEmpty() && text.back().unicode() <= 0x20)
        text.chop(1);
    return text;
}

bool isDigits(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}
}  // namespace

QString getdbfileext() { return QStringLiteral(".db"); }

QByteArray buildDbHeader(const DbHeader& header, QString& error)
{
    // For example, {"a","b"} becomes "a\r\nb\r\n", six characters including the trailing CRLF, and
    // this length is checked against dbMaxParameterChars.
    const QString parameters = header.contentparameter.isEmpty()
        ? QString()
        : header.contentparameter.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    if (parameters.size() > dbMaxParameterChars) {
        error = QStringLiteral("Zu viele Parameter angegeben!");
        return {};
    }
    QByteArray bytes(dbHeaderSize, '\0');
    bytes.replace(0, 3, "#DB");
    bytes[15] = dbRevision;
    bytes.replace(dbDcOffset, 10, zeroPadded(header.dc));
    bytes.replace(ccOffset, 10, zeroPadded(header.colcount()));
    for (int c = 0; c < header.colcount(); ++c)
        bytes[settingsOffset + c] = header.indexeinst[c] == 1 ? '1' : '0';
    putLowBytes(bytes, typeOffset, header.contenttype.trimmed().toUpper().left(typeEnd - typeOffset));
    putLowBytes(bytes, parameterOffset, parameters);
    return bytes;
}

QString checkDbHeader(const QByteArray& segment, DbHeader& header)
{
    if (segment.size() < 16)
        return QStringLiteral("Header Ungültig (Size)");
    if (!segment.startsWith("#DB"))
        return QStringLiteral("Dies ist keine gültige Datei! (HEADER)");
    // The revision is checked before the full header size, so a short header of an older revision
    // gets the conversion message rather than a size error.
    const char revision = segment.at(15);
    if (revision == 0)
        return QStringLiteral("Dies ist keine gültige Datei! (HEADER Rev)");
    if (static_cast<uchar>(revision) < static_cast<uchar>(dbRevision))
        return QStringLiteral(
            "Es werden nur Dateien ab Revision C unterstützt, ältere Daten müsse für die Verwendung konvertiert "
            "werden!");
    if (segment.size() < dbHeaderSize)
        return QStringLiteral("Header Ungültig (Size)");
    if (revision != dbRevision)
        return QStringLiteral("Ungültige Dateirev: ") + QChar(static_cast<uchar>(revision));
    const QString dc = trimmedField(segment, dbDcOffset);
    const QString cc = trimmedField(segment, ccOffset);
    const QString settings = nonZeroChars(segment, settingsOffset, settingsEnd);
    // Each field must hold exactly ten digits once trimmed, and a header without any setting byte
    // is rejected.
    if (dc.size() != 10 || cc.size() != 10 || settings.isEmpty())
        return QStringLiteral("Dies ist keine gültige Datei! (HEADER CC/Einst)");
    if (!isDigits(dc))
        return QStringLiteral("Dies ist keine für diesen Betriebsmodus gültige Datei! (DC)");
    if (!isDigits(cc))
        return QStringLiteral("Dies ist keine für diesen Betriebsmodus gültige Datei! (CC)");
    // The settings hold at most 60 characters, so a column count that passes this is small.
    if (cc.toLongLong() != settings.size())
        return QStringLiteral("Interner Fehler, Indexeinstellungsfehler");
    header.dc = dc.toLongLong();
    header.indexeinst.clear();
    for (const QChar c : settings)
        header.indexeinst.push_back(c == QLatin1Char('1') ? 1 : 0);
    header.contenttype = nonZeroChars(segment, typeOffset, typeEnd).trimmed().toUpper();
    // The parameters are read up to the segment's end. Splitting with SkipEmptyParts drops the
    // empty piece left by the trailing CRLF that buildDbHeader writes.
    header.contentparameter = nonZeroChars(segment, parameterOffset, static_cast<int>(segment.size()))
                                  .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    return {};
}

QByteArray dbRecordNumber(qint64 rec)
{
    // A negative number, or one above ten digits, is written as ten zeros.
    return rec >= 0 && rec <= 9999999999LL ? zeroPadded(rec) : QByteArray("0000000000");
}

QString sanitizeDbValue(const QString& value)
{
    QString clean = value;
    for (QChar& c : clean)
        if (c.unicode() < 0x09 || c.unicode() == 0x1B)
            c = QLatin1Char(' ');
    return clean;
}

QByteArray buildDbRecord(qint64 rec, const QStringList& values)
{
    // A new record always starts live, with flag '0'. Each value gets a byte-order mark so that
    // decodeDbValue reads it as UTF-8, and n values give n+1 separators.
    QByteArray record = dbRecordNumber(rec);
    record += '\t';
    record += '0';
    record += dbFieldSeparator;
    for (const QString& value : values) {
        record += byteOrderMark;
        record += sanitizeDbValue(value).toUtf8();
        record += dbFieldSeparator;
    }
    return record;
}

// Bytes without the byte-order mark are taken as Latin-1.
QString decodeDbValue(const QByteArray& bytes)
{
    if (bytes.startsWith(byteOrderMark))
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    return QString::fromLatin1(bytes);
}

QByteArray storedUtf8(const QByteArray& bytes)
{
    if (bytes.startsWith(byteOrderMark))
        return bytes.mid(3);
    return QString::fromLatin1(bytes).toUtf8();
}

// The first separator closes the head, separators 1 to colcount close the values, and any further
// fields are ignored. For colcount 2, "H|a|b|" has 3 separators and is complete, while a record
// cut short as "H|a|" has 2 and is not. Bytes after the last separator never become a field, and a
// record without any separator is kept whole as the head.
DbRecordFields splitDbRecord(const QByteArray& record, int colcount)
{
    DbRecordFields fields;
    qsizetype start = 0;
    int separators = 0;
    for (qsizetype i = 0; i < record.size(); ++i) {
        if (record.at(i) != dbFieldSeparator)
            continue;
        const QByteArray field = record.mid(start, i - start);
        if (separators == 0)
            fields.head = field;
        else if (separators <= colcount)
            fields.values.push_back(field);
        ++separators;
        start = i + 1;
    }
    fields.complete = separators >= colcount + 1;
    if (separators == 0)
        fields.head = record;
    return fields;
}

bool parseDbRecordHead(const QByteArray& head, qint64& rec, int& flag, QString& which, QString& value)
{
    const QList<QByteArray> parts = head.split('\t');
    const QString number = QString::fromLatin1(parts.value(0)).trimmed();
    const QString deleted = QString::fromLatin1(parts.value(1)).trimmed();
    // On a bad number or flag, which names the field and value gets its trimmed text for the
    // caller's message.
    if (number.size() != 10 || !isDigits(number)) {
        which = QStringLiteral("Pos");
        value = number;
        return false;
    }
    if (deleted.size() != 1 || !isDigits(deleted)) {
        which = QStringLiteral("LoeschFlag");
        value = deleted;
        return false;
    }
    rec = number.toLongLong();
    flag = deleted.toInt();
    return true;
}

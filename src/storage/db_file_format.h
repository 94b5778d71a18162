#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// The byte layout of a record table file (".db"): a 1,024-byte header, then records, each preceded
// by the byte 0x02. A record is the 10-digit record number, TAB, the delete flag ("0" live, "1"
// deleted), 0x05, then every column's value followed by 0x05; a record written into the hole of a
// deleted one is padded with 0x00. Numbers are ASCII decimal digits.

inline constexpr char dbRecordSeparator = 0x02;
inline constexpr char dbFieldSeparator = 0x05;
inline constexpr char dbNotInMemory = 0x1B;  // the cell marker: read the value from the file
inline constexpr qint64 dbHeaderSize = 1024;
inline constexpr qint64 dbMaxRecordSize = 102400;
inline constexpr int dbMaxColumns = 60;
inline constexpr int dbMaxParameterChars = 862;
inline constexpr qint64 dbDcOffset = 17;
inline constexpr char dbRevision = 'C';

QString getdbfileext();  // ".db"

// One per column: 1 = the column's values are kept in memory, 0 = on disk only.
using Rindexeinstellungen = std::vector<std::uint8_t>;

struct DbHeader {
    qint64 dc = 0;  // records ever appended
    Rindexeinstellungen indexeinst;
    QString contenttype;
    QStringList contentparameter;
    int colcount() const { return static_cast<int>(indexeinst.size()); }
};

// The 1,024 header bytes; an empty result with error set when the parameters do not fit.
QByteArray buildDbHeader(const DbHeader& header, QString& error);
// Checks the header segment (the bytes before the first 0x02, zero bytes included) in the order
// the loader reports them; an empty result means the header is valid and was read into header.
QString checkDbHeader(const QByteArray& segment, DbHeader& header);

// "0000000042"; a number of more than 10 digits becomes "0000000000".
QByteArray dbRecordNumber(qint64 rec);
// The value as it is stored: characters below 0x09 and ESC become spaces.
QString sanitizeDbValue(const QString& value);
// A whole live record (number, TAB, "0", 0x05, each value with a byte order mark and 0x05).
QByteArray buildDbRecord(qint64 rec, const QStringList& values);
// A stored value: UTF-8 after a byte order mark, otherwise one byte per character (Latin-1).
QString decodeDbValue(const QByteArray& bytes);
QByteArray storedUtf8(const QByteArray& bytes);  // the same as UTF-8 bytes

// A record segment (zero bytes already left out) cut at 0x05: the head "NNNNNNNNNN\tF" and the
// fields after it. complete is false when the record lacks the separator after its last column,
// as a write cut short leaves it.
struct DbRecordFields {
    QByteArray head;
    std::vector<QByteArray> values;
    bool complete = false;
};
DbRecordFields splitDbRecord(const QByteArray& record, int colcount);
// The record number and delete flag of a head; false when either is not as the format says.
// which receives "Pos" or "LoeschFlag" and value the offending text for the loader's message.
bool parseDbRecordHead(const QByteArray& head, qint64& rec, int& flag, QString& which, QString& value);

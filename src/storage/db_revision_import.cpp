/*
 * Converts a table file of the old text layout into the current one. checkheaderrevision tells
 * from 16 header bytes whether a file has revision "A" or "B". convert renames the file to a
 * timestamped backup, and convertRecords then streams the backup and cuts it into records at CR.
 * Each record goes to OldRecordReader: the first becomes the header, which creates and opens the
 * new file through TDbDynGrid, and the later ones are checked, with live ones appended by
 * db_addrow. Any failure throws std::runtime_error through fail, and convert turns that into a
 * warning that names the backup.
 */
#include "storage/db_revision_import.h"

#include "platform/notifier.h"
#include "storage/db_dyn_grid.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace {
// The read size only: the record buffer outlives each read, so a record may span two chunks.
constexpr qint64 readChunk = 1048577;
constexpr char oldFieldEnd = '\xA1';
constexpr char oldSubField = '\xBF';
const QString convertPrefix = QStringLiteral("TDBdyngridimport DoConvert(): ");

[[noreturn]] void fail(const QString& text) { throw std::runtime_error(text.toStdString()); }

// Empty text is no number, so a field missing from a record (QList::value gives an empty array)
// fails every check that uses this.
bool isNumber(const QByteArray& text)
{
    if (text.isEmpty())
        return false;
    for (const char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// A record's fields, each ended by 0xA1 (a missing final one is added).
QList<QByteArray> oldFields(QByteArray record)
{
    // Every field then ends with 0xA1, so split leaves one empty piece after the last, which
    // removeLast drops: "a\xA1b" becomes "a\xA1b\xA1", splits to ["a", "b", ""] and gives ["a",
    // "b"].
    if (!record.endsWith(oldFieldEnd))
        record += oldFieldEnd;
    QList<QByteArray> fields = record.split(oldFieldEnd);
    fields.removeLast();
    return fields;
}

// Converts the records of the backup into the new table file.
class OldRecordReader {
public:
    explicit OldRecordReader(const QString& datei) : fdatei(datei), ftable(QStringLiteral("Importer")) {}

    // The first record passed in, even an empty one, is the header. Later records of 14 bytes or
    // fewer, such as the empty ones between two CRs, are skipped.
    void record(const QByteArray& bytes)
    {
        if (fheaderDone) {
            if (bytes.size() > 14)
                dataRecord(bytes);
            return;
        }
        fheaderDone = true;
        header(bytes);
    }

private:
    void header(const QByteArray& bytes)
    {
        const QList<QByteArray> fields = oldFields(bytes);
        if (fields.value(0) != "#DB")
            fail(QStringLiteral("Dies ist keine für diesen Betriebsmodus gültige Datei! (DATEIKENNUNG)"));
        if (!isNumber(fields.value(1)))
            fail(QStringLiteral("Dies ist keine für diesen Betriebsmodus gültige Datei! (DC)"));
        frevision = fields.value(2).right(1);
        // The column count has one or two digits, so 0 to 99. A column without a flag in field 4
        // stays in memory (1). With CC "3" and flags "10", the settings are {1, 0, 1}.
        if (!isNumber(fields.value(3)) || fields.value(3).size() > 2)
            fail(QStringLiteral("Dies ist keine für diesen Betriebsmodus gültige Datei! (CC)"));
        fcolumns = fields.value(3).toInt();
        Rindexeinstellungen settings(fcolumns, 1);
        const QByteArray given = fields.value(4);
        for (int c = 0; c < fcolumns && c < given.size(); ++c)
            settings[c] = given.at(c) == '1' ? 1 : 0;
        const QString name = QFileInfo(fdatei).fileName();
        // The file is created first and then opened; db_init gets the directory and the base name
        // without extension.
        if (!ftable.db_createfile(fdatei, settings, {}, {}, fcolumns))
            fail(QStringLiteral("Datei ") + name
                 + QStringLiteral(" kann nicht reinitialisiert werden! db_createfile()"));
        if (!ftable.db_init(QFileInfo(fdatei).absolutePath(), {QFileInfo(fdatei).completeBaseName()},
                            TDbDynGrid::memoryIndexSettings))
            fail(QStringLiteral("Datei ") + name + QStringLiteral(" kann nicht reinitialisiert werden! db_init()"));
    }

    void dataRecord(const QByteArray& bytes)
    {
        // k counts only records longer than 14 bytes, starting at 0, so error positions are not
        // line numbers of the file.
        const qint64 k = fnumber++;
        if (!bytes.startsWith(oldSubField))
            fail(QStringLiteral("Lesefehler(Start) bei pos %1").arg(k));
        const QList<QByteArray> fields = oldFields(bytes.mid(1));
        const QList<QByteArray> head = fields.value(0).split(oldSubField);
        const QByteArray number = head.value(0);
        const QByteArray flag = head.value(1);
        if (number.size() != 10 || !isNumber(number))
            fail(QStringLiteral("Lesefehler(Pos) bei %1 (%2)").arg(k).arg(QString::fromLatin1(number)));
        if (flag.size() != 1 || !isNumber(flag))
            fail(QStringLiteral("Lesefehler(Flag) bei %1 (%2)").arg(k).arg(QString::fromLatin1(flag)));
        // The revision is checked only here, so a backup with no data record converts whatever its
        // revision letter.
        if (frevision != "A" && frevision != "B")
            fail(QStringLiteral("Ungültige Dateirev: ") + QString::fromLatin1(frevision));
        // Only live records (flag "0") reach the new file; deleted ones are dropped, so record
        // numbers are not carried over.
        if (flag != "0")
            return;
        dbrowdata values;
        // Missing trailing columns become empty values and extra fields are ignored. fromLatin1
        // maps byte 0xBF to U+00BF, which is then stored as TAB.
        for (int c = 1; c <= fcolumns; ++c)
            values << QString::fromLatin1(fields.value(c)).replace(QChar(0xBF), QLatin1Char('\t'));
        if (ftable.db_addrow(values) < 0)
            fail(QStringLiteral("db_addrow() Fehler"));
    }

    QString fdatei;
    TDbDynGrid ftable;
    bool fheaderDone = false;
    QByteArray frevision;
    int fcolumns = 0;
    qint64 fnumber = 0;
};

void convertRecords(const QString& backup, const QString& datei)
{
    QFile in(backup);
    if (!in.open(QIODevice::ReadOnly))
        fail(in.errorString());
    OldRecordReader reader(datei);
    QByteArray record;
    for (;;) {
        const QByteArray chunk = in.read(readChunk);
        if (chunk.isEmpty())
            break;
        // LF and zero bytes are dropped wherever they occur; only CR ends a record.
        for (const char byte : chunk) {
            if (byte == '\r') {
                reader.record(record);
                record.clear();
            } else if (byte != '\n' && byte != 0) {
                if (record.size() >= dbMaxRecordSize)
                    fail(QStringLiteral("Datensatz zu lang"));
                record += byte;
            }
        }
    }
    // A last record with no CR after it is still passed on.
    if (!record.isEmpty())
        reader.record(record);
}
}  // namespace

bool TDBdyngridimport::checkheaderrevision(const QString& datei, bool& istkonvertierbaredatei)
{
    istkonvertierbaredatei = false;
    QFile file(datei);
    if (!file.exists()) {
        showWarning(convertPrefix + QStringLiteral("%1 existiert nicht!").arg(datei));
        return false;
    }
    // A file that exists but cannot be opened yields an empty head and is reported as a failed
    // header check.
    const QByteArray head = file.open(QIODevice::ReadOnly) ? file.read(16) : QByteArray();
    // The revision letter is byte 15; a zero there means no revision was written.
    if (head.size() < 16 || !head.startsWith("#DB") || head.at(15) == 0) {
        showWarning(QStringLiteral("checkheader(): Headerprüfung fehlgeschlagen"));
        return false;
    }
    istkonvertierbaredatei = head.at(15) == 'A' || head.at(15) == 'B';
    return true;
}

bool TDBdyngridimport::convert(const QString& datei)
{
    if (!QFileInfo::exists(datei)) {
        showWarning(convertPrefix + QStringLiteral("%1 existiert nicht!").arg(datei));
        showWarning(
            QCoreApplication::translate("DbRevisionImport", "Datenkonvertierung von %1 fehlgeschlagen").arg(datei));
        return false;
    }
    // The timestamp reaches milliseconds, so only a second conversion of the same file within one
    // millisecond finds its backup name taken and fails at the rename.
    const QString backup = datei + QStringLiteral(".oldrevision")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmsszzz"));
    // QFile::rename never replaces an existing file.
    if (!QFile::rename(datei, backup)) {
        showWarning(convertPrefix + QStringLiteral("%1 konnte nicht umbenannt werden!").arg(datei));
        showWarning(
            QCoreApplication::translate("DbRevisionImport", "Datenkonvertierung von %1 fehlgeschlagen").arg(datei));
        return false;
    }
    try {
        convertRecords(backup, datei);
    } catch (const std::exception&) {
        showWarning(convertPrefix
                    + QCoreApplication::translate(
                          "DbRevisionImport",
                          "Die Altdaten konnten nicht konvertiert werden, ein Backup der Daten wird in der "
                          "Datei %1 gehalten!")
                          .arg(backup));
        return false;
    }
    return true;
}

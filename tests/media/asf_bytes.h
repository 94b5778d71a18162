#pragma once

// ASF (Windows Media) headers built byte by byte: objects, the Content Description and Extended
// Content Description objects, and a Header Extension with a Metadata Library object.

#include "media/asf_objects.h"

#include <QByteArray>
#include <QList>
#include <QtEndian>

inline QByteArray asfLe(quint64 value, int bytes)
{
    QByteArray out(8, '\0');
    qToLittleEndian(value, out.data());
    return out.left(bytes);
}

inline QByteArray asfUtf16(const QString& text, bool terminated = true)
{
    QByteArray out;
    for (QChar c : text)
        out += asfLe(c.unicode(), 2);
    return terminated ? out + QByteArray(2, '\0') : out;
}

struct AsfRecord {
    QString name;
    quint16 type;
    QByteArray value;
};

inline QByteArray asfExtended(const QList<AsfRecord>& records)
{
    QByteArray body = asfLe(records.size(), 2);
    for (const AsfRecord& r : records)
        body += asfLe(asfUtf16(r.name).size(), 2) + asfUtf16(r.name) + asfLe(r.type, 2) + asfLe(r.value.size(), 2)
            + r.value;
    return AsfObject(asfExtendedContentDescription, body);
}

inline QByteArray asfContent(const QList<QString>& texts)
{
    QByteArray lengths, values;
    for (const QString& text : texts) {
        const QByteArray value = text.isEmpty() ? QByteArray() : asfUtf16(text);
        lengths += asfLe(value.size(), 2);
        values += value;
    }
    return AsfObject(asfContentDescription, lengths + values);
}

inline QByteArray asfLibrary(const QList<AsfRecord>& records)
{
    QByteArray body = asfLe(records.size(), 2);
    for (const AsfRecord& r : records)
        body += asfLe(0, 2) + asfLe(0, 2) + asfLe(asfUtf16(r.name).size(), 2) + asfLe(r.type, 2)
            + asfLe(r.value.size(), 4) + asfUtf16(r.name) + r.value;
    const QByteArray library = AsfObject(asfMetadataLibrary, body);
    return AsfObject(asfHeaderExtension, QByteArray(16, '\x11') + asfLe(6, 2) + asfLe(library.size(), 4) + library);
}

// File Properties with the file size at its place (filled in by asfFile), and a made-up body.
inline QByteArray asfPropertiesObject()
{
    return AsfObject(asfFileProperties, QByteArray(16, '\x22') + QByteArray(8, '\0') + QByteArray(56, '\x33'));
}

// A whole file: the header with the objects, then a data object standing in for the audio.
inline QByteArray asfFile(const QList<QByteArray>& objects, const QByteArray& data)
{
    QByteArray children;
    for (const QByteArray& object : objects)
        children += object;
    QByteArray header = asfHeaderObject.toByteArray() + asfLe(30 + children.size(), 8) + asfLe(objects.size(), 4)
        + QByteArray("\x01\x02", 2) + children;
    QByteArray file = header + data;
    const qsizetype properties = file.indexOf(asfFileProperties.toByteArray());
    if (properties >= 0)
        qToLittleEndian<quint64>(file.size(), file.data() + properties + 40);
    return file;
}

// Stands in for the data object: an object of an unknown kind with bytes no reader takes for one.
inline QByteArray asfData()
{
    QByteArray body;
    for (int i = 0; i < 700; ++i)
        body += char(i * 7);
    return AsfObject(QByteArrayView("\x36\x26\xB2\x75\x8E\x66\xCF\x11\xA6\xD9\x00\xAA\x00\x62\xCE\x6C", 16), body);
}

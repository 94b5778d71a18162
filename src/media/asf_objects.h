#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QList>
#include <QString>

#include <optional>

// The header of ASF (Windows Media) files: the Header Object, its child objects (each a 16-byte
// GUID and a 64-bit little-endian size that counts the 24 bytes of both), and the attributes of the
// Content Description, Extended Content Description, Metadata and Metadata Library objects. Every
// length is checked against its object; an object that does not fit ends the walk.

using RAsfGuid = QByteArrayView;  // 16 bytes as the file stores them
extern const RAsfGuid asfHeaderObject;
extern const RAsfGuid asfFileProperties;
extern const RAsfGuid asfContentDescription;
extern const RAsfGuid asfExtendedContentDescription;
extern const RAsfGuid asfHeaderExtension;
extern const RAsfGuid asfMetadata;
extern const RAsfGuid asfMetadataLibrary;
constexpr qint64 asfObjectHeaderSize = 24;
constexpr qint64 asfHeaderObjectSize = 30;  // its own fields: object header, count, two reserved bytes

enum RAsfType : quint16 {
    asfUnicode = 0,
    asfBytes = 1,
    asfBool = 2,
    asfDword = 3,
    asfQword = 4,
    asfWord = 5,
    asfGuidType = 6
};

struct RAsfObject {
    QByteArray guid;
    qint64 offset = 0;  // in the header bytes
    qint64 size = 0;    // with its 24-byte header
};

// Where an attribute was found: its place tells how its value is laid out.
enum class RAsfPlace : quint8 { ContentDescription, Extended, Metadata, Library };

struct RAsfAttribute {
    QString name;
    quint16 type = asfUnicode;
    QByteArray value;
    RAsfPlace place = RAsfPlace::Extended;
    quint16 stream = 0;
};

struct RAsfHeader {
    QByteArray bytes;  // the whole Header Object
    QList<RAsfObject> objects;
    QList<RAsfAttribute> attributes;  // in the order of the objects and their records
    bool complete = true;             // every child object and record fitted
};

// Reads the Header Object at the start of the file (at most `largest` bytes of it). nullopt when the
// file does not begin with one or it is larger; raises nothing.
std::optional<RAsfHeader> ReadAsfHeader(QIODevice& file, qint64 largest);

// The value of a string attribute (UTF-16LE without its terminating zeros), or of a number attribute
// of any width; nullopt for other types or a short value.
QString AsfString(const RAsfAttribute& attribute);
std::optional<quint64> AsfNumber(const RAsfAttribute& attribute);

// A Unicode string value, zero-terminated; a DWORD value.
QByteArray AsfStringValue(const QString& text);
QByteArray AsfDwordValue(quint32 value);

// The body (after the object header) of a Content Description object with the five texts Title,
// Author, Copyright, Description, Rating; of an Extended Content Description object with the
// attributes.
QByteArray BuildAsfContentDescription(const QList<RAsfAttribute>& texts);
QByteArray BuildAsfExtendedContentDescription(const QList<RAsfAttribute>& attributes);
// An object: GUID, size, body.
QByteArray AsfObject(RAsfGuid guid, const QByteArray& body);

// The five names of the Content Description object, in its order.
const QStringList& AsfContentDescriptionNames();

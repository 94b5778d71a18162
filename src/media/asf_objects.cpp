/*
 * Parses an ASF header held wholly in memory and builds the byte bodies that replace its
 * description objects. ReadAsfHeader reads the Header Object once. walkObjects then splits it into
 * child objects by their stored sizes. Each description object's body goes to the parser for its
 * layout, and every parser appends to one attribute list in object order. The Header Extension is
 * walked a second time, for the Metadata and Metadata Library objects nested in it. Each parser
 * checks every length against the end of its body before slicing, so a bad length stops that
 * object and clears complete instead of reading past the buffer. The builders work the other way
 * and leave the object header to AsfObject.
 */
#include "media/asf_objects.h"

#include "media/device_reads.h"

#include <QtEndian>

namespace {
constexpr char headerGuid[] = "\x30\x26\xB2\x75\x8E\x66\xCF\x11\xA6\xD9\x00\xAA\x00\x62\xCE\x6C";
constexpr char filePropertiesGuid[] = "\xA1\xDC\xAB\x8C\x47\xA9\xCF\x11\x8E\xE4\x00\xC0\x0C\x20\x53\x65";
constexpr char contentGuid[] = "\x33\x26\xB2\x75\x8E\x66\xCF\x11\xA6\xD9\x00\xAA\x00\x62\xCE\x6C";
constexpr char extendedGuid[] = "\x40\xA4\xD0\xD2\x07\xE3\xD2\x11\x97\xF0\x00\xA0\xC9\x5E\xA8\x50";
constexpr char extensionGuid[] = "\xB5\x03\xBF\x5F\x2E\xA9\xCF\x11\x8E\xE3\x00\xC0\x0C\x20\x53\x65";
constexpr char metadataGuid[] = "\xEA\xCB\xF8\xC5\xAF\x5B\x77\x48\x84\x67\xAA\x8C\x44\xFA\x4C\xCA";
constexpr char libraryGuid[] = "\x94\x1C\x23\x44\x98\x94\xD1\x49\xA1\x41\x1D\x13\x4E\x45\x70\x54";
// The nested objects start this far into the Header Extension body: 16 + 2 + 4 bytes.
constexpr qint64 extensionDataOffset = 22;  // reserved GUID, reserved 16 bits, data size

// These are unaligned little-endian reads at byte offset at; every caller checks the range before
// calling.
quint16 le16(QByteArrayView bytes, qint64 at) { return qFromLittleEndian<quint16>(bytes.data() + at); }
quint32 le32(QByteArrayView bytes, qint64 at) { return qFromLittleEndian<quint32>(bytes.data() + at); }

void appendLe16(QByteArray& out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

// Reads size/2 code units and strips every trailing zero character, so a terminated and an
// unterminated value give the same text.
QString utf16(QByteArrayView bytes)
{
    QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.data()), bytes.size() / 2);
    while (text.endsWith(QChar(u'\0')))
        text.chop(1);
    return text;
}

// The child objects of [begin, end) of the header bytes; false when one does not fit.
bool walkObjects(QByteArrayView bytes, qint64 begin, qint64 end, QList<RAsfObject>& objects)
{
    // Offsets are absolute in the header bytes, so the same walk serves the top level and the
    // Header Extension's nested range. Objects found before a misfit stay appended to objects.
    for (qint64 at = begin; at < end;) {
        // Written as end minus the header size so the comparison cannot overflow: at least 24
        // bytes must remain for the GUID and the size.
        if (at > end - asfObjectHeaderSize)
            return false;
        const quint64 size = qFromLittleEndian<quint64>(bytes.data() + at + 16);
        // A size below 24 would not move past its own header (zero would loop forever). A size
        // above the remaining range would run past end.
        if (size < asfObjectHeaderSize || size > static_cast<quint64>(end - at))
            return false;
        objects.append({bytes.sliced(at, 16).toByteArray(), at, static_cast<qint64>(size)});
        at += static_cast<qint64>(size);
    }
    return true;
}

bool contentDescription(QByteArrayView body, QList<RAsfAttribute>& attributes)
{
    if (body.size() < 10)
        return false;
    // Five 16-bit lengths come first, then the five texts back to back in name order. For example,
    // lengths 4,0,0,6,0 put Title at 10..13 and Description at 14..19, and the empty ones are
    // appended as empty values.
    qint64 at = 10;
    for (int i = 0; i < 5; ++i) {
        const qint64 length = le16(body, 2 * i);
        if (length > body.size() - at)
            return false;
        attributes.append({AsfContentDescriptionNames().at(i), asfUnicode, body.sliced(at, length).toByteArray(),
                           RAsfPlace::ContentDescription, 0});
        at += length;
    }
    return true;
}

bool extendedContentDescription(QByteArrayView body, QList<RAsfAttribute>& attributes)
{
    if (body.size() < 2)
        return false;
    const int count = le16(body, 0);
    qint64 at = 2;
    for (int i = 0; i < count; ++i) {
        // Before the name is read, its length plus the six bytes of name length, type and value
        // length must fit from at. The value length is checked separately once at has moved past
        // the name.
        if (at > body.size() - 2 || le16(body, at) > body.size() - at - 6)
            return false;
        const qint64 nameLength = le16(body, at);
        const QString name = utf16(body.sliced(at + 2, nameLength));
        at += 2 + nameLength;
        const quint16 type = le16(body, at);
        const qint64 valueLength = le16(body, at + 2);
        if (valueLength > body.size() - at - 4)
            return false;
        attributes.append({name, type, body.sliced(at + 4, valueLength).toByteArray(), RAsfPlace::Extended, 0});
        at += 4 + valueLength;
    }
    return true;
}

// Metadata and Metadata Library records: language (16), stream (16), name length (16), type (16),
// data length (32), name, data. In the Metadata object a Boolean has 16 bits.
bool metadata(QByteArrayView body, RAsfPlace place, QList<RAsfAttribute>& attributes)
{
    if (body.size() < 2)
        return false;
    const int count = le16(body, 0);
    qint64 at = 2;
    for (int i = 0; i < count; ++i) {
        // The fixed part of a record is 12 bytes. The language index at offset 0 is read past and
        // not kept.
        if (at > body.size() - 12)
            return false;
        const quint16 stream = le16(body, at + 2);
        const qint64 nameLength = le16(body, at + 4);
        const quint16 type = le16(body, at + 6);
        const qint64 dataLength = le32(body, at + 8);
        // Both checks subtract from the remaining size instead of adding to at, so a 32-bit data
        // length near its maximum cannot wrap.
        if (nameLength > body.size() - at - 12 || dataLength > body.size() - at - 12 - nameLength)
            return false;
        const QString name = utf16(body.sliced(at + 12, nameLength));
        attributes.append({name, type, body.sliced(at + 12 + nameLength, dataLength).toByteArray(), place, stream});
        at += 12 + nameLength + dataLength;
    }
    return true;
}
}  // namespace

const RAsfGuid asfHeaderObject(headerGuid, 16);
const RAsfGuid asfFileProperties(filePropertiesGuid, 16);
const RAsfGuid asfContentDescription(contentGuid, 16);
const RAsfGuid asfExtendedContentDescription(extendedGuid, 16);
const RAsfGuid asfHeaderExtension(extensionGuid, 16);
const RAsfGuid asfMetadata(metadataGuid, 16);
const RAsfGuid asfMetadataLibrary(libraryGuid, 16);

const QStringList& AsfContentDescriptionNames()
{
    static const QStringList names = {QStringLiteral("Title"), QStringLiteral("Author"), QStringLiteral("Copyright"),
                                      QStringLiteral("Description"), QStringLiteral("Rating")};
    return names;
}

std::optional<RAsfHeader> ReadAsfHeader(QIODevice& file, qint64 largest)
{
    char head[asfHeaderObjectSize];
    // The first 30 bytes must hold the header GUID, and the 64-bit size sits at offset 16.
    if (!ReadExactlyAt(file, 0, head, sizeof head) || QByteArrayView(head, 16) != asfHeaderObject)
        return std::nullopt;
    const quint64 size = qFromLittleEndian<quint64>(head + 16);
    // The declared size must cover the Header Object's own 30 bytes and is capped by both the file
    // size and largest before the buffer is allocated.
    if (size < asfHeaderObjectSize || size > static_cast<quint64>(std::min(file.size(), largest)))
        return std::nullopt;
    RAsfHeader header;
    header.bytes.resize(static_cast<qsizetype>(size));
    if (!ReadExactlyAt(file, 0, header.bytes.data(), header.bytes.size()))
        return std::nullopt;
    const QByteArrayView bytes(header.bytes);
    // Children start after the 30 bytes of own fields. complete is false if any child's size does
    // not fit, but the children found before it are still parsed below.
    header.complete = walkObjects(bytes, asfHeaderObjectSize, bytes.size(), header.objects);
    for (const RAsfObject& object : QList<RAsfObject>(header.objects)) {
        const QByteArrayView body =
            bytes.sliced(object.offset + asfObjectHeaderSize, object.size - asfObjectHeaderSize);
        bool fits = true;
        if (object.guid == asfContentDescription)
            fits = contentDescription(body, header.attributes);
        else if (object.guid == asfExtendedContentDescription)
            fits = extendedContentDescription(body, header.attributes);
        else if (object.guid == asfHeaderExtension) {
            QList<RAsfObject> nested;
            // Nested objects begin 22 bytes into the extension body, e.g. at offset+46 for an
            // extension at offset, and the walk ends at the extension's own end.
            const qint64 data = object.offset + asfObjectHeaderSize + extensionDataOffset;
            fits = body.size() >= extensionDataOffset && walkObjects(bytes, data, object.offset + object.size, nested);
            for (const RAsfObject& inner : nested) {
                const QByteArrayView innerBody =
                    bytes.sliced(inner.offset + asfObjectHeaderSize, inner.size - asfObjectHeaderSize);
                if (inner.guid == asfMetadata)
                    fits = metadata(innerBody, RAsfPlace::Metadata, header.attributes) && fits;
                else if (inner.guid == asfMetadataLibrary)
                    fits = metadata(innerBody, RAsfPlace::Library, header.attributes) && fits;
            }
        }
        header.complete = header.complete && fits;
    }
    return header;
}

QString AsfString(const RAsfAttribute& attribute)
{
    // Any type other than Unicode gives empty text rather than a conversion.
    return attribute.type == asfUnicode ? utf16(attribute.value) : QString();
}

std::optional<quint64> AsfNumber(const RAsfAttribute& attribute)
{
    const QByteArray& v = attribute.value;
    switch (attribute.type) {
        // A Boolean is 32 bits in the Extended Content Description but 16 bits in the Metadata
        // object, so the width comes from the value size. Four bytes or more read 32 bits; two or
        // three read 16.
        case asfBool:
            if (v.size() >= 4)
                return qFromLittleEndian<quint32>(v.constData());
            return v.size() >= 2 ? std::optional<quint64>(qFromLittleEndian<quint16>(v.constData())) : std::nullopt;
        case asfDword:
            return v.size() >= 4 ? std::optional<quint64>(qFromLittleEndian<quint32>(v.constData())) : std::nullopt;
        case asfQword:
            return v.size() >= 8 ? std::optional<quint64>(qFromLittleEndian<quint64>(v.constData())) : std::nullopt;
        case asfWord:
            return v.size() >= 2 ? std::optional<quint64>(qFromLittleEndian<quint16>(v.constData())) : std::nullopt;
        default:
            return std::nullopt;
    }
}

QByteArray AsfStringValue(const QString& text)
{
    // utf16() is in host order, so the loop rewrites each code unit as little-endian. Two zero
    // bytes are then appended as the terminator, so "Hi" gives 6 bytes.
    QByteArray value(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    for (qsizetype i = 0; i < value.size(); i += 2)
        qToLittleEndian(qFromUnaligned<quint16>(value.constData() + i), value.data() + i);
    return value + QByteArray(2, '\0');
}

QByteArray AsfDwordValue(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray BuildAsfContentDescription(const QList<RAsfAttribute>& texts)
{
    QByteArray lengths, values;
    // Each of the five names takes the value of the last attribute with that name, and a name with
    // none gets length 0 and no bytes. The result is ten length bytes followed by the values.
    for (const QString& name : AsfContentDescriptionNames()) {
        QByteArray value;
        for (const RAsfAttribute& text : texts)
            if (text.name == name)
                value = text.value;
        appendLe16(lengths, static_cast<quint16>(value.size()));
        values += value;
    }
    return lengths + values;
}

QByteArray BuildAsfExtendedContentDescription(const QList<RAsfAttribute>& attributes)
{
    QByteArray out;
    appendLe16(out, static_cast<quint16>(attributes.size()));
    for (const RAsfAttribute& attribute : attributes) {
        // The name is written zero-terminated, so its length includes the two terminator bytes.
        const QByteArray name = AsfStringValue(attribute.name);
        appendLe16(out, static_cast<quint16>(name.size()));
        out += name;
        appendLe16(out, attribute.type);
        appendLe16(out, static_cast<quint16>(attribute.value.size()));
        out += attribute.value;
    }
    return out;
}

QByteArray AsfObject(RAsfGuid guid, const QByteArray& body)
{
    QByteArray size(8, '\0');
    // The stored size counts the 24-byte object header as well: a 10-byte body gives 34.
    qToLittleEndian(static_cast<quint64>(asfObjectHeaderSize + body.size()), size.data());
    return guid.toByteArray() + size + body;
}

/*
 * Reads and writes the text attributes of WMA/ASF files through the advanced tag fields.
 * loadfromfile reads the ASF header and maps its attributes in readAttributes. Attributes no field
 * maps become raw tags with a display text. savetofile reads the header again from disk and
 * refuses to write when the last read was incomplete (unless keintag) or the header is damaged. It
 * builds the new header in rebuiltHeader from wantedAttributes, then writes it through
 * TTagReplacement followed by the original data after the old header. The rating and groups are
 * kept in the Rating attribute as "TRAKSIL", a separator, one digit and the group text, with the
 * rating also mirrored into WM/SharedUserRating.
 */
#include "media/advanced_wma.h"

#include "media/asf_objects.h"
#include "media/tag_text.h"
#include "storage/text_file_error.h"

#include <QCoreApplication>
#include <QFile>
#include <QtEndian>

#include <array>
#include <exception>

namespace {
// A header is read up to this size (pictures included).
constexpr qint64 largestHeader = 64 * 1024 * 1024;
// After the File Properties object's own header and its 16-byte File ID GUID comes the 64-bit file
// size.
constexpr qint64 fileSizeOffset = asfObjectHeaderSize + 16;  // in the File Properties object

struct RWmaField {
    const char* name;  // as written; compared upper-cased
    QString RAdvancedTags::*field;
};
// In the order they are written.
const std::array<RWmaField, 12> wmaFields = {{
    {"Author", &RAdvancedTags::Artist},
    {"Title", &RAdvancedTags::Title},
    {"WM/Genre", &RAdvancedTags::genre},
    {"Copyright", &RAdvancedTags::copyright},
    {"WM/Composer", &RAdvancedTags::composer},
    {"Description", &RAdvancedTags::comment},
    {"WM/AuthorURL", &RAdvancedTags::url},
    {"WM/BeatsPerMinute", &RAdvancedTags::bpm},
    {"WM/EncodedBy", &RAdvancedTags::encoder},
    {"WM/OriginalArtist", &RAdvancedTags::orgartist},
    {"WM/AlbumTitle", &RAdvancedTags::Album},
    {"WM/Year", &RAdvancedTags::Year},
}};
// Read only when the field's own attribute is missing.
const std::array<RWmaField, 2> wmaFallbacks = {{
    {"WM/Publisher", &RAdvancedTags::copyright},
    {"WM/BPM", &RAdvancedTags::bpm},
}};
// When its text starts with ownMarker, this attribute holds the program's rating and groups.
const QString ratingName = QStringLiteral("Rating");
const QString trackName = QStringLiteral("WM/TrackNumber");
const QString sharedRatingName = QStringLiteral("WM/SharedUserRating");
// Layout: the seven marker characters, a separator at index 7, the rating digit at index 8, a
// separator at index 9, then the groups. For example, "TRAKSIL¡3¡Rock" gives rating 3 and groups
// "Rock".
const QString ownMarker = QStringLiteral("TRAKSIL");
// Our rating 3 is written as 50. Reading only accepts these exact values.
constexpr std::array<int, 6> sharedRatings = {0, 1, 25, 50, 75, 99};  // index: our rating

// ASF attribute names are compared without regard to case.
bool named(const QString& name, const QString& wanted) { return name.compare(wanted, Qt::CaseInsensitive) == 0; }

// Returns the first table entry whose name equals the given one, ignoring case, or nullptr.
template <std::size_t N>
const RWmaField* fieldNamed(const std::array<RWmaField, N>& fields, const QString& name)
{
    for (const RWmaField& entry : fields)
        if (named(name, QLatin1String(entry.name)))
            return &entry;
    return nullptr;
}

// Input is in 100-nanosecond units and fractions of a second are dropped. For example,
// 36,000,000,000 is 3600 s, shown as "1:00:00", and 1,850,000,000 is 185 s, shown as "3:05".
QString durationText(quint64 hundredNanoseconds)
{
    const quint64 seconds = hundredNanoseconds / 10000000;
    if (seconds >= 3600)
        return QString::asprintf("%d:%2.2d:%2.2d", int(seconds / 3600), int(seconds / 60 % 60), int(seconds % 60));
    return QString::asprintf("%d:%2.2d", int(seconds / 60), int(seconds % 60));
}

// How an attribute no field maps is shown.
QString displayText(const RAsfAttribute& attribute, const QString& upper)
{
    const std::optional<quint64> number = AsfNumber(attribute);
    switch (attribute.type) {
        case asfUnicode:
            return AsfString(attribute);
        case asfBool:
            // A boolean is shown as "Ja" when its number is non-zero, otherwise "Nein".
            return number && *number ? QStringLiteral("Ja") : QStringLiteral("Nein");
        case asfDword:
        case asfWord:
            // The bitrate is divided by 1024, so 128000 shows as "125 kBit".
            if (upper == QLatin1String("BITRATE") && number)
                return QString::asprintf("%3.0f", double(*number) / 1024) + QStringLiteral(" kBit");
            return number ? QString::number(*number) : QString();
        case asfQword:
            // The file size is shown in MiB with two decimals, so 5242880 shows as "5.00 MB".
            if (upper == QLatin1String("FILESIZE") && number)
                return QString::asprintf("%3.2f", double(*number) / 1048576) + QStringLiteral(" MB");
            if (upper == QLatin1String("DURATION") && number)
                return durationText(*number);
            return number ? QString::number(*number) : QString();
        // Other attribute types, binary and GUID among them, get no display text.
        default:
            return {};
    }
}

// Fallback attributes are collected and applied after the loop, so they only fill fields no main
// attribute set. set records which fields the first copy already filled.
void readAttributes(const QList<RAsfAttribute>& attributes, TAdvancedDatahandler& h)
{
    QList<std::pair<QString RAdvancedTags::*, QString>> fallbacks;
    QList<QString RAdvancedTags::*> set;
    bool trackSet = false;
    for (const RAsfAttribute& attribute : attributes) {
        const QString upper = attribute.name.toUpper();
        const QString text = TrimTagText(AsfString(attribute));
        const std::optional<quint64> number = AsfNumber(attribute);
        // Attributes with no name or no value, and texts that are empty after trimming, are
        // skipped completely and not kept as raw tags.
        if (upper.isEmpty() || attribute.value.isEmpty() || (attribute.type == asfUnicode && text.isEmpty()))
            continue;
        // Only a text-typed attribute fills a field. A mapped name with another type falls through
        // the chain to the raw tags.
        if (const RWmaField* field = fieldNamed(wmaFields, upper); field && attribute.type == asfUnicode) {
            if (!set.contains(field->field)) {  // the first one found is the one written
                h.fTags.*field->field = text;
                set.append(field->field);
            }
        } else if (const RWmaField* fallback = fieldNamed(wmaFallbacks, upper);
                   fallback && attribute.type == asfUnicode) {
            fallbacks.append({fallback->field, text});
        } else if (named(upper, ratingName) && attribute.type == asfUnicode) {
            if (text.size() >= 9 && text.startsWith(ownMarker)) {
                // text.size() >= 9 ensures index 8 exists. A non-digit there leaves the rating
                // unchanged, and mid(10) gives empty groups when the text is shorter.
                if (text.at(8).isDigit())
                    h.fTags.v_rating = text.at(8).digitValue();
                h.fTags.v_groups = text.mid(10);
            }
        } else if (named(upper, trackName) && (number || attribute.type == asfUnicode)) {
            if (!trackSet)
                h.fTags.Track = number ? QString::number(*number) : text;
            trackSet = true;
        } else if (named(upper, sharedRatingName) && number) {
            for (int rating = 1; rating < int(sharedRatings.size()); ++rating)
                if (*number == quint64(sharedRatings[rating]))
                    h.fTags.v_rating = rating;
        } else {
            // The upper-cased name is stored as the frame name. The offset is 0 and the length is
            // the value's size in bytes.
            h.fMoreTags.append(RAdvancedRawTag{tt_wma,
                                               upper,
                                               {},
                                               false,
                                               attribute.value,
                                               displayText(attribute, upper),
                                               0,
                                               static_cast<qint32>(attribute.value.size())});
        }
    }
    for (const auto& [field, value] : fallbacks)
        if ((h.fTags.*field).isEmpty())
            h.fTags.*field = value;
}

// The value each mapped attribute gets: empty to delete it; nullopt (the track only) to leave it.
QList<std::pair<QString, std::optional<RAsfAttribute>>> wantedAttributes(const RAdvancedTags& tags)
{
    // The twelve fields in table order, then Rating, the track (when it is empty or a plain
    // number) and the shared rating.
    QList<std::pair<QString, std::optional<RAsfAttribute>>> wanted;
    const auto text = [](const QString& name, const QString& value) {
        // An empty text becomes an empty value, which rebuiltHeader treats as a deletion.
        return RAsfAttribute{name, asfUnicode, value.isEmpty() ? QByteArray() : AsfStringValue(value)};
    };
    const auto dword = [](const QString& name, quint32 value) {
        // A zero number likewise becomes an empty value, which deletes the attribute.
        return RAsfAttribute{name, asfDword, value == 0 ? QByteArray() : AsfDwordValue(value)};
    };
    for (const RWmaField& field : wmaFields)
        wanted.append({QLatin1String(field.name), text(QLatin1String(field.name), TrimTagText(tags.*field.field))});
    // Always non-empty, so Rating is never deleted. For example, rating 0 with no groups gives
    // "TRAKSIL¡0¡".
    const QString own = ownMarker + QChar(0xA1) + QString::number(tags.v_rating) + QChar(0xA1) + tags.v_groups;
    wanted.append({ratingName, text(ratingName, own)});
    const QString track = TrimTagText(tags.Track);
    bool integer = false;
    const uint trackNumber = track.toUInt(&integer);
    // An empty track gives 0 and deletes the attribute. A track such as "3/12" is left out
    // entirely, so the file's own attribute is copied unchanged.
    if (track.isEmpty() || integer)
        wanted.append({trackName, dword(trackName, trackNumber)});
    // A rating outside 1-5 deletes WM/SharedUserRating.
    const bool rated = tags.v_rating >= 1 && tags.v_rating <= 5;
    wanted.append({sharedRatingName, dword(sharedRatingName, rated ? quint32(sharedRatings[tags.v_rating]) : 0)});
    return wanted;
}

// The new Header Object: the Content Description and Extended Content Description objects rebuilt
// with the wanted attributes (unmapped ones kept in their place), every other object as it was,
// the file size in the File Properties object set to what the new file will have.
QByteArray rebuiltHeader(const RAsfHeader& header, const RAdvancedTags& tags, qint64 dataLength)
{
    // content and extended collect the new attribute lists. placed holds wanted names already
    // found in the extended object, and inContent holds names that had a value in the Content
    // Description.
    const auto wanted = wantedAttributes(tags);
    // Every copy of a mapped attribute (ffmpeg puts the texts of the Content Description into the
    // extended object too) gets the new value, keeping its place and spelling.
    QList<RAsfAttribute> content, extended;
    QStringList placed, inContent;
    for (const RAsfAttribute& attribute : header.attributes) {
        if (attribute.place == RAsfPlace::ContentDescription && !attribute.value.isEmpty())
            inContent.append(attribute.name);
        // Only attributes from the extended object are copied here. The Content Description is
        // built again from the wanted list.
        if (attribute.place != RAsfPlace::Extended)
            continue;
        const auto match =
            std::find_if(wanted.begin(), wanted.end(), [&](const auto& w) { return named(attribute.name, w.first); });
        // Unmapped attributes keep their place and value.
        if (match == wanted.end() || !match->second) {
            extended.append(attribute);
            continue;
        }
        placed.append(match->first);
        // An empty wanted value drops this copy. Otherwise the new type and value are written
        // under the file's own spelling of the name.
        if (!match->second->value.isEmpty())
            extended.append({attribute.name, match->second->type, match->second->value});
    }
    // Wanted values not placed above are added now. A name listed by AsfContentDescriptionNames
    // goes into the content object when it had a value there or was not found at all. For example,
    // a Title that existed only in the extended object was already replaced there and is not added
    // again. Other names are appended to the extended list.
    for (const auto& [name, attribute] : wanted) {
        if (!attribute || attribute->value.isEmpty())
            continue;
        // A text of the Content Description found only in the extended object stays only there.
        if (AsfContentDescriptionNames().contains(name) && (inContent.contains(name) || !placed.contains(name)))
            content.append(*attribute);
        else if (!placed.contains(name))
            extended.append(*attribute);
    }

    QByteArray children;
    int count = 0;
    bool contentWritten = false, extendedWritten = false;
    // Offset of the File Properties object within the result, or -1 when there is none or it is
    // too short to hold the size field.
    qint64 fileProperties = -1;
    const auto add = [&](const QByteArray& object) {
        children += object;
        ++count;
    };
    // Objects keep their order. Only the two description objects are rebuilt.
    for (const RAsfObject& object : header.objects) {
        if (object.guid == asfContentDescription) {
            // Only the first Content Description is replaced and later copies are dropped. The
            // extended object is also left out when it has no attributes.
            if (!std::exchange(contentWritten, true))
                add(AsfObject(asfContentDescription, BuildAsfContentDescription(content)));
        } else if (object.guid == asfExtendedContentDescription) {
            if (!std::exchange(extendedWritten, true) && !extended.isEmpty())
                add(AsfObject(asfExtendedContentDescription, BuildAsfExtendedContentDescription(extended)));
        } else {
            // Position in the result: the Header Object's own header plus the children written so
            // far.
            if (object.guid == asfFileProperties && object.size >= fileSizeOffset + 8)
                fileProperties = asfHeaderObjectSize + children.size();
            add(header.bytes.mid(object.offset, object.size));
        }
    }
    // A Content Description is always written, empty or not. An extended object is added only when
    // it has attributes.
    if (!contentWritten)
        add(AsfObject(asfContentDescription, BuildAsfContentDescription(content)));
    if (!extendedWritten && !extended.isEmpty())
        add(AsfObject(asfExtendedContentDescription, BuildAsfExtendedContentDescription(extended)));

    // The original Header Object's own header is reused, and its size and count fields are updated
    // below.
    QByteArray result = header.bytes.left(asfHeaderObjectSize) + children;
    // Offset 16 holds the 64-bit size of the whole Header Object, and offset 24 holds the 32-bit
    // number of child objects.
    qToLittleEndian(static_cast<quint64>(result.size()), result.data() + 16);
    qToLittleEndian(static_cast<quint32>(count), result.data() + 24);
    // The new file size is the new header plus the unchanged data. For example, a 1,000,000-byte
    // file with a 5,000-byte header has 995,000 data bytes, so a 5,200-byte new header gives
    // 1,000,200.
    if (fileProperties >= 0)
        qToLittleEndian(static_cast<quint64>(result.size() + dataLength),
                        result.data() + fileProperties + fileSizeOffset);
    return result;
}

QString notOpened(const QString& filename)
{
    // The literal %s in the translated text is replaced by the file name.
    return QCoreApplication::translate("AdvancedWma", "%s konnte nicht geöffnet werden!")
        .replace(QLatin1String("%s"), filename);
}
}  // namespace

bool TAdvancedWMA::loadfromfile(const QString& filename, RTagtyp tagtyp_, bool)
{
    TAdvancedDatahandler& h = fDataHandler;
    h.beginRead(tagtyp_);
    try {
        const std::unique_ptr<QFile> file = OpenTagSource(filename);
        const std::optional<RAsfHeader> header = ReadAsfHeader(*file, largestHeader);
        // A file without a readable ASF header is an error, so loadfromfile returns false.
        if (!header)
            throwFileError(notOpened(filename));
        h.ftagpresent = true;
        h.ftagsize = static_cast<qint32>(header->bytes.size());
        // A damaged header is still mapped, but the incomplete mark later makes savetofile refuse
        // to write.
        if (!header->complete)
            h.fIncomplete = QCoreApplication::translate("AdvancedWma", "beschädigter ASF-Header");
        readAttributes(header->attributes, h);
        // Keeps a copy of the tags as read next to the editable ones.
        h.fTagsRead = h.fTags;
        return true;
    } catch (const std::exception& error) {
        h.fError = QString::fromUtf8(error.what()) + QStringLiteral(" (loadfromfile_wma verabeitung)");
        return false;
    }
}

bool TAdvancedWMA::savetofile(const QString& filename, RTagtyp, bool keintag,
                              const PcbTagUserProcess& userprocesspointer, bool)
{
    TAdvancedDatahandler& h = fDataHandler;
    // Only the error is cleared. The incomplete mark from the last read is checked next.
    h.fError.clear();
    try {
        if (!keintag && !h.fIncomplete.isEmpty())
            throwFileError(
                QCoreApplication::translate("AdvancedWma",
                                            "Die Attribute wurden nicht vollständig gelesen (%1) und werden nicht "
                                            "überschrieben")
                    .arg(h.fIncomplete));
        const std::unique_ptr<QFile> original = OpenTagSource(filename);
        // The header is read again from disk, so the rebuild works on what the file holds now.
        const std::optional<RAsfHeader> header = ReadAsfHeader(*original, largestHeader);
        if (!header)
            throwFileError(notOpened(filename));
        // A damaged header is refused even with keintag.
        if (!header->complete)
            throwFileError(QCoreApplication::translate("AdvancedWma", "Bearbeiten fehlgeschlagen")
                           + QCoreApplication::translate("AdvancedWma", " (beschädigter ASF-Header)"));
        // Everything after the old header is copied unchanged, and its length is needed for the
        // file size field.
        const qint64 dataLength = original->size() - header->bytes.size();
        const QByteArray newHeader = rebuiltHeader(*header, h.fTags, dataLength);
        TTagReplacement replacement(h, filename);
        replacement.write(newHeader);
        // Copying starts at the old header's end, with progress reported under "CopyAudioData".
        replacement.finish(*original, header->bytes.size(), QStringLiteral("CopyAudioData"), userprocesspointer);
        return true;
    } catch (const std::exception& error) {
        h.fError = QString::fromUtf8(error.what()) + QStringLiteral(" (savetofile_wma verabeitung)");
        return false;
    }
}

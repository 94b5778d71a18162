#pragma once

#include "media/advanced_tag.h"
#include "media/simple_tag.h"

#include <QString>
#include <QStringList>

#include <optional>

// The seven fields every tag and file-name function chooses from, the same in the ID3v1 tag and in
// the advanced tag.
enum class TagField { None, Track, Title, Artist, Album, Year, Genre, Comment };

// The seven fields in record order, for the loops over all of them.
inline constexpr TagField allTagFields[] = {TagField::Track, TagField::Title, TagField::Artist, TagField::Album,
                                            TagField::Year,  TagField::Genre, TagField::Comment};

// The items of a field choice box: the empty item first (nothing chosen), then "Track", "Titel",
// "Artist", "Album", "Jahr", "Genre", "Kommentar". The boxes without an empty item use the rest.
QStringList tagFieldChoiceItems();
// Index in a box with the empty item; anything outside 1..7 is nothing.
TagField tagFieldFromChoice(int index);
int tagFieldChoice(TagField field);
// Index in a box without the empty item (0 "Track" .. 6 "Kommentar"); anything else is nothing.
TagField tagFieldFromPlainChoice(int index);
int tagFieldPlainChoice(TagField field);

// The English names the command line uses: track, title, artist, album, year, genre, comment.
std::optional<TagField> tagFieldFromName(const QString& name);
QString tagFieldName(TagField field);

// The member of a seven-field record (RSimpleTags, RAdvancedTags: both name the fields alike);
// nullptr for nothing chosen.
template <typename Record>
QString Record::*tagFieldMember(TagField field)
{
    switch (field) {
        case TagField::Track:
            return &Record::Track;
        case TagField::Title:
            return &Record::Title;
        case TagField::Artist:
            return &Record::Artist;
        case TagField::Album:
            return &Record::Album;
        case TagField::Year:
            return &Record::Year;
        case TagField::Genre:
            return &Record::genre;
        case TagField::Comment:
            return &Record::comment;
        case TagField::None:
            break;
    }
    return nullptr;
}

// Nothing chosen reads as empty and writes nothing.
template <typename Record>
QString tagFieldValue(const Record& record, TagField field)
{
    QString Record::*member = tagFieldMember<Record>(field);
    return member ? record.*member : QString();
}
template <typename Record>
void setTagFieldValue(Record& record, TagField field, const QString& value)
{
    if (QString Record::*member = tagFieldMember<Record>(field))
        record.*member = value;
}

// A field of a tag object, read or set through its record.
QString fieldOfTag(const TSimpleTag& tag, TagField field);
QString fieldOfTag(const TAdvancedTag& tag, TagField field);
void setFieldOfTag(TSimpleTag& tag, TagField field, const QString& value);
void setFieldOfTag(TAdvancedTag& tag, TagField field, const QString& value);

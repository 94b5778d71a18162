/*
 * Maps each TagField to three outside forms: its index in a choice box (with or without the
 * leading empty item), its English command-line name, and a field of a tag object. The index
 * mapping depends on the enum order matching the item order. None is 0, which matches the empty
 * item, and Track is 1. A tag object's field is read from its record, and set by copying the
 * record, changing it and putting it back.
 */
#include "functions/tags/tag_fields.h"

#include <QCoreApplication>

#include <array>

namespace {
struct FieldNames {
    TagField field;
    const char* cliName;
};
// Both lookups search this table linearly. A field missing from it makes tagFieldFromName give
// nullopt and tagFieldName an empty string.
constexpr std::array<FieldNames, 7> names = {{
    {TagField::Track, "track"},
    {TagField::Title, "title"},
    {TagField::Artist, "artist"},
    {TagField::Album, "album"},
    {TagField::Year, "year"},
    {TagField::Genre, "genre"},
    {TagField::Comment, "comment"},
}};
}  // namespace

QStringList tagFieldChoiceItems()
{
    // The items must stay in enum order, because tagFieldFromChoice casts the index straight to
    // TagField. For example, index 2 ("Titel") is TagField::Title.
    return {QString(),
            QCoreApplication::translate("TagFields", "Track"),
            QCoreApplication::translate("TagFields", "Titel"),
            QCoreApplication::translate("TagFields", "Artist"),
            QCoreApplication::translate("TagFields", "Album"),
            QCoreApplication::translate("TagFields", "Jahr"),
            QCoreApplication::translate("TagFields", "Genre"),
            QCoreApplication::translate("TagFields", "Kommentar")};
}

TagField tagFieldFromChoice(int index)
{
    // The empty item 0, negatives and 8 or more all give None. For example, 5 gives Year.
    return index >= 1 && index <= 7 ? static_cast<TagField>(index) : TagField::None;
}

int tagFieldChoice(TagField field) { return static_cast<int>(field); }

// Shifts the index by one: plain index 0 becomes 1 (Track), and -1 becomes 0 (None).
TagField tagFieldFromPlainChoice(int index) { return tagFieldFromChoice(index + 1); }

// None gives -1, an index the box has no item for.
int tagFieldPlainChoice(TagField field) { return tagFieldChoice(field) - 1; }

std::optional<TagField> tagFieldFromName(const QString& name)
{
    for (const FieldNames& entry : names)
        if (name == QLatin1String(entry.cliName))
            return entry.field;
    return std::nullopt;
}

QString tagFieldName(TagField field)
{
    for (const FieldNames& entry : names)
        if (entry.field == field)
            return QString::fromLatin1(entry.cliName);
    return {};
}

QString fieldOfTag(const TSimpleTag& tag, TagField field) { return tagFieldValue(tag.supportedtags(), field); }

QString fieldOfTag(const TAdvancedTag& tag, TagField field) { return tagFieldValue(tag.supportedtags(), field); }

void setFieldOfTag(TSimpleTag& tag, TagField field, const QString& value)
{
    // setsupportedtags takes the whole record, so the fields that were not chosen are written back
    // with the values just read.
    RSimpleTags fields = tag.supportedtags();
    setTagFieldValue(fields, field, value);
    tag.setsupportedtags(fields);
}

void setFieldOfTag(TAdvancedTag& tag, TagField field, const QString& value)
{
    RAdvancedTags fields = tag.supportedtags();
    setTagFieldValue(fields, field, value);
    tag.setsupportedtags(fields);
}

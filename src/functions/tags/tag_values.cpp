/*
 * Loads a file's ID3v1 and advanced tags into tag objects, either to read their merged values or
 * to get ready for a write. readTagValues carries on past failed loads and collects their texts.
 * The two loaders for writing stop at the first failure and return its text.
 */
#include "functions/tags/tag_values.h"

#include "functions/tags/tag_fields.h"
#include "media/advanced_tag.h"

#include <QCoreApplication>

namespace {
// Only non-blank trimmed values overwrite, so a blank field keeps what an earlier call set.
// Calling it for the advanced tag second lets that tag win.
template <typename Record>
void takePresentValues(RSimpleTags& values, const Record& tag, bool present)
{
    if (!present)
        return;
    for (const TagField field : allTagFields) {
        const QString value = tagFieldValue(tag, field).trimmed();
        if (!value.isEmpty())
            setTagFieldValue(values, field, value);
    }
}
}  // namespace

QString loadErrorText(const QString& error)
{
    return QCoreApplication::translate("TagValues", "Fehler beim Laden des Tag ") + error;
}

TagReading readTagValues(TSimpleTag& simple, TAdvancedTag& advanced, const QString& path)
{
    TagReading reading;
    // A failed load does not stop the read; the error texts are appended without a separator.
    if (!simple.loadfromfile(path))
        reading.loadErrors += loadErrorText(simple.error());
    // false loads the tag without its pictures.
    if (!advanced.loadfromfile(path, false))
        reading.loadErrors += loadErrorText(advanced.Error());
    takePresentValues(reading.values, simple.supportedtags(), simple.tagPresent());
    takePresentValues(reading.values, advanced.supportedtags(), advanced.TagPresent());
    return reading;
}

std::optional<QString> loadAdvancedForWriting(TAdvancedTag& advanced, const QString& path)
{
    if (!advanced.loadfromfile(path, true))
        return loadErrorText(advanced.Error());
    // A non-empty Incomplete text counts as a failure even when loadfromfile returned true.
    if (!advanced.Incomplete().isEmpty())
        return loadErrorText(advanced.Incomplete());
    return std::nullopt;
}

std::optional<QString> loadTagsForWriting(TSimpleTag& simple, TAdvancedTag& advanced, const QString& path)
{
    // A failure here returns before the advanced tag is touched.
    if (!simple.loadfromfile(path))
        return loadErrorText(simple.error());
    return loadAdvancedForWriting(advanced, path);
}

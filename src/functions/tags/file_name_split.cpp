/*
 * Cuts a file's name into tag values in one pass over its characters: a token grows until the
 * current separator's first character or the name's end, then goes to the field the pattern picks
 * for it. The count k of separators met chooses both the next separator and the target field;
 * after three, only the name's end closes a token.
 */
#include "functions/tags/file_name_split.h"

#include "exec/path_helpers.h"

namespace {
void trimAll(RSimpleTags& values)
{
    for (const TagField field : allTagFields)
        setTagFieldValue(values, field, tagFieldValue(values, field).trimmed());
}
}  // namespace

RSimpleTags dateiname_zerlegen(const QString& path, const FileNamePattern& pattern)
{
    RSimpleTags values;
    const QString name = NameWithoutExt(path).trimmed();
    if (name.isEmpty())
        return values;
    const QChar blank = QLatin1Char(' ');
    int k = 0;  // the field in work, 0-based
    QString token;
    const qsizetype n = name.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = name[i];
        const QString& separator = k < 3 ? pattern.separator[k] : QString();
        const bool isSeparator = !separator.isEmpty() && c == separator[0];
        // A separator at the first or last position is never spaced, since one neighbour is
        // missing.
        const bool spaced = i > 0 && i + 1 < n && name[i - 1] == blank && name[i + 1] == blank;
        const bool last = i + 1 == n;
        const bool ends = last || (isSeparator && (!pattern.separatorsOnlyWithSpaces || spaced));
        if (!ends) {
            token += c;
            continue;
        }
        if (last)
            token += c;
        const TagField target = pattern.wahl[k];
        if (isSeparator)
            ++k;
        setTagFieldValue(values, target, token.trimmed());
        token.clear();
    }
    if (k == 0) {
        values = {};
        setTagFieldValue(values, pattern.wahlsonst, name);
    }
    trimAll(values);
    return values;
}

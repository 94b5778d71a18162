/*
 * Builds the text by which media files are compared and writes it, with the file size, into a
 * file-list row. Tag readers come from the calling thread's data, so concurrent callers each use
 * readers of their own. When the tags yield only blanks, the file name without extension takes
 * their place.
 */
#include "collection/comparison_text.h"

#include "exec/path_helpers.h"
#include "exec/thread_data.h"
#include "media/advanced_tag.h"
#include "media/simple_tag.h"
#include "media/tag_text.h"
#include "storage/dyn_grid.h"

#include <QFileInfo>

// Title and artist from the ID3v1 tag, replaced by those of the advanced tag where it has them.
QString comparisonTextFromTags(const QString& path, Rthreadrundata& data)
{
    QString title, artist;
    TSimpleTag& simple = data.Objects.get<TSimpleTag>();
    if (simple.loadfromfile(path) && simple.tagPresent()) {
        if (!simple.Title().trimmed().isEmpty())
            title = simple.Title();
        if (!simple.Artist().trimmed().isEmpty())
            artist = simple.Artist();
    }
    // Read second so that its non-blank title and artist override the ID3v1 values. An ID3v1 title
    // "Song" with a blank advanced title stays "Song".
    TAdvancedTag& advanced = data.Objects.get<TAdvancedTag>();
    if (advanced.loadfromfile(path, false) && advanced.TagPresent()) {
        if (!advanced.Title().trimmed().isEmpty())
            title = advanced.Title();
        if (!advanced.Artist().trimmed().isEmpty())
            artist = advanced.Artist();
    }
    title = CleanTagText(title, false);
    artist = CleanTagText(artist, false);
    // Artist "A" with an empty title gives "A" after trimming. When both are empty, a null QString
    // is returned, so the caller falls back to the name.
    return artist.isEmpty() && title.isEmpty() ? QString() : (artist + QLatin1Char(' ') + title).trimmed();
}

void fillComparisonColumns(TdynGrid& list, int row, bool useTags, Rthreadrundata& data)
{
    const QString path = list.getcell(0, row);
    const QFileInfo file(path);
    if (path.isEmpty() || !file.isFile())
        return;
    QString text = useTags ? comparisonTextFromTags(path, data) : QString();
    // Text made only of blanks also counts as missing.
    if (text.trimmed().isEmpty())
        text = NameWithoutExt(path);
    list.setcell(1, row, text);
    list.setcell(2, row, QString::number(file.size()));
}

/*
 * Derives names from a file path and tag fields for the tag editor, and checks typed rename names.
 * Each function stands alone and returns empty text where it has nothing to offer.
 */
#include "functions/tags/tag_editor_names.h"

#include "exec/path_helpers.h"
#include "functions/tags/file_name_text.h"
#include "media/tag_text.h"

#include <QCoreApplication>

ArtistTitle artistTitleFromFileName(const QString& path)
{
    const QString name = NameWithoutExt(path);
    const qsizetype dash = name.indexOf(QLatin1Char('-'));
    ArtistTitle result;
    if (dash < 0) {
        result.title = name.trimmed();
        return result;
    }
    result.artist = name.left(dash).trimmed();
    result.title = name.mid(dash + 1).remove(QLatin1Char('-')).trimmed();
    // A name whose only dash ends it, such as "Artist -", leaves the title empty, so the text
    // before the dash becomes the title instead.
    if (result.title.isEmpty())
        std::swap(result.artist, result.title);
    return result;
}

QString tagEditorDisplayName(const QString& path, const QString& artist, const QString& title)
{
    const QString a = artist.trimmed();
    const QString t = title.trimmed();
    if (!a.isEmpty() && !t.isEmpty())
        return a + QStringLiteral(" - ") + t;
    // Only one of the two is set at this point, so joining them gives just that one, without the
    // separator.
    if (!a.isEmpty() || !t.isEmpty())
        return a + t;
    return NameWithoutExt(path);
}

QString renameProposalFromTag(const QString& path, const QString& artist, const QString& title)
{
    const QChar blank = QLatin1Char(' ');
    const QString a = FileNameFromText(CleanTagText(artist, false), blank);
    const QString t = FileNameFromText(CleanTagText(title, false), blank);
    if (a.isEmpty() && t.isEmpty())
        return {};
    // The separator is added only when both parts survive cleaning, so "Song" alone gives "Song"
    // plus the extension.
    const QString name = a.isEmpty() ? t : (t.isEmpty() ? a : a + QStringLiteral(" - ") + t);
    return name + ExtensionOf(path);
}

QString renameNameRefusal(const QString& name)
{
    // The blank check trims the name, but the "." and ".." checks compare the name as typed.
    if (name.trimmed().isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
        || name.contains(QLatin1Char('/')) || name.contains(QChar(0)))
        return QCoreApplication::translate("TagEditorNames", "Ungültiger Dateiname");
    return {};
}

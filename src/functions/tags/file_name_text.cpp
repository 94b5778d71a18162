/*
 * Helpers that turn texts and paths into file names and sibling paths; only PathTaken looks at the
 * file system.
 */
#include "functions/tags/file_name_text.h"

#include "exec/path_helpers.h"

#include <QFileInfo>

#include <algorithm>

QString FileNameFromText(const QString& text, QChar replacement)
{
    const bool onlyDots =
        std::all_of(text.begin(), text.end(), [](QChar c) { return c == QLatin1Char('.') || c.isSpace(); });
    return onlyDots ? QString() : SafeFileName(text, replacement);
}

QString ExtensionOf(const QString& path)
{
    // Without a slash, lastIndexOf gives -1 and mid(0) keeps the whole path; "a.b/c" gives the
    // name "c" and so no extension.
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot);
}

QString SiblingPath(const QString& path, const QString& nameWithExtension)
{
    const QString folder = FolderOf(path);
    if (folder.isEmpty())
        return nameWithExtension;
    return (folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/')) + nameWithExtension;
}

bool PathTaken(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

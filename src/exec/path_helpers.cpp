/*
 * String helpers that split POSIX paths at the last '/', turn free text into a usable file name
 * and find a picture beside a file. Disc folders such as "CD2" make the album-name lookup and the
 * picture search look one level up.
 */
#include "exec/path_helpers.h"

#include <QDir>
#include <QFileInfo>

namespace {
bool isForbiddenInName(QChar c)
{
    switch (c.unicode()) {
        case u'"':
        case u'*':
        case u'/':
        case u':':
        case u'<':
        case u'>':
        case u'?':
        case u'\\':
        case u'|':
            return true;
        default:
            return false;
    }
}

// Folders named "CD...", "DISK..." or "DISC..." hold one disc of an album.
bool isDiscFolderName(const QString& name)
{
    // Matching is by prefix, ignoring case: "cd2", "Disc 1" and "Diskette" all count.
    const QString padded = name.leftJustified(4, QLatin1Char(' ')).toUpper();
    return padded.startsWith(QLatin1String("CD")) || padded.startsWith(QLatin1String("DISK"))
        || padded.startsWith(QLatin1String("DISC"));
}

QString firstMatchingImage(const QString& folder, const QString& mask)
{
    const QStringList masks = mask.isEmpty()
        ? QStringList{QStringLiteral("*.png"), QStringLiteral("*.jpg"), QStringLiteral("*.bmp")}
        : QStringList{mask};
    QDir dir(folder);
    for (const QString& pattern : masks) {
        // Only the first matching entry counts; if it is no usable file, the next pattern is tried.
        const QFileInfoList entries =
            dir.entryInfoList({pattern}, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                              QDir::Name | QDir::IgnoreCase);
        // Directories, hidden and system entries are listed too, so a folder named "x.png" that
        // sorts first makes this pattern yield nothing.
        if (!entries.isEmpty() && entries.first().isFile() && entries.first().size() > 0)
            return entries.first().filePath();
    }
    return {};
}
}  // namespace

QString NameWithoutExt(const QString& path)
{
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // Example: "/m/b.tar.gz" gives "b.tar"; a name without '.' is returned whole.
    return dot < 0 ? name : name.left(dot);
}

QString SafeFileName(const QString& text, QChar replacement)
{
    QString name;
    for (QChar c : text.trimmed()) {
        if (c.unicode() < 32)
            continue;
        name += isForbiddenInName(c) ? replacement : c;
    }
    if (name.startsWith(QLatin1Char('.')))
        name[0] = replacement;
    if (name.endsWith(QLatin1Char('.')))
        name[name.size() - 1] = replacement;
    // Trimmed again because dropped characters or a space as replacement can leave blanks at the
    // ends. Example with '_': " a:b. " gives "a_b_".
    name = name.trimmed();
    // "." and ".." would name the folder itself or its parent.
    if (!name.isEmpty() && name.count(QLatin1Char('.')) == name.size())
        name.fill(QLatin1Char('_'));
    return name;
}

QString FolderOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return {};
    // Example: "/m/a/b.mp3" gives "/m/a", "/x" gives "/", and "b.mp3" gives an empty folder.
    return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

QString FileNameOf(const QString& path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1).trimmed(); }

QString AlbumFolderName(const QString& path)
{
    const QString folder = FolderOf(path);
    const QString name = FileNameOf(folder);
    // Example: "/m/Album/CD2/t.mp3" has the folder name "CD2", so "Album" is returned.
    return isDiscFolderName(name) ? FileNameOf(FolderOf(folder)) : name;
}

QString FindFolderImage(const QString& file, const QString& mask)
{
    const QString folder = FolderOf(file);
    QString image = firstMatchingImage(folder, mask);
    // The parent is searched only when the file's own folder has no match.
    if (image.isEmpty() && isDiscFolderName(FileNameOf(folder)))
        image = firstMatchingImage(FolderOf(folder), mask);
    return image;
}

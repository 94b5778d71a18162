/*
 * Keeps a language code for each executable path in the SPRACHE section of an INI file, with one
 * key per path. Reading returns empty when the file is missing or cannot be loaded. Writing
 * creates the folder, loads the file and saves it back. Removing succeeds at once when there is no
 * file.
 */
#include "shell/language_store.h"

#include "storage/ini_file.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace {
const QString section = QStringLiteral("SPRACHE");

// A path as a settings key: '=' would end the key, so it is percent-encoded (as is '%').
QString keyOf(const QString& path) { return QString::fromLatin1(QUrl::toPercentEncoding(path, "/ ")); }
}  // namespace

LanguageStore::LanguageStore(const QString& file) : file_(file) {}

QString LanguageStore::defaultFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Veltrasond/sprache.ini");
}

QString LanguageStore::code(const QString& executablePath) const
{
    IniFile ini(file_);
    // A missing file is checked first, so empty is returned without an attempt to load.
    if (!QFileInfo::exists(file_) || !ini.load())
        return {};
    return ini.readString(section, keyOf(executablePath), QString());
}

// Writes the same code for each path given; with an empty list the file is only loaded and saved
// again.
bool LanguageStore::setCode(const QStringList& executablePaths, const QString& code)
{
    QDir().mkpath(QFileInfo(file_).absolutePath());
    IniFile ini(file_);
    // If loading fails, nothing is written and false is returned.
    if (!ini.load())
        return false;
    for (const QString& path : executablePaths)
        ini.writeString(section, keyOf(path), code);
    return ini.save();
}

bool LanguageStore::remove(const QStringList& executablePaths)
{
    // With no file there is nothing to remove, which counts as success.
    if (!QFileInfo::exists(file_))
        return true;
    IniFile ini(file_);
    if (!ini.load())
        return false;
    for (const QString& path : executablePaths)
        ini.removeKey(section, keyOf(path));
    return ini.save();
}

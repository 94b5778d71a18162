/*
 * Holds an INI file in memory as an ordered list of sections with ordered key-value entries.
 * Section names and keys compare case-insensitively. load replaces the contents from the file, the
 * read and write methods work only on memory, and save writes everything back. Changes are lost
 * unless save is called.
 */
#include "storage/ini_file.h"

#include <QFile>
#include <QSaveFile>

namespace {
bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
}  // namespace

IniFile::IniFile(const QString& path) : path_(path) {}

// Earlier contents are dropped first. A missing file is created empty and counts as success.
bool IniFile::load()
{
    sections_.clear();
    QFile file(path_);
    if (!file.exists()) {
        if (!file.open(QIODevice::WriteOnly))
            return false;
        return true;
    }
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = file.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    // Entries before the first section header have no section and are skipped.
    Section* current = nullptr;
    for (const QString& rawLine : QString::fromUtf8(bytes).split(QLatin1Char('\n'))) {
        QString line = rawLine;
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char(';')))
            continue;
        if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
            // A repeated header, even in other case, continues the existing section instead of
            // adding a second one.
            current = &sectionFor(trimmed.mid(1, trimmed.size() - 2).trimmed());
            continue;
        }
        // The split is at the first '=', so "a=b=c" gives key "a" and value "b=c". Lines without
        // '=' are ignored.
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (current == nullptr || equals < 0)
            continue;
        const QString key = line.left(equals).trimmed();
        // When a key repeats in a section, its first value is kept.
        if (!key.isEmpty() && findEntry(current->name, key) == nullptr)
            current->entries.push_back(Entry{key, line.mid(equals + 1).trimmed()});
    }
    return true;
}

bool IniFile::save() const
{
    // The file is written with a UTF-8 BOM and CRLF line ends, and a blank line follows each
    // section.
    QByteArray out("\xEF\xBB\xBF");
    for (const Section& section : sections_) {
        out += '[' + section.name.toUtf8() + "]\r\n";
        for (const Entry& entry : section.entries)
            out += entry.key.toUtf8() + '=' + entry.value.toUtf8() + "\r\n";
        out += "\r\n";
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // save leaves the old file in place.
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(out);
    return file.commit();
}

const IniFile::Section* IniFile::findSection(const QString& name) const
{
    for (const Section& section : sections_)
        if (sameName(section.name, name))
            return &section;
    return nullptr;
}

// Returns the existing section whose name matches case-insensitively, or appends a new one with
// the given spelling.
IniFile::Section& IniFile::sectionFor(const QString& name)
{
    for (Section& section : sections_)
        if (sameName(section.name, name))
            return section;
    sections_.push_back(Section{name, {}});
    return sections_.back();
}

const IniFile::Entry* IniFile::findEntry(const QString& section, const QString& key) const
{
    const Section* found = findSection(section);
    if (found == nullptr)
        return nullptr;
    for (const Entry& entry : found->entries)
        if (sameName(entry.key, key))
            return &entry;
    return nullptr;
}

QString IniFile::readString(const QString& section, const QString& key, const QString& fallback) const
{
    const Entry* entry = findEntry(section, key);
    return entry ? entry->value : fallback;
}

int IniFile::readInteger(const QString& section, const QString& key, int fallback) const
{
    bool ok = false;
    // A missing key or a non-numeric value fails toInt and yields the fallback.
    const int value = readString(section, key, QString()).toInt(&ok);
    return ok ? value : fallback;
}

bool IniFile::readBool(const QString& section, const QString& key, bool fallback) const
{
    // Any nonzero integer reads as true. A value such as "yes" is not an integer, so the fallback
    // decides.
    return readInteger(section, key, fallback ? 1 : 0) != 0;
}

bool IniFile::hasKey(const QString& section, const QString& key) const { return findEntry(section, key) != nullptr; }

QStringList IniFile::sectionNames() const
{
    QStringList names;
    for (const Section& section : sections_)
        names << section.name;
    return names;
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    Section& target = sectionFor(section);
    for (Entry& entry : target.entries) {
        // An existing key keeps its original spelling and only its value changes. A new key is
        // appended at the end of its section, and the section is created if needed.
        if (sameName(entry.key, key)) {
            entry.value = value;
            return;
        }
    }
    target.entries.push_back(Entry{key, value});
}

void IniFile::writeInteger(const QString& section, const QString& key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString& section, const QString& key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::removeKey(const QString& section, const QString& key)
{
    for (Section& s : sections_)
        if (sameName(s.name, section))
            std::erase_if(s.entries, [&](const Entry& e) { return sameName(e.key, key); });
}

void IniFile::eraseSection(const QString& section)
{
    std::erase_if(sections_, [&](const Section& s) { return sameName(s.name, section); });
}

void IniFile::clear() { sections_.clear(); }

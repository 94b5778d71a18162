#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The settings file: sections and "key=value" lines, names compared ignoring case, values kept
// exactly as written (no quoting, no inline comments: values may hold ';' and '"').
// The whole file is held in memory; save() replaces the file atomically.
class IniFile {
public:
    explicit IniFile(const QString& path);

    // Reads the file, creating it empty when it is missing. False when it cannot be read or created.
    bool load();
    // Writes the file (UTF-8 with byte-order mark) through a temporary file. False on failure.
    bool save() const;
    const QString& path() const { return path_; }

    QString readString(const QString& section, const QString& key, const QString& fallback) const;
    int readInteger(const QString& section, const QString& key, int fallback) const;
    bool readBool(const QString& section, const QString& key, bool fallback) const;
    bool hasKey(const QString& section, const QString& key) const;
    QStringList sectionNames() const;

    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInteger(const QString& section, const QString& key, int value);
    void writeBool(const QString& section, const QString& key, bool value);
    void removeKey(const QString& section, const QString& key);
    void eraseSection(const QString& section);
    void clear();

private:
    struct Entry {
        QString key;
        QString value;
    };
    struct Section {
        QString name;
        std::vector<Entry> entries;
    };
    const Section* findSection(const QString& name) const;
    Section& sectionFor(const QString& name);
    const Entry* findEntry(const QString& section, const QString& key) const;

    QString path_;
    std::vector<Section> sections_;
};

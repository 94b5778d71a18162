#pragma once

#include <QString>
#include <QStringList>

// The interface language chosen per executable, kept in the user's configuration folder
// ($XDG_CONFIG_HOME/Veltrasond/sprache.ini), keyed by the executable's path. The code selects the
// interface language at the next start.
class LanguageStore {
public:
    explicit LanguageStore(const QString& file = defaultFile());
    static QString defaultFile();

    QString code(const QString& executablePath) const;
    bool setCode(const QStringList& executablePaths, const QString& code);
    bool remove(const QStringList& executablePaths);

private:
    QString file_;
};

#include "support/test_environment.h"

#include <QFile>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <cstdlib>

void prepareTestEnvironment()
{
    static QTemporaryDir dataFolder;
    qputenv("VELTRASOND_DATA", dataFolder.path().toUtf8());
    static ScriptedNotifier strict;
    installNotifier(&strict);
}

QString findTool(const QString& name) { return QStandardPaths::findExecutable(name); }

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

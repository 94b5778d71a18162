#pragma once

#include "media/advanced_tag.h"
#include "support/test_environment.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// A tag object and a temporary folder to write the files it reads.
struct TagFileTest : ::testing::Test {
    QTemporaryDir dir;
    TAdvancedTag tag;
    QString file(const QByteArray& bytes, const char* name)
    {
        const QString path = dir.filePath(QString::fromLatin1(name));
        writeFile(path, bytes);
        return path;
    }
};

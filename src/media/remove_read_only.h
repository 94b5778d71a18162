#pragma once

#include <QString>

// Makes a file writable for its owner when it is not; every tag writer calls it before writing.
// Failures are ignored: the write that follows reports them.
void RemoveReadOnly(const QString& filename);

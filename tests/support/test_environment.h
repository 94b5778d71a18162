#pragma once

#include "support/scripted_notifier.h"

#include <QString>
#include <QTemporaryDir>

#include <cstddef>

// Every test program runs with private data, configuration and runtime folders and a scripted
// notifier that fails on any message a test did not announce.
void prepareTestEnvironment();

// Path of a tool installed by scripts/setup.sh; empty when it is missing.
QString findTool(const QString& name);

// Writes bytes to a file, creating it; fails the test on error.
void writeFile(const QString& path, const QByteArray& bytes);
QByteArray readFile(const QString& path);
// Writes a script ("#!/bin/sh\n...") and makes it executable for its owner.
void writeExecutable(const QString& path, const QByteArray& script);

// Bytes the allocator has handed out (heap and mapped blocks), for memory checks.
std::size_t heapBytesInUse();
// The memory of this process in RAM.
std::size_t residentBytes();

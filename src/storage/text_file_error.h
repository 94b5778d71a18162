#pragma once

#include <QString>

#include <cstddef>

// The text-file classes report I/O failures by raising std::runtime_error with a German message
// (UTF-8) that names the file and the system's reason; their callers show it in a warning.

// texttemplate holds %1 for the file and %2 for the reason of errno value error.
[[noreturn]] void throwFileError(const char* texttemplate, const QString& file, int error);
[[noreturn]] void throwFileError(const QString& message);

// Writes all bytes, retrying after interrupts and short writes; raises on failure.
void writeFully(int fd, const char* data, std::size_t size, const QString& file);

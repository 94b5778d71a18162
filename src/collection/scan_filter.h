#pragma once

#include <QString>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// IsFileType for the scanner's hot loop: the same answer for a file name as the file system gives it
// (UTF-8), without making a QString of every name.
class TScanFilter {
public:
    // The filter is upper-cased and trimmed once.
    explicit TScanFilter(const QString& filter);
    bool matches(std::string_view name) const;

private:
    bool matchesAscii(std::string_view extension) const;

    QString filter_;
    std::string ascii_;  // the filter when it is plain ASCII, as the kind lists are
    // The extensions of a filter made of entries ".EXT," only (as the kind lists are), each packed
    // into a number, sorted. For an extension without ',' a text search finds exactly these entries,
    // so a lookup replaces it.
    std::vector<std::uint64_t> entries_;
    bool entriesOnly_ = false;
};

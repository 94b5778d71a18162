/*
 * Decides whether a file name's extension is in the filter, giving the same answer as IsFileType.
 * For an ASCII filter made only of ".EXT," entries of up to eight bytes, the constructor packs
 * each extension into a number and sorts them. matches then does a binary search instead of a text
 * search. Non-ASCII filters or extensions fall back to IsFileType on a QString.
 */
#include "collection/scan_filter.h"

#include "media/file_types.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr std::size_t kPackedLength = sizeof(std::uint64_t);

bool isAsciiSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool isAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; });
}

// Up to eight bytes as one number (distinct for distinct texts of that length, none is zero-padded
// into another because no extension holds a 0 byte).
std::uint64_t pack(std::string_view text)
{
    std::uint64_t packed = 0;
    // Copies only text.size() bytes and leaves the rest zero. Every caller keeps the size at eight
    // or less (checked at 488 and 523).
    std::memcpy(&packed, text.data(), text.size());
    return packed;
}
}  // namespace

TScanFilter::TScanFilter(const QString& filter) : filter_(filter.toUpper().trimmed())
{
    const std::string bytes = filter_.toStdString();
    // The bytes are UTF-8 from toStdString. A non-ASCII filter leaves ascii_ empty, so matches
    // always uses IsFileType.
    if (!isAscii(bytes))
        return;
    ascii_ = bytes;
    std::vector<std::uint64_t> entries;
    // ".MP3,.OGG," yields the entries MP3 and OGG. A missing final comma, a second dot or an entry
    // over eight bytes returns early: ascii_ stays set but entriesOnly_ stays false.
    for (std::size_t at = 0; at < ascii_.size();) {
        const std::size_t end = ascii_.find(',', at);
        if (ascii_[at] != '.' || end == std::string::npos || ascii_.find('.', at + 1) < end
            || end - at - 1 > kPackedLength)
            return;  // not a list of short entries: search as text
        entries.push_back(pack(std::string_view(ascii_).substr(at + 1, end - at - 1)));
        at = end + 1;
    }
    // Sorted so matchesAscii can binary-search.
    std::sort(entries.begin(), entries.end());
    entries_ = std::move(entries);
    entriesOnly_ = true;
}

bool TScanFilter::matches(std::string_view name) const
{
    if (filter_.isEmpty())
        return true;
    // The last dot decides, so "a.tar.gz" is checked as "gz". Names without a dot never match a
    // non-empty filter.
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos)
        return false;
    const std::string_view extension = name.substr(dot + 1);
    if (ascii_.empty() || !isAscii(extension))  // Unicode trimming and case rules
        return IsFileType(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())), filter_);
    return matchesAscii(extension);
}

bool TScanFilter::matchesAscii(std::string_view extension) const
{
    // Trims ASCII whitespace and upper-cases, mirroring the trimmed, upper-cased filter.
    while (!extension.empty() && isAsciiSpace(extension.front()))
        extension.remove_prefix(1);
    while (!extension.empty() && isAsciiSpace(extension.back()))
        extension.remove_suffix(1);
    std::string upper(extension);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    // An extension containing ',' can span two entries in the text (for example "MP3,.OGG" inside
    // ".MP3,.OGG,"). Such extensions go to the text search so the answer stays the same.
    if (entriesOnly_ && upper.find(',') == std::string::npos)
        return upper.size() <= kPackedLength && std::binary_search(entries_.begin(), entries_.end(), pack(upper));
    // "MP3" is found as ".MP3," somewhere in the filter.
    return ascii_.find('.' + upper + ',') != std::string::npos;
}

#include "storage/case_insensitive_key.h"

namespace {
char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }
}  // namespace

TCaseInsensitiveKey::TCaseInsensitiveKey(const QString& key) : fkey(key)
{
    fascii = true;
    for (QChar c : key)
        fascii = fascii && c.unicode() < 0x80;
    if (fascii) {
        fasciilower = key.toLatin1();
        for (char& c : fasciilower)
            c = asciiLower(c);
    }
}

bool TCaseInsensitiveKey::matches(std::string_view cell) const
{
    // A text of n UTF-16 units takes between n and 3n bytes of UTF-8.
    const auto n = static_cast<std::size_t>(fkey.size());
    if (cell.size() < n || cell.size() > 3 * n)
        return false;
    if (!fascii)
        return matchesAsText(cell);
    // While the cell's bytes are ASCII, byte i is character i and folds like the key's.
    const std::size_t common = std::min(cell.size(), n);
    for (std::size_t i = 0; i < common; ++i) {
        const char c = cell[i];
        if (static_cast<unsigned char>(c) >= 0x80)
            return matchesAsText(cell);
        if (asciiLower(c) != fasciilower[static_cast<qsizetype>(i)])
            return false;
    }
    // An ASCII prefix of n characters followed by anything is longer than the key.
    return cell.size() == n;
}

bool TCaseInsensitiveKey::matchesAsText(std::string_view cell) const
{
    const QString text = QString::fromUtf8(cell.data(), static_cast<qsizetype>(cell.size()));
    return text.size() == fkey.size() && QString::compare(text, fkey, Qt::CaseInsensitive) == 0;
}

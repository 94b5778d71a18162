/*
 * Decides which folders a scan leaves out. A bare folder name is compared, ignoring ASCII case,
 * against a fixed list and the per-user trash prefix. A whole path is compared exactly against
 * four virtual file system roots.
 */
#include "collection/excluded_folders.h"

#include <algorithm>
#include <array>

namespace {
// Whole names only: "Windows" matches "WINDOWS" but not "Windows2".
constexpr std::array<std::string_view, 19> kExcludedNames = {"System Volume Information",
                                                             "Recycled",
                                                             "$Recycle.Bin",
                                                             "Recycler",
                                                             "Recycle",
                                                             "Windows",
                                                             "Windows NT",
                                                             "Programme",
                                                             "Program Files (x86)",
                                                             "Program Files",
                                                             "ProgramData",
                                                             "Program Data",
                                                             "Recovery",
                                                             "Perflog",
                                                             "Perflogs",
                                                             "Config.Msi",
                                                             "ElevatedDiagnostics",
                                                             "lost+found",
                                                             ".Trash"};
// Every name that begins with it is a per-user trash folder (".Trash-1000").
constexpr std::string_view kTrashPrefix = ".Trash-";

constexpr std::array<std::string_view, 4> kSystemFolders = {"/proc/", "/sys/", "/dev/", "/run/"};

// Only A–Z are folded; other bytes, including those of multibyte UTF-8 letters, compare exactly.
char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    // The size check comes first because `std::equal` with three iterators reads b only as far as
    // a's length.
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}
}  // namespace

bool isExcludedFolderName(std::string_view name)
{
    // E.g. ".trash-1000" and ".Trash-" itself match here; a bare ".Trash" is caught by the list.
    if (name.size() >= kTrashPrefix.size() && equalsIgnoringCase(name.substr(0, kTrashPrefix.size()), kTrashPrefix))
        return true;
    return std::any_of(kExcludedNames.begin(), kExcludedNames.end(),
                       [&](std::string_view excluded) { return equalsIgnoringCase(name, excluded); });
}

bool isExcludedSystemFolder(std::string_view path)
{
    // Exact, case-sensitive comparison of the whole path: "/proc/" matches, but "/proc" or
    // "/proc/1/" do not, so the trailing slash is required.
    return std::find(kSystemFolders.begin(), kSystemFolders.end(), path) != kSystemFolders.end();
}

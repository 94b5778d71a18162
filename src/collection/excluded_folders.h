#pragma once

#include <string_view>

// Folders the directory scanner never enters.

// System and recycle folders of Windows drives and of Linux file systems ("lost+found", the trash
// folders ".Trash" and ".Trash-<uid>" of removable media), compared with the bare name of a folder at
// any depth, ignoring case.
bool isExcludedFolderName(std::string_view name);

// The kernel's and the runtime's virtual file systems, by absolute path with a trailing '/': they hold
// no media, and their device nodes and endless files would only stall a scan of "/".
bool isExcludedSystemFolder(std::string_view path);

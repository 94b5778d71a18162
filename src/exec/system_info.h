#pragma once

#include <QString>

// Facts about the program and the system it runs on.

// "major.minor.release.build" with two-digit minor, release and build ("5.03.02.17"), or the short
// form "major.minor" plus a letter for the release ("5.03b" for release 2).
QString FormatAppVersion(int major, int minor, int release, int build, bool longForm);
// The version of this program, as above.
QString GetAppVersionStr(bool longForm);
// The operating system for error reports: "Linux 6.1 [Debian GNU/Linux 12 (bookworm)]".
bool GetOSVersionText(int& major, int& minor, QString& text);
// This build never runs under a Windows compatibility layer.
bool IsWine();
// False: audio decoding is built in (callers would otherwise require an external decoder).
bool NoSystemDecoder();
int GetProcessorCount();
// A private temporary folder of this process (removed at exit), without trailing "/".
QString GetTempDir();
// Where programs are installed: the default folder of the external decoder and encoder presets.
QString GetProgramFilesDir();

#pragma once

#include <QString>

// Opening files, folders and links with the desktop's programs. Helper programs (xdg-open, the file
// manager's D-Bus interface) are started directly, each path as one argument, never through a shell.

// Result codes in the manner of the Windows shell: above 32 means the program was started.
constexpr int kShellOpenStarted = 42;
constexpr int kShellOpenFileNotFound = 2;
constexpr int kShellOpenNoAssociation = 31;  // no program to open it with, or a verb other than "open"
constexpr int kShellOpenNothingDone = 2147483647;

constexpr int kShowNormal = 1;

// verb "open" (any case). Without parameters, file (an existing path, or a link such as
// "mailto:..." or "https://...") is opened with its default application through xdg-open; with
// parameters, file is a program started with them (split by SplitCommandLine). The program runs
// detached in workingfolder (empty: the current folder). showmode is accepted for the callers'
// sake; the desktop decides how windows appear. An empty verb or file does nothing.
int ShellOpen(const QString& verb, const QString& file, const QString& parameters, int showmode,
              const QString& workingfolder);

// ShellOpen("open", file, no parameters, shown, no working folder).
int OpenWithDefaultApp(const QString& file);

// Shows a folder (or a file, selected in its folder) in the file manager through the D-Bus interface
// org.freedesktop.FileManager1 (with dbus-send, else gdbus); where no file manager answers, the
// folder is opened with xdg-open. Waits up to a few seconds for the file manager's answer.
int OpenInExplorer(const QString& folder);

// Shows the file manager's properties dialog of the file (org.freedesktop.FileManager1's
// ShowItemProperties). False when no file manager answers: the caller then shows the file's facts
// itself (file_facts.h).
bool ShowFileProperties(const QString& file);

#pragma once

#include <QString>

// The crash-safe debug log: every entry rewrites the start of one small file "debug.tmp" with the
// header, the last action and the last five actions, so the file tells what happened even after a
// crash. Process-wide, serialised by its own lock, callable from any thread; it never raises.

bool DebugStart(const QString& header, const QString& folder);
bool DebugStop(bool deletefile);
bool DebugActive();
void DebugLog(const QString& text);
void DebugDump(QString& text);

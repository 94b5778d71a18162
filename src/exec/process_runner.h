#pragma once

#include <QIODevice>
#include <QString>
#include <QStringList>

// Runs an external program and waits for it, at most timeoutMs milliseconds. The program is started
// directly from an argument list (never through a shell), with standard input from /dev/null, in a
// process group of its own. On time-out the whole group is killed, so helpers it started die with it.
//
// The result is true only when the program ran and exited with code 0. Otherwise one line tells why:
//   "process exit code N"            (a program killed by a signal counts as exit code 255)
//   "processtimeout after N ms"      (N is the time-out)
//   the system's error text          (the program could not be started, e.g. it does not exist)
// All functions block the calling thread and may be called from several threads at once.

// Captures standard output into outstream and standard error into errstream while the program runs,
// so a program writing far more than a pipe holds never stalls. Each stream keeps at most about
// maxbytes of this run's output: once that much is kept, further output is read and dropped (the last
// block kept may pass the limit). A stream whose write fails (returns -1) wants no more: its pipe is
// closed, so the program gets a broken pipe when it writes again. The failure line is appended to
// errstream. Both streams must be open for writing; they are rewound to position 0 at the end.
bool RunProcessPiped(const QStringList& argv, QIODevice& outstream, QIODevice& errstream, qint64 maxbytes,
                     int timeoutMs);
// The same for a command line, split into arguments by SplitCommandLine.
bool RunProcessPiped(const QString& cmdline, QIODevice& outstream, QIODevice& errstream, qint64 maxbytes,
                     int timeoutMs);

// The same without capture: the program's output goes to /dev/null. errortext receives the failure
// line (without line break), or is emptied on success.
bool RunProcess(const QStringList& argv, QString& errortext, int timeoutMs);
bool RunProcess(const QString& cmdline, QString& errortext, int timeoutMs);

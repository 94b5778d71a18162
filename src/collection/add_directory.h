#pragma once

#include <QString>

class TDirectoryScanRunner;

// "Bitte warten Sie ..." : the answer to anything that would touch the file list during a scan.
QString scanBusyText();

// The folder as the composition keeps it: canonical (links and "." / ".." resolved, so one folder is
// never scanned twice under two names) when it exists, with a trailing '/'.
QString canonicalFolder(const QString& path);

// Adds a directory to the composition and its files to the file list, the common routine of the
// folder dialog, dropped folders and the repeated composition. The folder is made canonical; "/" is
// never cleared of empty directories; a folder already in the composition is refused. The scanner's
// files are appended in scan order without a duplicate check, and the scanner tables are cleared
// after. Refused while another scan runs.
void AddDirectory(TDirectoryScanRunner& scanner, const QString& path, bool mitunterverz, bool leereverzentfernen,
                  const QString& filter);

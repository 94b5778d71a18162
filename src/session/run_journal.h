#pragma once

#include <QString>

// The journals of the runs that rename or move files lie in the data folder, one file per run.
QString journalFolder();

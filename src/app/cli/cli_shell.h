#pragma once

// The shell state a command needs before it touches the data folder: paths, version, and the data
// folder with its subfolders. Prints what went wrong; false then.
bool prepareCliShell();

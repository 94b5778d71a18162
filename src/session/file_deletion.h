#pragma once

#include "exec/file_removal.h"

// The remover of every place that deletes a user's file: the trash unless the settings say "for
// good"; where the trash refuses a file, the user is asked before it is deleted for good.
FileRemover settingsFileRemover();

#pragma once

#include "shell/function_catalog.h"

#include <vector>

// The chooser's table: five main buttons; the first three open a panel of function buttons, the
// last two are functions themselves.
const std::vector<FunctionGroup>& functionGroups();

#pragma once

#include <QString>

#include <array>

// The twelve words of "Dateien ausschließen" (E1 .. E12): the search for similar files leaves out
// files whose comparison text holds one of them. Preset at start and kept until the program ends.
using IgnoreWordFields = std::array<QString, 12>;
IgnoreWordFields& ignoreWordFields();

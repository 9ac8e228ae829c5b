#pragma once

#include <string>

namespace zelvo {

// Collapses runs of blanks (character 32 only) in a processor name: for k = 10 down to 2, every
// run of k blanks, taken left to right without overlap, becomes one blank. Nothing is trimmed.
std::string TidyProcessorName(std::string name);

}  // namespace zelvo

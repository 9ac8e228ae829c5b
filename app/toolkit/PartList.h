#pragma once
// What the windows' part lists (MainWindowPartList.h, SettingsDialogPartList.h) share: a row
// macro for the rows a view leaves out, and the lookup of a part a toolkit has built.

#include <stdexcept>
#include <string>

// A row a view of a part list leaves out.
#define ZELVO_SKIP(...)

namespace zelvo {

// The part a toolkit set while building its window; a part it did not set is a programming error,
// named at its first use.
template <class Interface>
Interface& BuiltPart(Interface* part, const char* window, const char* name) {
  if (part == nullptr) throw std::logic_error(std::string("The ") + window + "'s part " + name + " was not built");
  return *part;
}

}  // namespace zelvo

#pragma once
// The main window's parts as a toolkit holds them: one slot a row of MainWindowPartList.h, which
// the toolkit's constructor sets as it builds each part. The parts themselves are the toolkit's.

#include "app/toolkit/IMainWindowParts.h"

namespace zelvo {

class TMainWindowParts : public IMainWindowParts {
 public:
#define ZELVO_ACCESSOR(Interface, Name, ...) \
  Interface& Name() override { return BuiltPart(Name##_, "main window", #Name); }
  ZELVO_EACH_MAIN_WINDOW_PART(ZELVO_ACCESSOR)
#undef ZELVO_ACCESSOR

 protected:
  TMainWindowParts() = default;

#define ZELVO_SLOT(Interface, Name, ...) Interface* Name##_ = nullptr;
  ZELVO_EACH_MAIN_WINDOW_PART(ZELVO_SLOT)
#undef ZELVO_SLOT
};

}  // namespace zelvo

#pragma once
// The settings dialog's parts as a toolkit holds them: one slot a row of
// SettingsDialogPartList.h, which the toolkit's constructor sets as it builds each part. The parts
// themselves are the toolkit's.

#include "app/toolkit/ISettingsDialogParts.h"

namespace zelvo {

class TSettingsDialogParts : public ISettingsDialogParts {
 public:
#define ZELVO_ACCESSOR(Interface, Name, ...) \
  Interface& Name() override { return BuiltPart(Name##_, "settings dialog", #Name); }
  ZELVO_EACH_SETTINGS_DIALOG_PART(ZELVO_ACCESSOR)
#undef ZELVO_ACCESSOR

 protected:
  TSettingsDialogParts() = default;

#define ZELVO_SLOT(Interface, Name, ...) Interface* Name##_ = nullptr;
  ZELVO_EACH_SETTINGS_DIALOG_PART(ZELVO_SLOT)
#undef ZELVO_SLOT
};

}  // namespace zelvo

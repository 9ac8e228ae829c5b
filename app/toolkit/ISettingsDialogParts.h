#pragma once
// The parts of the settings dialog, one accessor a row of SettingsDialogPartList.h, as a toolkit
// builds them from the design (layout, captions, the interval field at 100, both bevel boxes
// ticked, "Stay on top" clear, the balloon radio button selected). The dialog logic (TForm2) gets
// them at its construction; the toolkit's dialog owns them and outlives the logic. The colour
// dialog's own window may be made at its first use.

#include <array>
#include <cstddef>
#include <type_traits>

#include "app/toolkit/IButton.h"
#include "app/toolkit/ICheckBox.h"
#include "app/toolkit/IColorDialog.h"
#include "app/toolkit/IDialogWindow.h"
#include "app/toolkit/IMessageBoxes.h"
#include "app/toolkit/IRadioButton.h"
#include "app/toolkit/ISpinEdit.h"
#include "app/toolkit/SettingsDialogPartList.h"

namespace zelvo {

class ISettingsDialogParts {
 public:
  virtual ~ISettingsDialogParts() = default;

#define ZELVO_ACCESSOR(Interface, Name, ...) virtual Interface& Name() = 0;
  ZELVO_EACH_SETTINGS_DIALOG_PART(ZELVO_ACCESSOR)
#undef ZELVO_ACCESSOR
};

// How many parts of the dialog have the interface I.
#define ZELVO_COUNT(Interface, Name, ...) +std::size_t(std::is_same_v<Interface, I>)
template <class I>
inline constexpr std::size_t kSettingsDialogPartCount = 0 ZELVO_EACH_SETTINGS_DIALOG_PART(ZELVO_COUNT);
#undef ZELVO_COUNT

template <class I>
using SettingsDialogPartsOf = std::array<I*, kSettingsDialogPartCount<I>>;

// The parts with the interface I, in the list's order: the radio buttons of the one group.
template <class I>
SettingsDialogPartsOf<I> PartsOf(ISettingsDialogParts& parts) {
  SettingsDialogPartsOf<I> found{};
  [[maybe_unused]] std::size_t next = 0;
#define ZELVO_COLLECT(Interface, Name, ...) \
  if constexpr (std::is_same_v<Interface, I>) found[next++] = &parts.Name();
  ZELVO_EACH_SETTINGS_DIALOG_PART(ZELVO_COLLECT)
#undef ZELVO_COLLECT
  return found;
}

}  // namespace zelvo

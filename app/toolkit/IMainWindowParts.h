#pragma once
// The parts of the main window, one accessor a row of MainWindowPartList.h, as a toolkit builds
// them from the design (layout, fonts, captions, the menu's items and the tray icon with its menu,
// hint "Zelvo" and text "?"). The window logic (TForm1) gets them at its construction and sets
// the handlers of their events, the window's own (activation, closing, dragging) included; the
// toolkit's window owns them and outlives the logic.
//
// Both program entries build the parts of both windows, then the logic on them:
// TForm1(IMainWindowParts&, ISettingsDialogParts&, Ref<IProcessorReadings>, Ref<IWorkArea>).

#include <array>
#include <cstddef>
#include <type_traits>

#include "app/toolkit/IGauge.h"
#include "app/toolkit/ILabel.h"
#include "app/toolkit/IMenuItem.h"
#include "app/toolkit/IMessageBoxes.h"
#include "app/toolkit/IPanel.h"
#include "app/toolkit/IPopupMenu.h"
#include "app/toolkit/IStaticText.h"
#include "app/toolkit/ITextTrayIcon.h"
#include "app/toolkit/ITimer.h"
#include "app/toolkit/IWindow.h"
#include "app/toolkit/MainWindowPartList.h"

namespace zelvo {

class IMainWindowParts {
 public:
  virtual ~IMainWindowParts() = default;

#define ZELVO_ACCESSOR(Interface, Name, ...) virtual Interface& Name() = 0;
  ZELVO_EACH_MAIN_WINDOW_PART(ZELVO_ACCESSOR)
#undef ZELVO_ACCESSOR
};

// How many parts of the main window have the interface I.
#define ZELVO_COUNT(Interface, Name, ...) +std::size_t(std::is_same_v<Interface, I>)
template <class I>
inline constexpr std::size_t kMainWindowPartCount = 0 ZELVO_EACH_MAIN_WINDOW_PART(ZELVO_COUNT);
#undef ZELVO_COUNT

template <class I>
using MainWindowPartsOf = std::array<I*, kMainWindowPartCount<I>>;

// The parts with the interface I, in the list's order: the gauges, the labels, the static texts.
template <class I>
MainWindowPartsOf<I> PartsOf(IMainWindowParts& parts) {
  MainWindowPartsOf<I> found{};
  [[maybe_unused]] std::size_t next = 0;
#define ZELVO_COLLECT(Interface, Name, ...) \
  if constexpr (std::is_same_v<Interface, I>) found[next++] = &parts.Name();
  ZELVO_EACH_MAIN_WINDOW_PART(ZELVO_COLLECT)
#undef ZELVO_COLLECT
  return found;
}

}  // namespace zelvo

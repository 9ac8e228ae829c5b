#pragma once
// The two values of "position.ini": the main window's top-left corner in screen pixels.

#include <cstdint>

namespace zelvo::settings {

struct WindowPosition {
  int32_t Top = 0;
  int32_t Left = 0;
  friend bool operator==(const WindowPosition&, const WindowPosition&) = default;
};

}  // namespace zelvo::settings

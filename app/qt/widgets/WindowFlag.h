#pragma once
// Changing a window flag re-creates a shown window and hides it; this keeps it shown and in place.

#include <Qt>

class QWidget;

namespace zelvo {

// Sets or clears one flag of a top-level window; setting the state it already has does nothing.
void SetWindowFlagInPlace(QWidget& window, Qt::WindowType flag, bool on);

}  // namespace zelvo

#pragma once
// Where the main window may go on Windows: above the taskbar, or the system's work area.

#include "app/toolkit/IWorkArea.h"

namespace zelvo::win32 {

// The primary screen above the taskbar found by its class "Shell_TrayWnd" when that taskbar lies
// along the bottom edge; otherwise (no taskbar, or one at the side or top) SPI_GETWORKAREA.
Ref<IWorkArea> MakeWin32WorkArea();

// The screen less a bottom taskbar's height; empty when the taskbar is not at the bottom (docked
// at a side, its height is the screen's).
TRect AboveTaskbar(const TRect& screen, const TRect& taskbar);

}  // namespace zelvo::win32

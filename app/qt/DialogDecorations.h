#pragma once
// Every dialog of the program (the settings dialog, the message boxes, the colour dialog) stays
// off the taskbar and carries no minimise or maximise button: the window manager is told so
// through the skip-taskbar state and the Motif hints, not left to guess from the window type.

class QApplication;
class QWidget;

namespace zelvo {

// From now on, each dialog the application shows is kept off the taskbar and decorated with a
// caption (and a close button where it has a system menu) only.
void DecorateDialogs(QApplication& app);

// Applies the decorations to one dialog now; DecorateDialogs does it at every showing.
void DecorateDialog(QWidget& dialog);

}  // namespace zelvo

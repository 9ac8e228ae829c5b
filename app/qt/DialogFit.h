#pragma once
// A dialog taller than its screen's free height (a small screen at a large scale): its body scrolls
// and the buttons below the body move up with the dialog's lower edge, so they stay on the screen.
// A dialog that fits is left exactly as it was.

class QDialog;
class QWidget;

namespace zelvo {

// `body` is a child of `dialog` at its top; every other child below it is a button row.
void FitBodyToScreen(QDialog& dialog, QWidget& body);

}  // namespace zelvo

#pragma once
// The settings dialog on Win32: a captioned tool window without system menu, 225 x 469, owned by
// the main window (no taskbar button, not in Alt+Tab), with the interval field and its up-down
// buttons, the colour buttons, the check boxes, the radio buttons, Save and Abort, shown modally
// over the main window with the focus on the interval field.

#include <map>

#include "app/toolkit/IDialogWindow.h"
#include "app/toolkit/OwnedParts.h"
#include "app/toolkit/SettingsDialogParts.h"
#include "app/win32/Win32Control.h"
#include "app/win32/Win32DpiLayout.h"
#include "app/win32/Win32TopLevel.h"

namespace zelvo::win32 {

class TWin32DialogFrame final : public TWin32TopLevel<IDialogWindow> {
 public:
  // While it is shown, `mainWindow` takes no input; the tray's window stays usable.
  explicit TWin32DialogFrame(HWND mainWindow);

  // The client area in the pixels of a monitor of `dpi` dots per inch.
  void ScaleTo(unsigned dpi);
  bool ShowModal() override;
  void EndModal(bool accepted) override;

  // The control that a notification with `id` is for.
  void AddControl(TWin32Control& control) { controls_[control.Id()] = &control; }
  // The control that has the focus each time the dialog opens.
  void SetFirstFocus(HWND control) { firstFocus_ = control; }

 protected:
  LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  HWND mainWindow_;
  bool modal_ = false;
  bool accepted_ = false;
  HWND firstFocus_ = nullptr;
  // The control that had the focus when the dialog last lost it (to a box, say), given it back.
  HWND focus_ = nullptr;
  std::map<int, TWin32Control*> controls_;
};

class TWin32SettingsDialog final : public TSettingsDialogParts {
 public:
  explicit TWin32SettingsDialog(HWND mainWindow);
  ~TWin32SettingsDialog() override;

  HWND Handle() const { return frame_.Handle(); }

 private:
  // Makes a control with id `id` at the scaled `part`, in the layout, and tells the dialog about
  // its notifications; `leading` are the arguments its constructor takes before the parent.
  template <class T, class... A>
  T& Add(HWND parent, const TPartDesign& part, int id, A&&... leading);

  TWin32DialogFrame frame_;
  // The controls' places and font at the density of the dialog's monitor.
  TDpiLayout layout_;
  // Every part but the window itself, the decoration too; each goes before the part it stands on.
  TOwnedParts parts_;
};

}  // namespace zelvo::win32

/*
 * Builds the Win32 settings dialog and its modal loop. The frame disables the main window and runs
 * its own message loop until EndModal or a close ends it, then hides itself and returns whether
 * the dialog was accepted. WM_COMMAND goes to the control registered under its id, and the focused
 * control is saved when the dialog loses activation and given back when it regains it.
 * TWin32SettingsDialog makes the panels, spin edit, buttons, check boxes, radio pair and labels,
 * numbering the controls upward from kFirstControlId. Its DPI handler rescales the frame, the
 * layout and the spin edit.
 */
#include "app/win32/Win32SettingsDialog.h"

#include <utility>
#include <vector>

#include "app/design/SettingsDialogDesign.h"
#include "app/win32/Win32Buttons.h"
#include "app/win32/Win32ColorDialog.h"
#include "app/win32/Win32MessageBoxes.h"
#include "app/win32/Win32Panel.h"
#include "app/win32/Win32SpinEdit.h"

namespace zelvo::win32 {
namespace {

constexpr wchar_t kClassName[] = L"ZelvoSettings";
// Control ids are given out in order of creation: the spin edit gets 1000, and the buttons start
// at 1002.
constexpr int kFirstControlId = 1000;

namespace design = settings_dialog;

// SS_NOPREFIX shows an ampersand in the caption as it is. The font is set without a redraw because
// the label is not shown yet.
UniqueWindow Label(HWND parent, const TPartDesign& part, const RECT& place, HFONT font, DWORD style) {
  UniqueWindow label(::CreateWindowExW(
      0, L"STATIC", Wide(part.Caption).c_str(), WS_CHILD | WS_VISIBLE | SS_NOPREFIX | style, place.left, place.top,
      place.right - place.left, place.bottom - place.top, parent, nullptr, Instance(), nullptr));
  ::SendMessageW(label.get(), WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return label;
}

}  // namespace

TWin32DialogFrame::TWin32DialogFrame(HWND mainWindow) : mainWindow_(mainWindow) {
  // A caption with no system menu, so no buttons on it. Owned by the main window, so a box shown
  // over the main window while the dialog is open belongs to the dialog (BoxOwner) and keeps it
  // modal.
  Create(kClassName, design::kTitle, WS_POPUP | WS_CAPTION | WS_CLIPCHILDREN,
         WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT | WS_EX_TOOLWINDOW, design::kClientSize, mainWindow);
}

void TWin32DialogFrame::ScaleTo(unsigned dpi) { SetClientSize(Scaled(design::kClientSize, dpi)); }

bool TWin32DialogFrame::ShowModal() {
  // accepted_ is reset so that any end other than EndModal(true) reports false.
  modal_ = true;
  accepted_ = false;
  ::EnableWindow(mainWindow_, FALSE);
  focus_ = firstFocus_;
  BringToFront();
  if (focus_ != nullptr) ::SetFocus(focus_);
  MSG msg;
  while (modal_) {
    // A null window takes messages for every window of the thread, so the main window's timer and
    // tray keep working.
    const BOOL got = ::GetMessageW(&msg, nullptr, 0, 0);
    if (got == 0) {
      // The program is ending: the loop outside gets the quit message back.
      ::PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    // A GetMessage error (-1) ends the loop as well.
    if (got < 0) break;
    // IsDialogMessage handles Tab, the arrow keys and Enter among the dialog's controls.
    if (::IsDialogMessageW(Handle(), &msg)) continue;
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
  modal_ = false;
  // Enabled before the dialog goes, so the focus returns to the main window.
  ::EnableWindow(mainWindow_, TRUE);
  // The dialog is hidden rather than destroyed, so it can be shown again.
  Hide();
  return accepted_;
}

// This only sets flags; the loop sees them after the message being handled returns.
void TWin32DialogFrame::EndModal(bool accepted) {
  accepted_ = accepted;
  modal_ = false;
}

LRESULT TWin32DialogFrame::Message(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND: {
      // The low word carries the control id and the high word the notification code.
      const auto found = controls_.find(LOWORD(wParam));
      if (found != controls_.end()) found->second->Command(HIWORD(wParam));
      return 0;
    }
    case WM_ACTIVATE:
      // The focus is remembered only when it lies on one of the dialog's controls.
      if (LOWORD(wParam) == WA_INACTIVE) {
        const HWND focus = ::GetFocus();
        if (focus != nullptr && ::IsChild(Handle(), focus)) focus_ = focus;
        return 0;
      }
      Activated();
      // With no saved focus, or a hidden one, default activation handles it.
      if (focus_ == nullptr || !::IsWindowVisible(focus_)) return TWin32TopLevel::Message(message, wParam, lParam);
      ::SetFocus(focus_);
      return 0;
    case WM_CLOSE:
      // If the close query refuses, the dialog stays open and modal.
      if (MayClose()) EndModal(false);
      return 0;
    default:
      return TWin32TopLevel::Message(message, wParam, lParam);
  }
}

template <class T, class... A>
T& TWin32SettingsDialog::Add(HWND parent, const TPartDesign& part, int id, A&&... leading) {
  // The `leading` arguments go first, then the parent, the scaled place, the id and the layout's
  // only font.
  T& control = parts_.Make<T>(std::forward<A>(leading)..., parent, layout_.Place(part.Place), id, layout_.Font(0));
  layout_.Add(control.Handle(), part.Place, 0);
  // Registers the control so WM_COMMAND with its id reaches it.
  frame_.AddControl(control);
  return control;
}

// Each part of SettingsDialogPartList.h, made in the keyboard's order, in the pixels of the
// monitor the dialog opens on.
TWin32SettingsDialog::TWin32SettingsDialog(HWND mainWindow)
    : frame_(mainWindow), layout_({design::kFont}, WindowDpi(frame_.Handle())) {
  Window_ = &frame_;
  frame_.ScaleTo(layout_.Dpi());
  ColorDialog1_ = &parts_.Make<TWin32ColorDialog>(frame_.Handle());
  MessageBoxes_ = &parts_.Make<TWin32MessageBoxes>(frame_.Handle());
  const HFONT font = layout_.Font(0);
  int id = kFirstControlId;
  const auto panelOf = [&](HWND parent, const TPartDesign& part, UINT edge) -> TWin32Panel& {
    auto& p = parts_.Make<TWin32Panel>(parent, layout_.Place(part.Place), edge, design::kColor);
    layout_.Add(p.Handle(), part.Place);
    return p;
  };
  auto& panel1 = panelOf(frame_.Handle(), design::Part("Panel1"), BDR_RAISEDOUTER);
  const HWND panel = panel1.Handle();
  // The spin edit takes id 1000.
  auto& spinEdit1 = Add<TWin32SpinEdit>(panel, design::Part("SpinEdit1"), id);
  spinEdit1.ScaleTo(layout_.Dpi());
  spinEdit1.SetValue(design::kStartInterval);
  SpinEdit1_ = &spinEdit1;
  frame_.SetFirstFocus(spinEdit1.Handle());
  // Two ids are skipped here, so Button1 gets 1002.
  id += 2;
  const auto button = [&](const TPartDesign& part, HWND parent) {
    // The post-increment gives Button1 1002, Button2 1003, and so on.
    return &Add<TWin32Button>(parent, part, id++, part.Caption);
  };
  const auto checkBox = [&](const TPartDesign& part) {
    return &Add<TWin32CheckBox>(panel, part, id++, part.Caption, part.Checked);
  };
  // The radio buttons of the dialog are one group, which the first starts.
  std::vector<std::pair<TWin32RadioButton*, bool>> group;  // each with its start state
  const auto radioButton = [&](const TPartDesign& part) {
    // group.empty() holds only for the first radio button, which starts the group.
    auto& r = Add<TWin32RadioButton>(panel, part, id++, part.Caption, group.empty());
    // The start state is stored and applied only after the group is linked.
    group.emplace_back(&r, part.Checked);
    return &r;
  };
  const auto label = [&](const TPartDesign& part, HWND parent, DWORD style) {
    const HWND made = parts_.Make<UniqueWindow>(Label(parent, part, layout_.Place(part.Place), font, style)).get();
    layout_.Add(made, part.Place, 0);
  };
  Button1_ = button(design::Part("Button1"), panel);
  Button2_ = button(design::Part("Button2"), panel);
  Button3_ = button(design::Part("Button3"), panel);
  Button5_ = button(design::Part("Button5"), panel);
  Button6_ = button(design::Part("Button6"), panel);
  CheckBox2_ = checkBox(design::Part("CheckBox2"));
  CheckBox3_ = checkBox(design::Part("CheckBox3"));
  RadioButton1_ = radioButton(design::Part("RadioButton1"));
  RadioButton2_ = radioButton(design::Part("RadioButton2"));
  // Each radio button is given every other member of the group.
  for (const auto& member : group) {
    std::vector<TWin32RadioButton*> others;
    for (const auto& other : group)
      if (other.first != member.first) others.push_back(other.first);
    member.first->SetGroup(others);
  }
  // Check states are set only once the buttons know their group.
  for (const auto& [button, checked] : group)
    if (checked) button->SetChecked(true);
  Button8_ = button(design::Part("Button8"), panel);
  // Panel2 sits inside panel1 with a raised inner and a sunken outer bevel; Label3 stands on it.
  auto& panel2 = panelOf(panel, design::Part("Panel2"), BDR_RAISEDINNER | BDR_SUNKENOUTER);
  label(design::Part("Label3"), panel2.Handle(), 0);
  CheckBox1_ = checkBox(design::Part("CheckBox1"));
  // One line each, as wide as their place allows: a wider font cuts them rather than wrapping.
  label(design::Part("Label1"), panel, SS_LEFTNOWORDWRAP);
  label(design::Part("Label2"), panel, SS_LEFTNOWORDWRAP);
  // These two buttons sit on the frame itself, outside panel1.
  Button7_ = button(design::Part("Button7"), frame_.Handle());
  Button4_ = button(design::Part("Button4"), frame_.Handle());
  // The frame is rescaled first, then the layout's parts, then the spin edit's own sizes.
  frame_.OnDpiChanged([this, &spinEdit1](unsigned dpi) {
    frame_.ScaleTo(dpi);
    layout_.ScaleTo(dpi);
    spinEdit1.ScaleTo(dpi);
  });
}

// Members are destroyed in reverse order of declaration, so parts_ goes before layout_ and frame_.
TWin32SettingsDialog::~TWin32SettingsDialog() = default;

}  // namespace zelvo::win32

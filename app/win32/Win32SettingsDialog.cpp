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
constexpr int kFirstControlId = 1000;

namespace design = settings_dialog;

UniqueWindow Label(HWND parent, const TPartDesign& part, HFONT font, DWORD style = 0) {
  const TRect& place = part.Place;
  UniqueWindow label(::CreateWindowExW(0, L"STATIC", Wide(part.Caption).c_str(),
                                       WS_CHILD | WS_VISIBLE | SS_NOPREFIX | style, place.Left, place.Top, place.Width,
                                       place.Height, parent, nullptr, Instance(), nullptr));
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

bool TWin32DialogFrame::ShowModal() {
  modal_ = true;
  accepted_ = false;
  ::EnableWindow(mainWindow_, FALSE);
  focus_ = firstFocus_;
  BringToFront();
  if (focus_ != nullptr) ::SetFocus(focus_);
  MSG msg;
  while (modal_) {
    const BOOL got = ::GetMessageW(&msg, nullptr, 0, 0);
    if (got == 0) {
      // The program is ending: the loop outside gets the quit message back.
      ::PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    if (got < 0) break;
    if (::IsDialogMessageW(Handle(), &msg)) continue;
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
  modal_ = false;
  // Enabled before the dialog goes, so the focus returns to the main window.
  ::EnableWindow(mainWindow_, TRUE);
  Hide();
  return accepted_;
}

void TWin32DialogFrame::EndModal(bool accepted) {
  accepted_ = accepted;
  modal_ = false;
}

LRESULT TWin32DialogFrame::Message(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND: {
      const auto found = controls_.find(LOWORD(wParam));
      if (found != controls_.end()) found->second->Command(HIWORD(wParam));
      return 0;
    }
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        const HWND focus = ::GetFocus();
        if (focus != nullptr && ::IsChild(Handle(), focus)) focus_ = focus;
        return 0;
      }
      Activated();
      if (focus_ == nullptr || !::IsWindowVisible(focus_)) return TWin32TopLevel::Message(message, wParam, lParam);
      ::SetFocus(focus_);
      return 0;
    case WM_CLOSE:
      if (MayClose()) EndModal(false);
      return 0;
    default:
      return TWin32TopLevel::Message(message, wParam, lParam);
  }
}

template <class T, class... A>
T& TWin32SettingsDialog::Add(A&&... args) {
  T& control = parts_.Make<T>(std::forward<A>(args)...);
  frame_.AddControl(control);
  return control;
}

// Each part of SettingsDialogPartList.h, made in the keyboard's order.
TWin32SettingsDialog::TWin32SettingsDialog(HWND mainWindow) : font_(MakeFont(design::kFont)), frame_(mainWindow) {
  Window_ = &frame_;
  ColorDialog1_ = &parts_.Make<TWin32ColorDialog>(frame_.Handle());
  MessageBoxes_ = &parts_.Make<TWin32MessageBoxes>(frame_.Handle());
  const HFONT font = font_.get();
  int id = kFirstControlId;
  auto& panel1 =
      parts_.Make<TWin32Panel>(frame_.Handle(), ToRECT(design::Part("Panel1").Place), BDR_RAISEDOUTER, design::kColor);
  const HWND panel = panel1.Handle();
  auto& spinEdit1 = Add<TWin32SpinEdit>(panel, ToRECT(design::Part("SpinEdit1").Place), id, font);
  spinEdit1.SetValue(design::kStartInterval);
  SpinEdit1_ = &spinEdit1;
  frame_.SetFirstFocus(spinEdit1.Handle());
  id += 2;
  const auto button = [&](const TPartDesign& part, HWND parent) {
    return &Add<TWin32Button>(part.Caption, parent, ToRECT(part.Place), id++, font);
  };
  const auto checkBox = [&](const TPartDesign& part) {
    return &Add<TWin32CheckBox>(part.Caption, part.Checked, panel, ToRECT(part.Place), id++, font);
  };
  // The radio buttons of the dialog are one group, which the first starts.
  std::vector<std::pair<TWin32RadioButton*, bool>> group;  // each with its start state
  const auto radioButton = [&](const TPartDesign& part) {
    auto& r = Add<TWin32RadioButton>(part.Caption, group.empty(), panel, ToRECT(part.Place), id++, font);
    group.emplace_back(&r, part.Checked);
    return &r;
  };
  const auto label = [&](const TPartDesign& part, HWND parent, DWORD style) {
    parts_.Make<UniqueWindow>(Label(parent, part, font, style));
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
  for (const auto& member : group) {
    std::vector<TWin32RadioButton*> others;
    for (const auto& other : group)
      if (other.first != member.first) others.push_back(other.first);
    member.first->SetGroup(others);
  }
  for (const auto& [button, checked] : group)
    if (checked) button->SetChecked(true);
  Button8_ = button(design::Part("Button8"), panel);
  auto& panel2 = parts_.Make<TWin32Panel>(panel, ToRECT(design::Part("Panel2").Place),
                                          BDR_RAISEDINNER | BDR_SUNKENOUTER, design::kColor);
  label(design::Part("Label3"), panel2.Handle(), 0);
  CheckBox1_ = checkBox(design::Part("CheckBox1"));
  // One line each, as wide as their place allows: a wider font cuts them rather than wrapping.
  label(design::Part("Label1"), panel, SS_LEFTNOWORDWRAP);
  label(design::Part("Label2"), panel, SS_LEFTNOWORDWRAP);
  Button7_ = button(design::Part("Button7"), frame_.Handle());
  Button4_ = button(design::Part("Button4"), frame_.Handle());
}

TWin32SettingsDialog::~TWin32SettingsDialog() = default;

}  // namespace zelvo::win32

#include "app/win32/Win32SettingsDialog.h"

namespace zelvo::win32 {
namespace {

constexpr wchar_t kClassName[] = L"ZelvoSettings";
constexpr TSize kClientSize{225, 469};
constexpr int kFirstControlId = 1000;
constexpr int kBoxHeight = 17;
constexpr int kBoxWidth = 209;

RECT Place(int left, int top, int width, int height) { return {left, top, left + width, top + height}; }

UniqueWindow Label(HWND parent, const char* caption, const RECT& place, HFONT font, DWORD style = 0) {
  UniqueWindow label(::CreateWindowExW(0, L"STATIC", Wide(caption).c_str(), WS_CHILD | WS_VISIBLE | SS_NOPREFIX | style,
                                       place.left, place.top, place.right - place.left, place.bottom - place.top,
                                       parent, nullptr, Instance(), nullptr));
  ::SendMessageW(label.get(), WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return label;
}

}  // namespace

TWin32DialogFrame::TWin32DialogFrame(HWND mainWindow) : mainWindow_(mainWindow) {
  // A caption with no system menu, so no buttons on it.
  Create(kClassName, "Zelvo - Settings", WS_POPUP | WS_CAPTION | WS_CLIPCHILDREN,
         WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT, kClientSize);
}

bool TWin32DialogFrame::ShowModal() {
  modal_ = true;
  accepted_ = false;
  ::EnableWindow(mainWindow_, FALSE);
  BringToFront();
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
    case WM_CLOSE:
      EndModal(false);
      return 0;
    default:
      return TWin32TopLevel::Message(message, wParam, lParam);
  }
}

template <class T, class... A>
std::unique_ptr<T> TWin32SettingsDialog::Add(A&&... args) {
  auto control = std::make_unique<T>(std::forward<A>(args)...);
  frame_.AddControl(*control);
  return control;
}

TWin32SettingsDialog::TWin32SettingsDialog(HWND mainWindow)
    : font_(MakeFont(L"MS Sans Serif", 11)),
      frame_(mainWindow),
      colorDialog1_(frame_.Handle()),
      boxes_(frame_.Handle()) {
  const HFONT font = font_.get();
  int id = kFirstControlId;
  // Created in the keyboard order.
  panel1_ = std::make_unique<TWin32Panel>(frame_.Handle(), Place(0, 0, 225, 433), BDR_RAISEDOUTER, clBtnFace);
  const HWND panel = panel1_->Handle();
  spinEdit1_ = Add<TWin32SpinEdit>(panel, Place(80, 8, 73, 22), id, font);
  id += 2;
  const auto button = [&](const char* caption, int top) {
    return Add<TWin32Button>(caption, panel, Place(8, top, 209, 25), id++, font);
  };
  const auto checkBox = [&](const char* caption, bool checked, int top) {
    return Add<TWin32CheckBox>(caption, checked, panel, Place(8, top, kBoxWidth, kBoxHeight), id++, font);
  };
  button1_ = button("Text color - Main window", 116);
  button2_ = button("Background color - Main window", 148);
  button3_ = button("Text color - Labers", 180);
  button5_ = button("Background color - Gauges", 212);
  button6_ = button("Progress color - Gauges", 244);
  checkBox2_ = checkBox("Show bevels", true, 40);
  checkBox3_ = checkBox("Show gauge borders", true, 64);
  radioButton1_ = Add<TWin32RadioButton>("On icon click - Show balloon hint", true, panel,
                                         Place(8, 318, kBoxWidth, kBoxHeight), id++, font);
  radioButton2_ = Add<TWin32RadioButton>("On icon click - Show/Hide window", false, panel,
                                         Place(8, 336, kBoxWidth, kBoxHeight), id++, font);
  radioButton1_->SetGroup({radioButton2_.get()});
  radioButton2_->SetGroup({radioButton1_.get()});
  radioButton1_->SetChecked(true);
  button8_ = button("Text color - System tray Icon", 278);
  panel2_ = std::make_unique<TWin32Panel>(panel, Place(7, 366, 209, 57), BDR_RAISEDINNER | BDR_SUNKENOUTER, clBtnFace);
  label3_ =
      Label(panel2_->Handle(), "Hint: Click the outer border of the window and drag it into your favorite position!",
            Place(8, 8, 193, 41), font);
  checkBox1_ = checkBox("Stay on top", false, 88);
  // One line each, as wide as their place allows: a wider font cuts them rather than wrapping.
  label1_ = Label(panel, "Refresh every ", Place(8, 12, 72, 14), font, SS_LEFTNOWORDWRAP);
  label2_ = Label(panel, "miliseconds", Place(160, 12, 64, 14), font, SS_LEFTNOWORDWRAP);
  button7_ = Add<TWin32Button>("Save", frame_.Handle(), Place(32, 440, 75, 25), id++, font);
  button4_ = Add<TWin32Button>("Abort", frame_.Handle(), Place(112, 440, 75, 25), id++, font);
}

TWin32SettingsDialog::~TWin32SettingsDialog() = default;

}  // namespace zelvo::win32

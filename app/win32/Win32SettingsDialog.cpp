#include "app/win32/Win32SettingsDialog.h"

#include "app/design/SettingsDialogDesign.h"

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
  // A caption with no system menu, so no buttons on it.
  Create(kClassName, design::kTitle, WS_POPUP | WS_CAPTION | WS_CLIPCHILDREN, WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT,
         design::kClientSize);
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
    : font_(MakeFont(design::kFont)), frame_(mainWindow), colorDialog1_(frame_.Handle()), boxes_(frame_.Handle()) {
  const HFONT font = font_.get();
  int id = kFirstControlId;
  // Created in the keyboard order.
  panel1_ = std::make_unique<TWin32Panel>(frame_.Handle(), ToRECT(design::Part("Panel1").Place), BDR_RAISEDOUTER,
                                          design::kColor);
  const HWND panel = panel1_->Handle();
  spinEdit1_ = Add<TWin32SpinEdit>(panel, ToRECT(design::Part("SpinEdit1").Place), id, font);
  spinEdit1_->SetValue(design::kStartInterval);
  id += 2;
  const auto button = [&](const TPartDesign& part, HWND parent) {
    return Add<TWin32Button>(part.Caption, parent, ToRECT(part.Place), id++, font);
  };
  const auto checkBox = [&](const TPartDesign& part) {
    return Add<TWin32CheckBox>(part.Caption, part.Checked, panel, ToRECT(part.Place), id++, font);
  };
  const auto radioButton = [&](const TPartDesign& part, bool first) {
    return Add<TWin32RadioButton>(part.Caption, first, panel, ToRECT(part.Place), id++, font);
  };
  button1_ = button(design::Part("Button1"), panel);
  button2_ = button(design::Part("Button2"), panel);
  button3_ = button(design::Part("Button3"), panel);
  button5_ = button(design::Part("Button5"), panel);
  button6_ = button(design::Part("Button6"), panel);
  checkBox2_ = checkBox(design::Part("CheckBox2"));
  checkBox3_ = checkBox(design::Part("CheckBox3"));
  constexpr TPartDesign radio1 = design::Part("RadioButton1");
  constexpr TPartDesign radio2 = design::Part("RadioButton2");
  radioButton1_ = radioButton(radio1, true);
  radioButton2_ = radioButton(radio2, false);
  radioButton1_->SetGroup({radioButton2_.get()});
  radioButton2_->SetGroup({radioButton1_.get()});
  if (radio1.Checked) radioButton1_->SetChecked(true);
  if (radio2.Checked) radioButton2_->SetChecked(true);
  button8_ = button(design::Part("Button8"), panel);
  panel2_ = std::make_unique<TWin32Panel>(panel, ToRECT(design::Part("Panel2").Place),
                                          BDR_RAISEDINNER | BDR_SUNKENOUTER, design::kColor);
  label3_ = Label(panel2_->Handle(), design::Part("Label3"), font);
  checkBox1_ = checkBox(design::Part("CheckBox1"));
  // One line each, as wide as their place allows: a wider font cuts them rather than wrapping.
  label1_ = Label(panel, design::Part("Label1"), font, SS_LEFTNOWORDWRAP);
  label2_ = Label(panel, design::Part("Label2"), font, SS_LEFTNOWORDWRAP);
  button7_ = button(design::Part("Button7"), frame_.Handle());
  button4_ = button(design::Part("Button4"), frame_.Handle());
}

TWin32SettingsDialog::~TWin32SettingsDialog() = default;

}  // namespace zelvo::win32

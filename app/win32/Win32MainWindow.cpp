#include "app/win32/Win32MainWindow.h"

#include <windowsx.h>

#include <string>

#include "app/design/MainWindowDesign.h"

namespace zelvo::win32 {
namespace {

constexpr wchar_t kClassName[] = L"ZelvoMainWindow";

namespace design = main_window;

// Menu items in their order, as the menu shows them.
TWin32MenuItem& AddItem(TWin32PopupMenu& menu, const design::TMenuItemDesign& item) {
  if (item.SeparatorBefore) menu.AddSeparator();
  return menu.AddItem(item.Caption);
}

}  // namespace

TWin32MainFrame::TWin32MainFrame() {
  // A tool window has no taskbar button; a popup has no border and no caption.
  Create(kClassName, design::kTitle, WS_POPUP | WS_CLIPCHILDREN | WS_MINIMIZEBOX, WS_EX_TOOLWINDOW,
         design::kClientSize);
}

void TWin32MainFrame::TryClose() {
  if (events_.CloseQuery && !events_.CloseQuery()) return;
  Hide();
  ::PostQuitMessage(0);
}

LRESULT TWin32MainFrame::Message(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCHITTEST: {
      const LRESULT hit = ::DefWindowProcW(Handle(), message, wParam, lParam);
      if (hit != HTCLIENT || !events_.BorderDragHitTest) return hit;
      POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      ::ScreenToClient(Handle(), &at);
      return events_.BorderDragHitTest({at.x, at.y}) ? HTCAPTION : hit;
    }
    case WM_ACTIVATE:
      if (LOWORD(wParam) != WA_INACTIVE && events_.Activated) events_.Activated();
      return 0;
    case WM_SIZE:
      if (wParam == SIZE_MINIMIZED && tray_ != nullptr) tray_->MainWindowMinimized();
      return 0;
    case WM_CLOSE:
      TryClose();
      return 0;
    // The session ends as Exit does: the position is saved.
    case WM_QUERYENDSESSION:
      return TRUE;
    case WM_ENDSESSION:
      if (wParam && events_.CloseQuery) events_.CloseQuery();
      return 0;
    default:
      return TWin32TopLevel::Message(message, wParam, lParam);
  }
}

TWin32MainWindow::TWin32MainWindow()
    : windowFont_(MakeFont(design::kWindowFont)),
      labelFont_(MakeFont(design::kLabelFont)),
      textFont_(MakeFont(design::kTextFont)),
      timer1_(design::kRefreshInterval),
      tray_(frame_.Handle(), design::kTrayFont),
      popupMenu1_(tray_.Handle()),
      restorewindow1_(AddItem(popupMenu1_, design::MenuItem("Restorewindow1"))),
      settings1_(AddItem(popupMenu1_, design::MenuItem("Settings1"))),
      about1_(AddItem(popupMenu1_, design::MenuItem("About1"))),
      stayontopofotherwindows1_(AddItem(popupMenu1_, design::MenuItem("Stayontopofotherwindows1"))),
      exit1_(AddItem(popupMenu1_, design::MenuItem("Exit1"))),
      boxes_(frame_.Handle()) {
  panel1_ = std::make_unique<TWin32Panel>(frame_.Handle(), ToRECT(design::Part("Panel1").Place), BDR_RAISEDOUTER,
                                          design::kWindowColor);
  const HWND panel = panel1_->Handle();
  const auto gauge = [&](const TPartDesign& part) {
    auto g = std::make_unique<TWin32Gauge>(panel, ToRECT(part.Place), windowFont_.get());
    g->SetBackColor(design::kGaugeBackColor);
    g->SetForeColor(design::kGaugeForeColor);
    return g;
  };
  const auto label = [&](const TPartDesign& part) {
    auto l = std::make_unique<TWin32Text>(*panel1_, ToRECT(part.Place), labelFont_.get(), part.Caption);
    l->SetFontColor(design::kTextFontColor);
    return l;
  };
  const auto staticText = [&](const TPartDesign& part) {
    auto t = std::make_unique<TWin32Text>(panel, ToRECT(part.Place), textFont_.get(), part.Caption);
    t->SetBorderStyle(TStaticBorder::Sunken);
    t->SetColor(design::kWindowColor);
    t->SetFontColor(design::kTextFontColor);
    return t;
  };
  gauge1_ = gauge(design::Part("Gauge1"));
  label1_ = label(design::Part("Label1"));
  label2_ = label(design::Part("Label2"));
  gauge2_ = gauge(design::Part("Gauge2"));
  staticText2_ = staticText(design::Part("StaticText2"));
  staticText1_ = staticText(design::Part("StaticText1"));
  frame_.SetTray(&tray_);
  tray_.SetHint(design::kTitle);
  tray_.SetFontColor(design::kTrayFontColor);
  tray_.SetText(design::kTrayText);
  tray_.SetPopupMenu(&popupMenu1_);
  tray_.SetMinimizeToTray(true);
  tray_.SetIconVisible(true);
  AddHint();
}

TWin32MainWindow::~TWin32MainWindow() { frame_.SetTray(nullptr); }

// The window's hint shows over all of it, as none of its parts has a hint of its own.
void TWin32MainWindow::AddHint() {
  hint_.reset(::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, frame_.Handle(), nullptr, Instance(),
                                nullptr));
  const HWND parts[] = {frame_.Handle(),   panel1_->Handle(), gauge1_->Handle(),      label1_->Handle(),
                        label2_->Handle(), gauge2_->Handle(), staticText2_->Handle(), staticText1_->Handle()};
  std::wstring hint = Wide(design::kHint);
  for (HWND part : parts) {
    TOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V1_SIZE;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = frame_.Handle();
    tool.uId = reinterpret_cast<UINT_PTR>(part);
    tool.lpszText = hint.data();
    ::SendMessageW(hint_.get(), TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  }
  ::SendMessageW(hint_.get(), TTM_SETMAXTIPWIDTH, 0, 300);
}

}  // namespace zelvo::win32

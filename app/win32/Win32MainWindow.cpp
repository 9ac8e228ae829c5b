#include "app/win32/Win32MainWindow.h"

#include <windowsx.h>

namespace zelvo::win32 {
namespace {

constexpr wchar_t kClassName[] = L"ZelvoMainWindow";
constexpr TSize kClientSize{193, 89};
constexpr std::uint32_t kDesignRefreshInterval = 500;
constexpr wchar_t kHint[] = L"Click the outer border of the window and drag it into your favorite position!";

RECT Place(int left, int top, int width, int height) { return {left, top, left + width, top + height}; }

// Menu items in their order, as the menu shows them.
TWin32MenuItem& AddItems(TWin32PopupMenu& menu, const char* caption, bool separatorBefore = false) {
  if (separatorBefore) menu.AddSeparator();
  return menu.AddItem(caption);
}

}  // namespace

TWin32MainFrame::TWin32MainFrame() {
  // A tool window has no taskbar button; a popup has no border and no caption.
  Create(kClassName, "Zelvo", WS_POPUP | WS_CLIPCHILDREN | WS_MINIMIZEBOX, WS_EX_TOOLWINDOW, kClientSize);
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
    : windowFont_(MakeFont(L"MS Sans Serif", 11)),
      labelFont_(MakeFont(L"Arial", 11, true, GREEK_CHARSET)),
      textFont_(MakeFont(L"Arial", 9, false, GREEK_CHARSET)),
      timer1_(kDesignRefreshInterval),
      tray_(frame_.Handle()),
      popupMenu1_(tray_.Handle()),
      restorewindow1_(AddItems(popupMenu1_, "Restore window")),
      settings1_(AddItems(popupMenu1_, "Settings")),
      about1_(AddItems(popupMenu1_, "About")),
      stayontopofotherwindows1_(AddItems(popupMenu1_, "Stay on top of other windows", true)),
      exit1_(AddItems(popupMenu1_, "Exit")),
      boxes_(frame_.Handle()) {
  panel1_ = std::make_unique<TWin32Panel>(frame_.Handle(), Place(2, 1, 190, 87), BDR_RAISEDOUTER, clBtnFace);
  const HWND panel = panel1_->Handle();
  gauge1_ = std::make_unique<TWin32Gauge>(panel, Place(48, 26, 135, 13), windowFont_.get());
  label1_ = std::make_unique<TWin32Text>(*panel1_, Place(8, 26, 36, 14), labelFont_.get(), "Core 1");
  label2_ = std::make_unique<TWin32Text>(*panel1_, Place(8, 39, 36, 14), labelFont_.get(), "Core 2");
  gauge2_ = std::make_unique<TWin32Gauge>(panel, Place(48, 40, 135, 13), windowFont_.get());
  staticText2_ = std::make_unique<TWin32Text>(panel, Place(6, 57, 177, 25), textFont_.get(), "?");
  staticText1_ = std::make_unique<TWin32Text>(panel, Place(5, 5, 180, 17), textFont_.get(), "?");
  for (TWin32Text* t : {staticText2_.get(), staticText1_.get()}) t->SetBorderStyle(TStaticBorder::Sunken);
  frame_.SetTray(&tray_);
  tray_.SetHint("Zelvo");
  tray_.SetText("?");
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
  for (HWND part : parts) {
    TOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V1_SIZE;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = frame_.Handle();
    tool.uId = reinterpret_cast<UINT_PTR>(part);
    tool.lpszText = const_cast<wchar_t*>(kHint);
    ::SendMessageW(hint_.get(), TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  }
  ::SendMessageW(hint_.get(), TTM_SETMAXTIPWIDTH, 0, 300);
}

}  // namespace zelvo::win32

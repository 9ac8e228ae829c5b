/*
 * Builds the Win32 main window: a borderless popup frame with, under it, the timer, the tray icon
 * with its popup menu, the message boxes, and a raised panel holding two gauges, two labels and
 * two sunken texts. Each part is placed and given a font by the DPI layout, which also rescales it
 * when the frame moves to another monitor. The frame turns window messages into calls on the
 * logic: its hit test lets the logic mark draggable areas, a minimize goes to the tray, and a
 * close runs the close query before the message loop ends. The frame is declared before the layout
 * because the layout reads the density of the frame's monitor. Since parts_ is declared after
 * frame_, the tray is destroyed first, and the destructor clears the frame's link to it before
 * that happens.
 */
#include "app/win32/Win32MainWindow.h"

#include <windowsx.h>

#include <string>
#include <vector>

#include "app/design/MainWindowDesign.h"
#include "app/win32/Win32Dpi.h"
#include "app/win32/Win32Gauge.h"
#include "app/win32/Win32MessageBoxes.h"
#include "app/win32/Win32Panel.h"
#include "app/win32/Win32PopupMenu.h"
#include "app/win32/Win32Text.h"
#include "app/win32/Win32Timer.h"

namespace zelvo::win32 {
namespace {

constexpr wchar_t kClassName[] = L"ZelvoMainWindow";

namespace design = main_window;

// The layout's fonts, in this order.
enum : int { kWindowFont, kLabelFont, kTextFont };

// Menu items in their order, as the menu shows them.
TWin32MenuItem& AddItem(TWin32PopupMenu& menu, const design::TMenuItemDesign& item) {
  // A separator goes in only when the item's design asks for one. The returned item is owned by
  // the menu.
  if (item.SeparatorBefore) menu.AddSeparator();
  return menu.AddItem(item.Caption);
}

}  // namespace

// The frame is created at the unscaled design size; TWin32MainWindow rescales it once the
// monitor's density is known.
TWin32MainFrame::TWin32MainFrame() {
  // A tool window has no taskbar button; a popup has no border and no caption.
  Create(kClassName, design::kTitle, WS_POPUP | WS_CLIPCHILDREN | WS_MINIMIZEBOX, WS_EX_TOOLWINDOW,
         design::kClientSize);
}

// dpi_ is kept so the hit test can turn cursor positions back into design pixels.
void TWin32MainFrame::ScaleTo(unsigned dpi) {
  dpi_ = dpi;
  SetClientSize(Scaled(design::kClientSize, dpi));
}

// A refused close query leaves the window as it is. Otherwise the window is hidden first, and the
// posted quit ends the loop at its next GetMessage.
void TWin32MainFrame::TryClose() {
  if (!MayClose()) return;
  Hide();
  ::PostQuitMessage(0);
}

LRESULT TWin32MainFrame::Message(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    // Only points the system reports as client area go to DragsAt, so the results for borders and
    // other areas stay unchanged. Answering HTCAPTION lets the system move this captionless window
    // by that spot.
    case WM_NCHITTEST: {
      const LRESULT hit = ::DefWindowProcW(Handle(), message, wParam, lParam);
      if (hit != HTCLIENT) return hit;
      // GET_X_LPARAM keeps the sign, which monitors left of or above the primary one need because
      // their screen coordinates are negative.
      POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      ::ScreenToClient(Handle(), &at);
      // The logic knows the frame in design pixels.
      return DragsAt({Unscaled(at.x, dpi_), Unscaled(at.y, dpi_)}) ? HTCAPTION : hit;
    }
    // Both WA_ACTIVE and WA_CLICKACTIVE raise Activated; a deactivation is swallowed.
    case WM_ACTIVATE:
      if (LOWORD(wParam) != WA_INACTIVE) Activated();
      return 0;
    case WM_SIZE:
      // tray_ is null before SetTray and after the destructor clears it, so a minimize at those
      // times reaches no tray.
      if (wParam == SIZE_MINIMIZED && tray_ != nullptr) tray_->MainWindowMinimized();
      return 0;
    case WM_CLOSE:
      TryClose();
      return 0;
    // The session ends as Exit does: the position is saved.
    case WM_QUERYENDSESSION:
      // Returning TRUE lets the session end go ahead.
      return TRUE;
    case WM_ENDSESSION:
      // A nonzero wParam means the session really ends. The close query runs for its side effects,
      // and its answer is ignored because the end can no longer be stopped.
      if (wParam) MayClose();
      return 0;
    default:
      return TWin32TopLevel::Message(message, wParam, lParam);
  }
}

// Each part of MainWindowPartList.h, made in the list's order.
TWin32MainWindow::TWin32MainWindow()
    : layout_({design::kWindowFont, design::kLabelFont, design::kTextFont}, WindowDpi(frame_.Handle())) {
  // Sizes and fonts in the pixels of the monitor the window opens on, and of each it moves to.
  frame_.ScaleTo(layout_.Dpi());
  // The frame's client size is rescaled first, then every registered part's place and font.
  frame_.OnDpiChanged([this](unsigned dpi) {
    frame_.ScaleTo(dpi);
    layout_.ScaleTo(dpi);
  });
  // This maps a part's design rectangle to the layout's current density.
  const auto place = [this](const TPartDesign& part) { return layout_.Place(part.Place); };
  Window_ = &frame_;
  Timer1_ = &parts_.Make<TWin32Timer>(design::kRefreshInterval);
  // The tray is made before the menu because the menu is owned by the tray's window.
  auto& tray = parts_.Make<TWin32TrayIcon>(frame_.Handle(), design::kTrayFont);
  TextTrayIcon1_ = &tray;
  auto& popupMenu1 = parts_.Make<TWin32PopupMenu>(tray.Handle());
  PopupMenu1_ = &popupMenu1;
  // Items are appended in this order, so their command ids follow it, starting at the menu's first
  // id.
  Restorewindow1_ = &AddItem(popupMenu1, design::MenuItem("Restorewindow1"));
  Settings1_ = &AddItem(popupMenu1, design::MenuItem("Settings1"));
  About1_ = &AddItem(popupMenu1, design::MenuItem("About1"));
  Stayontopofotherwindows1_ = &AddItem(popupMenu1, design::MenuItem("Stayontopofotherwindows1"));
  Exit1_ = &AddItem(popupMenu1, design::MenuItem("Exit1"));
  MessageBoxes_ = &parts_.Make<TWin32MessageBoxes>(frame_.Handle());

  // The panel is a child of the frame and every visible part below is a child of the panel, so the
  // panel must be made first.
  const TPartDesign& panelDesign = design::Part("Panel1");
  auto& panel1 = parts_.Make<TWin32Panel>(frame_.Handle(), place(panelDesign), BDR_RAISEDOUTER, design::kWindowColor);
  layout_.Add(panel1.Handle(), panelDesign.Place);
  Panel1_ = &panel1;
  // This collects every part's handle for the shared tooltip, starting with the panel.
  std::vector<HWND> hinted{panel1.Handle()};
  const auto gauge = [&](const TPartDesign& part) {
    auto& g = parts_.Make<TWin32Gauge>(panel1.Handle(), place(part), layout_.Font(kWindowFont));
    layout_.Add(g.Handle(), part.Place, kWindowFont);
    g.SetBackColor(design::kGaugeBackColor);
    g.SetForeColor(design::kGaugeForeColor);
    hinted.push_back(g.Handle());
    return &g;
  };
  const auto label = [&](const TPartDesign& part) {
    auto& l = parts_.Make<TWin32Text>(panel1, place(part), layout_.Font(kLabelFont), part.Caption);
    layout_.Add(l.Handle(), part.Place, kLabelFont);
    l.SetFontColor(design::kTextFontColor);
    hinted.push_back(l.Handle());
    return &l;
  };
  const auto staticText = [&](const TPartDesign& part) {
    auto& t = parts_.Make<TWin32Text>(panel1.Handle(), place(part), layout_.Font(kTextFont), part.Caption);
    layout_.Add(t.Handle(), part.Place, kTextFont);
    t.SetBorderStyle(TStaticBorder::Sunken);
    t.SetColor(design::kWindowColor);
    t.SetFontColor(design::kTextFontColor);
    hinted.push_back(t.Handle());
    return &t;
  };
  Gauge1_ = gauge(design::Part("Gauge1"));
  Label1_ = label(design::Part("Label1"));
  Label2_ = label(design::Part("Label2"));
  Gauge2_ = gauge(design::Part("Gauge2"));
  StaticText2_ = staticText(design::Part("StaticText2"));
  StaticText1_ = staticText(design::Part("StaticText1"));

  // The frame is linked to the tray only now, once the tray exists.
  frame_.SetTray(&tray);
  tray.SetHint(design::kTitle);
  tray.SetFontColor(design::kTrayFontColor);
  tray.SetText(design::kTrayText);
  tray.SetPopupMenu(&popupMenu1);
  tray.SetMinimizeToTray(true);
  tray.SetIconVisible(true);
  // The tooltip is added last, after every handle has been collected.
  AddHint(hinted);
}

TWin32MainWindow::~TWin32MainWindow() { frame_.SetTray(nullptr); }

void TWin32MainWindow::AddHint(const std::vector<HWND>& parts) {
  // The tooltip is topmost and owned by the frame, so it shows above the frame. reset replaces any
  // tooltip made earlier.
  hint_.reset(::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, frame_.Handle(), nullptr, Instance(),
                                nullptr));
  // The frame itself is a tool too, ahead of the parts.
  std::vector<HWND> tools{frame_.Handle()};
  tools.insert(tools.end(), parts.begin(), parts.end());
  std::wstring hint = Wide(design::kHint);
  for (HWND part : tools) {
    TOOLINFOW tool{};
    // This is the first version's structure size, which every common-controls version accepts.
    tool.cbSize = TTTOOLINFOW_V1_SIZE;
    // TTF_IDISHWND makes uId the tool's window, so each tool covers that whole window.
    // TTF_SUBCLASS lets the tooltip watch the mouse itself.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = frame_.Handle();
    tool.uId = reinterpret_cast<UINT_PTR>(part);
    tool.lpszText = hint.data();
    ::SendMessageW(hint_.get(), TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  }
  ::SendMessageW(hint_.get(), TTM_SETMAXTIPWIDTH, 0, 300);
}

}  // namespace zelvo::win32

/*
 * Shows a short text as a shell notification icon owned by a hidden window of its own. Update
 * builds the icon data and adds the icon on the first visible call, then modifies it on later
 * ones. added_ records whether the shell holds the icon; it is cleared on delete and on the
 * shell's TaskbarCreated broadcast, so the next Update adds the icon again. IconFor draws each
 * text once into a map that is emptied when the colour changes or the map is full. Proc turns the
 * shell's callbacks into the click handler and the popup menu.
 */
#include "app/win32/Win32TrayIcon.h"

#include <shellapi.h>

#include <algorithm>
#include <iterator>

#include "app/toolkit/IPopupMenu.h"

namespace zelvo::win32 {
namespace {

constexpr wchar_t kClassName[] = L"ZelvoTray";
// The shell posts this message to the hidden window, with the mouse message in lParam.
constexpr UINT kCallbackMessage = WM_APP + 1;
constexpr UINT kIconId = 1;
// A new text draws a new icon; a run that sees many keeps only this many.
constexpr std::size_t kMaxCachedIcons = 128;

// The structure as Windows 2000 and XP know it: later shells take it too.
NOTIFYICONDATAW IconData(HWND window) {
  NOTIFYICONDATAW data{};
  // The version 2 size has the tip and balloon fields but no later ones.
  data.cbSize = NOTIFYICONDATAW_V2_SIZE;
  data.hWnd = window;
  data.uID = kIconId;
  return data;
}

template <std::size_t N>
void CopyCut(wchar_t (&to)[N], const std::wstring& from, std::size_t max) {
  // The length is the smallest of the source length, the caller's limit and the array size less
  // one, so the terminator always fits. For example, with N = 8, max = 10 and 20 source
  // characters, 7 are copied and to[7] gets the terminator.
  const std::size_t n = std::min({from.size(), max, std::size_t{N - 1}});
  std::copy_n(from.begin(), n, to);
  to[n] = L'\0';
}

constexpr DWORD kBalloonIconFlags[] = {NIIF_NONE, NIIF_INFO, NIIF_WARNING, NIIF_ERROR};
static_assert(std::size(kBalloonIconFlags) == 4, "one flag for each TBalloonIcon");

// The enum's value indexes the table, so its order must stay None, Info, Warning, Error.
DWORD BalloonIconFlag(TBalloonIcon icon) { return kBalloonIconFlags[static_cast<std::size_t>(icon)]; }

}  // namespace

TWin32TrayIcon::TWin32TrayIcon(HWND mainWindow, const TFontDesign& font, int iconPixels)
    : mainWindow_(mainWindow),
      iconPixels_(iconPixels),
      font_(MakeFont(Scaled(font, TrayIconDpi(iconPixels)), NONANTIALIASED_QUALITY)),
      taskbarCreated_(::RegisterWindowMessageW(L"TaskbarCreated")) {
  RegisterClassOnce(kClassName, &TWin32TrayIcon::Proc);
  // A hidden top-level window: message-only windows miss the shell's restart broadcast.
  window_.reset(
      ::CreateWindowExW(0, kClassName, L"Zelvo tray", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, Instance(), this));
}

TWin32TrayIcon::~TWin32TrayIcon() { SetIconVisible(false); }

void TWin32TrayIcon::Update() {
  // While hidden, nothing reaches the shell; SetIconVisible(true) calls Update again.
  if (!visible_) return;
  NOTIFYICONDATAW data = IconData(Handle());
  data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  data.uCallbackMessage = kCallbackMessage;
  data.hIcon = IconFor(text_);
  CopyCut(data.szTip, Wide(hint_), std::size(data.szTip) - 1);
  // added_ takes NIM_ADD's result, so a failed add is tried again on the next Update.
  if (added_)
    ::Shell_NotifyIconW(NIM_MODIFY, &data);
  else
    added_ = ::Shell_NotifyIconW(NIM_ADD, &data);
}

void TWin32TrayIcon::SetIconVisible(bool visible) {
  visible_ = visible;
  if (visible) {
    Update();
  } else if (added_) {
    NOTIFYICONDATAW data = IconData(Handle());
    ::Shell_NotifyIconW(NIM_DELETE, &data);
    added_ = false;
  }
}

void TWin32TrayIcon::SetText(const std::string& text) {
  text_ = text;
  Update();
}

void TWin32TrayIcon::SetFontColor(TColor color) {
  fontColor_ = color;
  icons_.clear();
  Update();
}

void TWin32TrayIcon::SetHint(const std::string& hint) {
  hint_ = hint;
  Update();
}

void TWin32TrayIcon::ShowBalloon(const std::string& title, const std::string& text, TBalloonIcon icon, int seconds) {
  NOTIFYICONDATAW data = IconData(Handle());
  data.uFlags = NIF_INFO;
  // The balloon goes out as NIM_MODIFY, so it appears only once the icon has been added.
  CopyCut(data.szInfoTitle, Wide(title), kBalloonTitleMax);
  CopyCut(data.szInfo, WideLines(text), kBalloonTextMax);
  // Seconds become milliseconds: 5 gives a uTimeout of 5000.
  data.uTimeout = static_cast<UINT>(seconds) * 1000;
  data.dwInfoFlags = BalloonIconFlag(icon);
  ::Shell_NotifyIconW(NIM_MODIFY, &data);
}

void TWin32TrayIcon::ShowMainWindow() {
  if (::IsIconic(mainWindow_)) ::ShowWindow(mainWindow_, SW_RESTORE);
  ::ShowWindow(mainWindow_, SW_SHOW);
  ::SetForegroundWindow(mainWindow_);
}

void TWin32TrayIcon::HideMainWindow() { ::ShowWindow(mainWindow_, SW_HIDE); }

void TWin32TrayIcon::MainWindowMinimized() {
  // With minimise-to-tray off, the window stays minimised where it is.
  if (!minimizeToTray_) return;
  ::ShowWindow(mainWindow_, SW_HIDE);
  if (onMinimize_) onMinimize_();
}

// The text in its colour over an outline of the contrasting colour, one pixel wide at 16 x 16, so it reads on light
// and dark taskbars alike; transparent elsewhere. The mask is set where neither is drawn.
HICON TWin32TrayIcon::IconFor(const std::string& text) {
  // The map owns the icons, so a handle stays valid until the map is cleared.
  if (auto found = icons_.find(text); found != icons_.end()) return found->second.get();
  // A full cache is emptied whole rather than trimmed one entry at a time.
  if (icons_.size() >= kMaxCachedIcons) icons_.clear();
  const std::wstring wide = Wide(text);
  const COLORREF color = ColorRef(fontColor_);
  MemoryDc dc;
  const int size = iconPixels_;
  const int reach = TrayOutlineWidth(size);
  // The outline: the text drawn at every place up to `reach` pixels around it, then the text itself.
  const auto draw = [&](HBITMAP bitmap, HBRUSH background, COLORREF outline, COLORREF ink) {
    Selected selected(dc.get(), bitmap);
    Selected font(dc.get(), font_.get());
    RECT box{0, 0, size, size};
    ::FillRect(dc.get(), &box, background);
    ::SetBkMode(dc.get(), TRANSPARENT);
    for (int pass = 0; pass < 2; ++pass) {
      ::SetTextColor(dc.get(), pass == 0 ? outline : ink);
      for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
          // Pass 0 draws at every offset except the centre, and pass 1 draws only the centre. With
          // reach 1 that is 8 outline draws and then 1 ink draw.
          if ((dx == 0 && dy == 0) != (pass == 1)) continue;
          RECT at{dx, dy, size + dx, size + dy};
          ::DrawTextW(dc.get(), wide.c_str(), static_cast<int>(wide.size()), &at,
                      DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
        }
    }
  };
  UniqueBitmap mask(::CreateBitmap(size, size, 1, 1, nullptr));
  // In the mask, white marks transparent pixels and black marks the pixels the text and outline
  // cover.
  draw(mask.get(), static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)), RGB(0, 0, 0), RGB(0, 0, 0));
  HDC screen = ::GetDC(nullptr);
  // The screen's DC gives the picture a colour format; a bitmap made from the memory DC would be
  // monochrome. A black background where the mask is white leaves the taskbar showing through.
  UniqueBitmap picture(::CreateCompatibleBitmap(screen, size, size));
  ::ReleaseDC(nullptr, screen);
  draw(picture.get(), static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)), TrayOutlineColor(color), color);
  ICONINFO info{};
  info.fIcon = TRUE;
  info.hbmMask = mask.get();
  info.hbmColor = picture.get();
  // CreateIconIndirect copies both bitmaps, so freeing them when this function returns is fine.
  UniqueIcon icon(::CreateIconIndirect(&info));
  HICON handle = icon.get();
  icons_.emplace(text, std::move(icon));
  return handle;
}

LRESULT CALLBACK TWin32TrayIcon::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* tray = ObjectOf<TWin32TrayIcon>(window, message, lParam);
  if (tray == nullptr || tray->window_.get() != window) return ::DefWindowProcW(window, message, wParam, lParam);
  if (message == kCallbackMessage) {
    if (lParam == WM_LBUTTONUP && tray->onClick_) tray->onClick_();
    if (lParam == WM_RBUTTONUP && tray->menu_) {
      POINT at;
      ::GetCursorPos(&at);
      tray->menu_->Popup({at.x, at.y});
    }
    return 0;
  }
  // A restarted shell has forgotten the icon.
  if (message == tray->taskbarCreated_) {
    tray->added_ = false;
    tray->Update();
    return 0;
  }
  return ::DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace zelvo::win32

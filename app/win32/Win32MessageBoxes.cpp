/*
 * Shows information boxes at once, and error boxes one at a time from a message posted to a hidden
 * window, then runs the callbacks queued while the error box was open.
 */
#include "app/win32/Win32MessageBoxes.h"

#include <cwctype>

namespace zelvo::win32 {
namespace {

// A private message id, posted only to this object's own hidden window.
constexpr UINT kShowError = WM_APP + 1;
// As wide as the Linux build's boxes, in characters.
constexpr std::size_t kBoxColumns = 60;

}  // namespace

std::wstring BoxText(std::string_view utf8) {
  const std::wstring lines = WideLines(utf8);
  std::wstring out;
  // Each 60 characters can add at most one two-character line end; for example, 130 characters
  // reserve 134.
  out.reserve(lines.size() + lines.size() / kBoxColumns * 2);
  std::size_t run = 0;
  for (const wchar_t c : lines) {
    if (std::iswspace(c)) {
      run = 0;
    } else if (c >= 0xDC00 && c <= 0xDFFF) {
      // the second half of a character outside the basic plane stays with its first
    } else if (run == kBoxColumns) {
      // The 61st character of a run gets a break before it, and the run restarts at 1 to count
      // that character.
      out += L"\r\n";
      run = 1;
    } else {
      ++run;
    }
    out += c;
  }
  return out;
}

HWND BoxOwner(HWND owner) {
  HWND popup = ::GetLastActivePopup(owner);
  // When no popup is visible and enabled, the box belongs to the owner itself.
  return popup != nullptr && ::IsWindowVisible(popup) && ::IsWindowEnabled(popup) ? popup : owner;
}

TWin32MessageBoxes::TWin32MessageBoxes(HWND owner)
    : owner_(owner), window_([this](UINT message, WPARAM, LPARAM) {
        if (message == kShowError) ShowPendingError();
      }) {}

void TWin32MessageBoxes::ShowInformation(const std::string& text) {
  ::MessageBoxW(BoxOwner(owner_), BoxText(text).c_str(), L"Information", MB_OK | MB_ICONINFORMATION);
}

bool TWin32MessageBoxes::ShowError(const std::string& text) {
  // A second error while one is pending is refused with false.
  if (errorOpen_) return false;
  errorOpen_ = true;
  errorText_ = BoxText(text);
  ::PostMessageW(window_.Handle(), kShowError, 0, 0);
  return true;
}

bool TWin32MessageBoxes::AfterErrorBox(std::function<void()> then) {
  if (!errorOpen_) return false;
  afterError_.push_back(std::move(then));
  return true;
}

void TWin32MessageBoxes::ShowPendingError() {
  ::MessageBoxW(BoxOwner(owner_), errorText_.c_str(), L"Zelvo", MB_OK | MB_ICONERROR);
  // The flag is cleared before the callbacks run, so they may show another error.
  errorOpen_ = false;
  std::vector<std::function<void()>> then;
  // Swapping first means callbacks queued while these run wait for the next error box.
  then.swap(afterError_);
  for (auto& f : then) f();
}

}  // namespace zelvo::win32

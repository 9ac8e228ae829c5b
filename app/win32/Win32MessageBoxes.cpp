#include "app/win32/Win32MessageBoxes.h"

namespace zelvo::win32 {
namespace {

constexpr UINT kShowError = WM_APP + 1;

}  // namespace

TWin32MessageBoxes::TWin32MessageBoxes(HWND owner)
    : owner_(owner), window_([this](UINT message, WPARAM, LPARAM) {
        if (message == kShowError) ShowPendingError();
      }) {}

void TWin32MessageBoxes::ShowInformation(const std::string& text) {
  ::MessageBoxW(owner_, WideLines(text).c_str(), L"Information", MB_OK | MB_ICONINFORMATION);
}

bool TWin32MessageBoxes::ShowError(const std::string& text) {
  if (errorOpen_) return false;
  errorOpen_ = true;
  errorText_ = WideLines(text);
  ::PostMessageW(window_.Handle(), kShowError, 0, 0);
  return true;
}

bool TWin32MessageBoxes::AfterErrorBox(std::function<void()> then) {
  if (!errorOpen_) return false;
  afterError_.push_back(std::move(then));
  return true;
}

void TWin32MessageBoxes::ShowPendingError() {
  ::MessageBoxW(owner_, errorText_.c_str(), L"Zelvo", MB_OK | MB_ICONERROR);
  errorOpen_ = false;
  std::vector<std::function<void()>> then;
  then.swap(afterError_);
  for (auto& f : then) f();
}

}  // namespace zelvo::win32

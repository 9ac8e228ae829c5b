/*
 * Keeps one running monitor per data folder by naming kernel objects after the folder.
 * InstanceName folds case and trailing separators of the path, hashes it and yields one name; the
 * constructor creates a mutex under that name to learn whether it is first, and an 8-byte shared
 * mapping under the same name plus "-window". The first instance writes its main window handle
 * into that mapping with Publish, and a later one reads it back with FirstWindow. Every instance
 * opens the mapping, first or not.
 */
#include "platform/windows/WindowsSingleInstance.h"

#include "platform/windows/WideText.h"

namespace zelvo::platform {

std::wstring InstanceName(std::string_view dataFolder) {
  std::wstring folder = Wide(dataFolder);
  while (folder.size() > 3 && (folder.back() == L'\\' || folder.back() == L'/')) folder.pop_back();
  ::CharUpperBuffW(folder.data(), static_cast<DWORD>(folder.size()));
  // A name holds no backslash past its namespace, and has a length limit: a 64-bit FNV-1a hash.
  std::uint64_t hash = 14695981039346656037ULL;
  for (const wchar_t c : folder) {
    // Forward and back slashes hash alike, so "C:/Data" and "C:\Data" give one name.
    hash ^= static_cast<std::uint16_t>(c == L'/' ? L'\\' : c);
    hash *= 1099511628211ULL;
  }
  wchar_t hex[17];
  // Fills the 16 digits from the right, one nibble at a time, so a hash ending in 0x1F gives a
  // name ending in "1F".
  for (int i = 15; i >= 0; --i, hash >>= 4) hex[i] = L"0123456789ABCDEF"[hash & 0xF];
  hex[16] = L'\0';
  return std::wstring(L"Local\\Zelvo-") + hex;
}

TSingleInstance::TSingleInstance(std::string_view dataFolder) {
  const std::wstring name = InstanceName(dataFolder);
  mutex_.reset(::CreateMutexW(nullptr, FALSE, name.c_str()));
  // Without the mutex (no rights to the namespace) the monitor runs as if alone.
  first_ = !mutex_.valid() || ::GetLastError() != ERROR_ALREADY_EXISTS;
  // The mapping is backed by the page file and starts zeroed, which FirstWindow reads as "not yet
  // published".
  mapping_.reset(::CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(std::uint64_t),
                                      (name + L"-window").c_str()));
  if (mapping_.valid())
    window_ = static_cast<std::uint64_t*>(
        ::MapViewOfFile(mapping_.get(), FILE_MAP_READ | FILE_MAP_WRITE, 0, 0, sizeof(std::uint64_t)));
}

TSingleInstance::~TSingleInstance() {
  // The handles close after this body, as members, so the view is gone before its mapping.
  if (window_ != nullptr) ::UnmapViewOfFile(window_);
}

HWND TSingleInstance::FirstWindow() const {
  if (window_ == nullptr) return nullptr;
  // The 64-bit slot holds a handle of either pointer width; a handle left by a monitor that has
  // since exited fails IsWindow and reads as null.
  HWND window = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(*static_cast<volatile std::uint64_t*>(window_)));
  return window != nullptr && ::IsWindow(window) ? window : nullptr;
}

void TSingleInstance::Publish(HWND window) {
  // Only the first monitor writes, so a later start cannot overwrite the published window.
  if (first_ && window_ != nullptr)
    *static_cast<volatile std::uint64_t*>(window_) = reinterpret_cast<std::uintptr_t>(window);
}

}  // namespace zelvo::platform

#pragma once
// <windows.h> for the backend's sources only. Its A/W macros would rename members of our own
// interfaces (ReplaceFile), so they are taken back once the header is in.

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#undef ReplaceFile
#undef Yield

#include <string>

namespace zelvo::platform {

// The system's text for an error code, without the line end it comes with; empty when it has none.
std::string Win32SystemText(DWORD code);
// As above, "error <code>" when the system has no text.
std::string Win32ErrorText(DWORD code);

// An entry of a system library, looked up at run time: the entries newer than the oldest
// systems the programs run on are called through this.
template <class F>
F SystemEntry(const char* library, const char* entry) {
  HMODULE module = ::GetModuleHandleA(library);
  if (module == nullptr) module = ::LoadLibraryA(library);
  if (module == nullptr) return nullptr;
  return reinterpret_cast<F>(reinterpret_cast<void*>(::GetProcAddress(module, entry)));
}

// Closes a handle of the kernel when it goes.
class UniqueHandle {
 public:
  explicit UniqueHandle(HANDLE h = nullptr) : h_(h) {}
  ~UniqueHandle() { reset(); }
  UniqueHandle(const UniqueHandle&) = delete;
  UniqueHandle& operator=(const UniqueHandle&) = delete;
  HANDLE get() const { return h_; }
  bool valid() const { return h_ != nullptr && h_ != INVALID_HANDLE_VALUE; }
  void reset(HANDLE h = nullptr) {
    if (valid()) ::CloseHandle(h_);
    h_ = h;
  }
  // Gives the handle up without closing it.
  HANDLE release() {
    HANDLE h = h_;
    h_ = nullptr;
    return h;
  }

 private:
  HANDLE h_;
};

// Closes a registry key when it goes.
class UniqueKey {
 public:
  explicit UniqueKey(HKEY k = nullptr) : k_(k) {}
  ~UniqueKey() {
    if (k_ != nullptr) ::RegCloseKey(k_);
  }
  UniqueKey(const UniqueKey&) = delete;
  UniqueKey& operator=(const UniqueKey&) = delete;
  HKEY get() const { return k_; }

 private:
  HKEY k_;
};

}  // namespace zelvo::platform

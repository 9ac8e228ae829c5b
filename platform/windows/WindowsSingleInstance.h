#pragma once
// One monitor per data folder: two would show two tray icons and write one "position.ini". The
// first start holds a named mutex for its folder and publishes its main window; a later start for
// the same folder finds that window, to bring it forward, and ends.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/windows/Win32.h"

namespace zelvo::platform {

// The kernel objects' name for a folder: the same for any spelling the file system takes as the
// same folder (case, a trailing separator).
std::wstring InstanceName(std::string_view dataFolder);

class TSingleInstance {
 public:
  explicit TSingleInstance(std::string_view dataFolder);
  TSingleInstance(const TSingleInstance&) = delete;
  TSingleInstance& operator=(const TSingleInstance&) = delete;
  ~TSingleInstance();

  // Whether this is the folder's first monitor.
  bool First() const { return first_; }
  // The first monitor's main window, once it has published it; null before that.
  HWND FirstWindow() const;
  // Called by the first monitor when its main window exists.
  void Publish(HWND window);

 private:
  bool first_ = false;
  UniqueHandle mutex_;
  UniqueHandle mapping_;
  std::uint64_t* window_ = nullptr;  // the mapping's view
};

}  // namespace zelvo::platform

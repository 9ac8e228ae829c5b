#pragma once
// Test helpers: a temporary folder removed afterwards, whole-file reads, and a way to stop root
// from writing where a user could not.

#if !defined(_WIN32)
#include <unistd.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/Portable.h"

namespace zelvo::testing {

class TempFolder {
 public:
  TempFolder() : path_(MakeTemporaryFolder("zelvo-test-")) {}
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(path_)) names.push_back(e.path().filename().string());
    return names;
  }

 private:
  std::string path_;
};

inline void WriteWholeFile(const std::string& path, const std::string& contents) {
  std::ofstream(path, std::ios::binary) << contents;
}

inline std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

#if !defined(_WIN32)
// Root writes into read-only folders, so for the scope of this object the process acts as the
// unprivileged user "nobody" when it runs as root.
class ScopedUnprivileged {
 public:
  ScopedUnprivileged() {
    if (::geteuid() == 0) switched_ = ::seteuid(kNobody) == 0;
  }
  ~ScopedUnprivileged() {
    if (switched_) (void)::seteuid(0);
  }
  ScopedUnprivileged(const ScopedUnprivileged&) = delete;
  ScopedUnprivileged& operator=(const ScopedUnprivileged&) = delete;
  // False when the process is root and could not give up its rights.
  bool Effective() const { return ::geteuid() != 0; }

 private:
  static constexpr uid_t kNobody = 65534;
  bool switched_ = false;
};
#endif

}  // namespace zelvo::testing

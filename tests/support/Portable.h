#pragma once
// The few POSIX calls the tests make, on every system the tests run on.

#include <cstdlib>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

#if defined(_WIN32)
#include <stdlib.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zelvo::testing {

// Sets an environment variable; `overwrite` false keeps a value that is already there.
inline void SetEnvironment(const char* name, const std::string& value, bool overwrite = true) {
  if (!overwrite && std::getenv(name) != nullptr) return;
#if defined(_WIN32)
  ::_putenv_s(name, value.c_str());
#else
  ::setenv(name, value.c_str(), 1);
#endif
}

inline void UnsetEnvironment(const char* name) {
#if defined(_WIN32)
  ::_putenv_s(name, "");  // an empty value removes the variable there
#else
  ::unsetenv(name);
#endif
}

// Creates a new folder "<prefix>XXXXXX" in the temporary folder, open to its owner and readable by
// others; throws when none could be made.
inline std::string MakeTemporaryFolder(const std::string& prefix) {
  const std::filesystem::path base = std::filesystem::temp_directory_path();
#if defined(_WIN32)
  std::random_device seed;
  std::mt19937 random(seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::filesystem::path candidate = base / (prefix + std::to_string(random() % 1000000));
    std::error_code ec;
    if (std::filesystem::create_directory(candidate, ec)) return candidate.string();
  }
  throw std::runtime_error("cannot create a temporary folder in " + base.string());
#else
  std::string pattern = (base / (prefix + "XXXXXX")).string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary folder " + pattern);
  ::chmod(pattern.c_str(), 0755);  // reachable by the unprivileged user some tests switch to
  return pattern;
#endif
}

}  // namespace zelvo::testing

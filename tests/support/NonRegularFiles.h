#pragma once
// Things that stand where a program expects a regular file: each blocks, never ends or is no
// file at all when read as one.

#if !defined(_WIN32)
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <array>
#include <filesystem>
#include <string>

namespace zelvo::testing {

struct NonRegularFile {
  const char* what;
  bool (*make)(const std::string& path);  // false when it could not be made
};

#if defined(_WIN32)
// FIFOs and device links need POSIX calls: a folder is what stands in the way there.
inline constexpr auto kNonRegularFiles = std::to_array<NonRegularFile>({
    {"a folder", [](const std::string& p) { return std::filesystem::create_directory(p); }},
});
static_assert(kNonRegularFiles.size() == 1);
#else
inline constexpr auto kNonRegularFiles = std::to_array<NonRegularFile>({
    {"a FIFO", [](const std::string& p) { return ::mkfifo(p.c_str(), 0644) == 0; }},
    {"a link to /dev/zero", [](const std::string& p) { return ::symlink("/dev/zero", p.c_str()) == 0; }},
    {"a folder", [](const std::string& p) { return std::filesystem::create_directory(p); }},
});
static_assert(kNonRegularFiles.size() == 3);
#endif

}  // namespace zelvo::testing

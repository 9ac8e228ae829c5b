// The user's store as folders and files under the user's configuration folder, so that it can
// be read and edited with ordinary tools (the folder store itself is FolderUserHive.cpp).

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/UserHive.h"

namespace zelvo::platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kStoreSubfolder = "zelvo/hive";

std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') return home;
  if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir != nullptr) return entry->pw_dir;
  return "/";
}

}  // namespace

std::string DefaultUserHiveFolder() {
  // A relative XDG_CONFIG_HOME is to be ignored.
  const char* config = std::getenv("XDG_CONFIG_HOME");
  fs::path base = config != nullptr && config[0] == '/' ? fs::path(config) : fs::path(HomeFolder()) / ".config";
  return (base / kStoreSubfolder).string();
}

template <>
Ref<IUserHive> MakeSystemService<IUserHive>() {
  return MakeFolderUserHive(DefaultUserHiveFolder());
}

}  // namespace zelvo::platform

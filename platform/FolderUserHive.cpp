// The user's store kept in a folder: a key is a folder, a value a file, so that it can be read
// and edited with ordinary tools. Tests use it on every system; Linux keeps the user's own store so.

#include <array>
#include <cctype>
#include <filesystem>

#include "platform/RegularFile.h"
#include "platform/UserHive.h"

namespace zelvo::platform {
namespace {

namespace fs = std::filesystem;

struct TypeSuffix {
  std::string_view Suffix;
  HiveValueType Type;
};

// When one value is stored under several types, the first in this order counts.
constexpr std::array kTypeSuffixes{
    TypeSuffix{".sz", HiveValueType::Text},
    TypeSuffix{".expand_sz", HiveValueType::ExpandableText},
    TypeSuffix{".binary", HiveValueType::Binary},
    TypeSuffix{".dword", HiveValueType::Number32},
    TypeSuffix{".multi_sz", HiveValueType::MultiText},
    TypeSuffix{".qword", HiveValueType::Number64},
    TypeSuffix{".none", HiveValueType::None},
};

// Names may hold any character; those a file name cannot hold, or that would hide or climb, are
// written as "%XX".
std::string FileNameOf(std::string_view name) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (size_t i = 0; i < name.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(name[i]);
    if (c == '/' || c == '%' || c == '\0' || (i == 0 && c == '.')) {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// The entry of `folder` named `name` in any case; empty when there is none.
std::optional<fs::path> FindEntry(const fs::path& folder, const std::string& name) {
  std::error_code ec;
  if (fs::exists(folder / name, ec)) return folder / name;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (SameIgnoringCase(it->path().filename().string(), name)) return it->path();
  return std::nullopt;
}

// A value is a regular file of at most 1 MiB; anything else (a folder, a FIFO, a link to a device)
// counts as no value, as every other problem of the store does.
constexpr size_t kMaxValueBytes = 1024 * 1024;

std::optional<std::string> ReadBytes(const fs::path& file) { return ReadRegularFile(file.string(), kMaxValueBytes); }

class TFolderHiveKey final : public TInterfacedObject<IHiveKey> {
 public:
  explicit TFolderHiveKey(fs::path folder) : folder_(std::move(folder)) {}

  Ref<IHiveKey> OpenSubKey(std::string_view name) override {
    std::error_code ec;
    std::optional<fs::path> found = FindEntry(folder_, FileNameOf(name));
    if (!found || !fs::is_directory(*found, ec)) return {};
    return Make<IHiveKey, TFolderHiveKey>(*found);
  }

  std::optional<HiveValue> ReadValue(std::string_view name) override {
    const std::string base = FileNameOf(name);
    for (const TypeSuffix& t : kTypeSuffixes) {
      std::optional<fs::path> file = FindEntry(folder_, base + std::string(t.Suffix));
      if (!file) continue;
      if (std::optional<std::string> bytes = ReadBytes(*file)) return HiveValue{t.Type, std::move(*bytes)};
    }
    return std::nullopt;
  }

 private:
  fs::path folder_;
};

class TFolderUserHive final : public TInterfacedObject<IUserHive> {
 public:
  explicit TFolderUserHive(fs::path root) : root_(std::move(root)) {}

  Ref<IHiveKey> CreateKey(std::string_view path) override {
    std::error_code ec;
    fs::path folder = root_;
    fs::create_directories(folder, ec);
    if (ec) return {};
    while (!path.empty()) {
      size_t cut = path.find('\\');
      std::string_view part = path.substr(0, cut);
      path = cut == std::string_view::npos ? std::string_view{} : path.substr(cut + 1);
      if (part.empty()) continue;
      const std::string name = FileNameOf(part);
      std::optional<fs::path> found = FindEntry(folder, name);
      folder = found ? *found : folder / name;
      fs::create_directory(folder, ec);
      if (ec || !fs::is_directory(folder, ec)) return {};
    }
    return Make<IHiveKey, TFolderHiveKey>(folder);
  }

 private:
  fs::path root_;
};

}  // namespace

Ref<IUserHive> MakeFolderUserHive(std::string folder) {
  return Make<IUserHive, TFolderUserHive>(fs::path(std::move(folder)));
}

}  // namespace zelvo::platform

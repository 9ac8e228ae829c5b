#pragma once
// The current user's registry-like store: keys named by backslash-separated paths, each holding
// named values of a type. Names are compared without regard to case.

#include <optional>
#include <string>
#include <string_view>

#include "platform/RefCounted.h"
#include "platform/Service.h"

namespace zelvo::platform {

enum class HiveValueType { None, Text, ExpandableText, Binary, Number32, MultiText, Number64 };

struct HiveValue {
  HiveValueType Type = HiveValueType::None;
  std::string Data;  // the stored bytes, text values in UTF-8; empty for a value without data
};

// An open key; it is closed with its last reference.
class IHiveKey : public IInterface {
 public:
  static constexpr Guid IID{0x5a656c766f000005ULL, 0x486976654b657901ULL};
  // Opens an existing subkey; empty when there is none.
  virtual Ref<IHiveKey> OpenSubKey(std::string_view name) = 0;
  // Empty when the key has no such value.
  virtual std::optional<HiveValue> ReadValue(std::string_view name) = 0;
};

class IUserHive : public IInterface {
 public:
  static constexpr Guid IID{0x5a656c766f000006ULL, 0x5573657248697665ULL};
  // Opens the key, creating it and any missing parent; empty when that is not possible.
  virtual Ref<IHiveKey> CreateKey(std::string_view path) = 0;
};

inline IUserHive& UserHive() { return Use<IUserHive>(); }

// The store kept in a folder: a key is a folder, a value a file named "<name>.<type>"
// ("DefName.sz", "Count.dword") holding the value's bytes.
Ref<IUserHive> MakeFolderUserHive(std::string folder);

// The folder the user's store lives in: $XDG_CONFIG_HOME/zelvo/hive, else ~/.config/zelvo/hive.
std::string DefaultUserHiveFolder();

}  // namespace zelvo::platform

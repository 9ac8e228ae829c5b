// The current user's registry hive (HKEY_CURRENT_USER).

#include <algorithm>
#include <array>
#include <vector>

#include "platform/UserHive.h"
#include "platform/windows/WideText.h"
#include "platform/windows/Win32.h"

namespace zelvo::platform {
namespace {

struct RegistryType {
  DWORD Code;
  HiveValueType Type;
};

constexpr RegistryType kRegistryTypes[] = {
    {REG_NONE, HiveValueType::None},
    {REG_SZ, HiveValueType::Text},
    {REG_EXPAND_SZ, HiveValueType::ExpandableText},
    {REG_BINARY, HiveValueType::Binary},
    {REG_DWORD, HiveValueType::Number32},
    {REG_MULTI_SZ, HiveValueType::MultiText},
    {REG_QWORD, HiveValueType::Number64},
};
static_assert(std::size(kRegistryTypes) == 7);

// A type the store has no name for reads as binary data: it is neither text nor a number.
HiveValueType TypeOf(DWORD code) {
  for (const RegistryType& t : kRegistryTypes)
    if (t.Code == code) return t.Type;
  return HiveValueType::Binary;
}

// The registry holds values up to 1 MB in practice; a bigger answer is refused, not read.
constexpr DWORD kLargestValue = 1 << 20;

bool IsText(HiveValueType type) {
  return type == HiveValueType::Text || type == HiveValueType::ExpandableText || type == HiveValueType::MultiText;
}

// The bytes as the program keeps them: text in UTF-8, its zero characters kept; anything else as
// it is stored.
std::string ValueBytes(HiveValueType type, const std::vector<BYTE>& data, DWORD size) {
  if (!IsText(type)) return std::string(data.begin(), data.begin() + size);
  std::wstring wide(size / sizeof(wchar_t), L'\0');
  std::copy_n(data.begin(), wide.size() * sizeof(wchar_t), reinterpret_cast<BYTE*>(wide.data()));
  return Utf8(wide);
}

class TRegistryKey final : public TInterfacedObject<IHiveKey> {
 public:
  explicit TRegistryKey(HKEY key) : key_(key) {}

  Ref<IHiveKey> OpenSubKey(std::string_view name) override {
    HKEY opened = nullptr;
    if (::RegOpenKeyExW(key_.get(), Wide(name).c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS) return {};
    return Make<IHiveKey, TRegistryKey>(opened);
  }

  std::optional<HiveValue> ReadValue(std::string_view name) override {
    const std::wstring valueName = Wide(name);
    // The value may grow between the two questions: ask again with the new size.
    for (int attempt = 0; attempt < 4; ++attempt) {
      DWORD type = REG_NONE, size = 0;
      if (::RegQueryValueExW(key_.get(), valueName.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
          size > kLargestValue)
        return std::nullopt;
      std::vector<BYTE> data(size);
      const LONG result = ::RegQueryValueExW(key_.get(), valueName.c_str(), nullptr, &type, data.data(), &size);
      if (result == ERROR_MORE_DATA) continue;
      if (result != ERROR_SUCCESS) return std::nullopt;
      return HiveValue{TypeOf(type), ValueBytes(TypeOf(type), data, size)};
    }
    return std::nullopt;
  }

 private:
  UniqueKey key_;
};

class TRegistryUserHive final : public TInterfacedObject<IUserHive> {
 public:
  Ref<IHiveKey> CreateKey(std::string_view path) override {
    HKEY key = nullptr;
    if (::RegCreateKeyExW(HKEY_CURRENT_USER, Wide(path).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                          nullptr, &key, nullptr) != ERROR_SUCCESS)
      return {};
    return Make<IHiveKey, TRegistryKey>(key);
  }
};

}  // namespace

template <>
Ref<IUserHive> MakeSystemService<IUserHive>() {
  return Make<IUserHive, TRegistryUserHive>();
}

}  // namespace zelvo::platform

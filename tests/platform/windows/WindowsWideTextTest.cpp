// Paths and texts with characters outside the ANSI code page: the backend hands them to the system
// as UTF-16, so files in a folder such as "café" or "数据" are found, read and replaced.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/RegularFile.h"
#include "platform/Service.h"
#include "platform/UserHive.h"
#include "platform/windows/WideText.h"
#include "platform/windows/Win32.h"
#include "settings/TempFolder.h"

namespace zelvo::platform {
namespace {

struct FolderName {
  const char* Utf8;
  const wchar_t* Wide;
};

// Latin letters beyond ASCII, a space, CJK, and a character outside the basic plane (a pair).
constexpr FolderName kFolderNames[] = {
    {"caf\xC3\xA9", L"caf\u00E9"},
    {"Zo\xC3\xAB M\xC3\xBCller", L"Zo\u00EB M\u00FCller"},
    {"\xE6\x95\xB0\xE6\x8D\xAE", L"\u6570\u636E"},
    {"\xF0\x9F\x93\x81 data", L"\U0001F4C1 data"},
};

// The names in a folder, read through the wide entries.
std::vector<std::wstring> NamesIn(const std::wstring& folder) {
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW found{};
  HANDLE search = ::FindFirstFileW((folder + L"\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    const std::wstring name = found.cFileName;
    if (name != L"." && name != L"..") names.push_back(name);
  } while (::FindNextFileW(search, &found));
  ::FindClose(search);
  return names;
}

TEST(WideText, ConvertsBothWaysAndReadsOtherBytesInTheAnsiCodePage) {
  for (const FolderName& name : kFolderNames) {
    SCOPED_TRACE(name.Utf8);
    EXPECT_EQ(Wide(name.Utf8), name.Wide);
    EXPECT_EQ(Utf8(name.Wide), name.Utf8);
  }
  EXPECT_EQ(Wide(std::string("a\0b", 3)), std::wstring(L"a\0b", 3));  // a zero inside stays
  EXPECT_EQ(Wide(""), L"");

  // "caf\xE9" saved by an editor in the ANSI code page: what the system's own programs show.
  struct CodePageReading {
    UINT CodePage;
    const wchar_t* Shown;
  };
  constexpr CodePageReading kReadings[] = {{1250, L"caf\u00E9"}, {1251, L"caf\u0439"}, {1252, L"caf\u00E9"}};
  const UINT page = ::GetACP();
  const CodePageReading* reading = nullptr;
  for (const CodePageReading& r : kReadings)
    if (r.CodePage == page) reading = &r;
  ASSERT_NE(reading, nullptr) << "no expected reading for ANSI code page " << page;
  EXPECT_EQ(Wide("'caf\xE9' is not a valid integer value."),
            std::wstring(L"'") + reading->Shown + L"' is not a valid integer value.");
}

TEST(WindowsFileSystem, ReadsAndReplacesFilesInFoldersOfAnyName) {
  testing::TempFolder temp;
  for (const FolderName& name : kFolderNames) {
    SCOPED_TRACE(name.Utf8);
    const std::wstring folder = Wide(temp.Path()) + L"\\" + name.Wide;
    ASSERT_TRUE(::CreateDirectoryW(folder.c_str(), nullptr));
    const std::string path = temp.Path() + "\\" + name.Utf8 + "\\settings.ini";

    EXPECT_FALSE(FileSystem().OpenForReading(path));
    FileSystem().ReplaceFile(path, "1000\r\n");
    FileSystem().ReplaceFile(path, "2000\r\n");
    EXPECT_EQ(NamesIn(folder), std::vector<std::wstring>{L"settings.ini"});  // no temporary file left
    Ref<IInputFile> in = FileSystem().OpenForReading(path);
    ASSERT_TRUE(in);
    char buffer[16];
    EXPECT_EQ(std::string(buffer, in->Read(buffer)), "2000\r\n");
    in.reset();
    EXPECT_EQ(ReadRegularFile(path, 100), "2000\r\n");

    // An error names the path as the program knows it.
    try {
      FileSystem().OpenForReading(temp.Path() + "\\" + name.Utf8);
      ADD_FAILURE() << "a folder was opened for reading";
    } catch (const FileSystemError& e) {
      EXPECT_NE(std::string(e.what()).find(name.Utf8), std::string::npos) << e.what();
    }
  }
}

// The monitor takes its data folder from the standard library: under MinGW it gives UTF-8.
TEST(WindowsFileSystem, StartFolderOfAnyNameComesAsUtf8) {
  testing::TempFolder temp;
  const std::filesystem::path back = std::filesystem::current_path();
  for (const FolderName& name : kFolderNames) {
    SCOPED_TRACE(name.Utf8);
    const std::wstring folder = Wide(temp.Path()) + L"\\" + name.Wide;
    ASSERT_TRUE(::CreateDirectoryW(folder.c_str(), nullptr));
    ASSERT_TRUE(::SetCurrentDirectoryW(folder.c_str()));
    const std::string start = std::filesystem::current_path().string();
    EXPECT_EQ(Wide(start), folder);
    FileSystem().ReplaceFile(start + "\\position.ini", "200\r\n300\r\n");
    EXPECT_EQ(ReadRegularFile(start + "\\position.ini", 100), "200\r\n300\r\n");
  }
  std::filesystem::current_path(back);
}

TEST(WindowsUserHive, KeysAndTextValuesOfAnyNameComeAsUtf8) {
  const UseRealBackend<IUserHive> thisMachine;
  const std::string path = "Software\\Zelvo tests\\" + std::to_string(::GetCurrentProcessId()) + "\\Zo\xC3\xAB";
  Ref<IHiveKey> key = UserHive().CreateKey(path);
  ASSERT_TRUE(key);
  HKEY made = nullptr;
  ASSERT_EQ(::RegOpenKeyExW(HKEY_CURRENT_USER, Wide(path).c_str(), 0, KEY_ALL_ACCESS, &made), ERROR_SUCCESS);
  const wchar_t owner[] = L"Jos\u00E9 \u6570";
  EXPECT_EQ(::RegSetValueExW(made, L"DefName", 0, REG_SZ, reinterpret_cast<const BYTE*>(owner), sizeof owner),
            ERROR_SUCCESS);
  ::RegCloseKey(made);
  const std::optional<HiveValue> value = key->ReadValue("DefName");
  ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Zelvo tests");
  ASSERT_TRUE(value);
  EXPECT_EQ(value->Type, HiveValueType::Text);
  EXPECT_EQ(value->Data, std::string("Jos\xC3\xA9 \xE6\x95\xB0\0", 10));
}

}  // namespace
}  // namespace zelvo::platform

// The monitor's data folder on Windows: the start folder, unless the files could not be kept
// there (the system or Windows folder, a folder that takes no new file); then %APPDATA%\Zelvo.

#include "platform/windows/WindowsDataFolder.h"

#include <gtest/gtest.h>
#include <shlobj.h>

#include <filesystem>
#include <iterator>
#include <string>

#include "platform/windows/WideText.h"
#include "platform/windows/Win32.h"
#include "settings/TempFolder.h"

namespace zelvo::platform {
namespace {

// Calls a Win32 query that fills a MAX_PATH buffer and returns the number of characters written,
// and keeps just those characters.
std::wstring Folder(UINT(WINAPI* query)(LPWSTR, UINT)) {
  wchar_t folder[MAX_PATH];
  const UINT n = query(folder, MAX_PATH);
  return std::wstring(folder, n);
}

std::wstring Current() {
  wchar_t folder[MAX_PATH];
  return std::wstring(folder, ::GetCurrentDirectoryW(MAX_PATH, folder));
}

// Upper-cases the text in place over its whole length, so paths can be compared without regard to
// case.
std::wstring Upper(std::wstring text) {
  ::CharUpperBuffW(text.data(), static_cast<DWORD>(text.size()));
  return text;
}

TEST(WindowsDataFolder, OnlyASystemFolderOrOneThatTakesNoFileNeedsTheUsersOwn) {
  testing::TempFolder temp;
  const std::wstring system = Folder(::GetSystemDirectoryW);
  const std::wstring windows = Folder(::GetWindowsDirectoryW);
  // The non-ASCII name checks that the wide path survives the check unchanged.
  const std::wstring writable = Wide(temp.Path()) + L"\\Zo\u00EB \u6570\u636E";
  ASSERT_TRUE(::CreateDirectoryW(writable.c_str(), nullptr));
  struct Case {
    const char* name;
    std::wstring start;
    bool needed;
  };
  const Case cases[] = {
      {"the system folder", system, true},
      {"the system folder, other case, trailing separator", Upper(system) + L"\\", true},
      {"the Windows folder", windows, true},
      {"a folder of the user's", writable, false},
      {"a folder that is gone", writable + L"\\gone", true},
  };
  for (const Case& c : cases) EXPECT_EQ(NeedsPerUserFolder(c.start, {system, windows}), c.needed) << c.name;
  // The check probes whether a folder takes a new file, and the probe must be removed again,
  // leaving the folder empty.
  EXPECT_EQ(std::filesystem::directory_iterator(std::filesystem::path(writable)), std::filesystem::directory_iterator())
      << "the probe file was left behind";
}

TEST(WindowsDataFolder, AStartInTheSystemFolderGoesToTheUsersOwn) {
  // The current folder is kept so that it can be restored, since settling the data folder changes
  // it.
  const std::filesystem::path back = std::filesystem::current_path();
  wchar_t appData[MAX_PATH];
  ASSERT_EQ(::SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, appData), S_OK);
  const std::wstring own = std::wstring(appData) + L"\\Zelvo";
  // Notes whether the per-user folder was already there, so that only a folder this test made is
  // removed at the end.
  const bool existed = ::GetFileAttributesW(own.c_str()) != INVALID_FILE_ATTRIBUTES;

  ASSERT_TRUE(::SetCurrentDirectoryW(Folder(::GetSystemDirectoryW).c_str()));
  EXPECT_EQ(SettleDataFolder(), Utf8(own));
  // Settling also makes the per-user folder current; its letters' case may differ from the
  // spelling returned, so both sides are upper-cased.
  EXPECT_EQ(Upper(Current()), Upper(own));

  // A start in a folder of the user's stays there.
  testing::TempFolder temp;
  const std::wstring portable = Wide(temp.Path()) + L"\\caf\u00E9";
  ASSERT_TRUE(::CreateDirectoryW(portable.c_str(), nullptr));
  ASSERT_TRUE(::SetCurrentDirectoryW(portable.c_str()));
  EXPECT_EQ(SettleDataFolder(), Utf8(portable));
  EXPECT_EQ(Current(), portable);

  std::filesystem::current_path(back);
  if (!existed) ::RemoveDirectoryW(own.c_str());
}

}  // namespace
}  // namespace zelvo::platform

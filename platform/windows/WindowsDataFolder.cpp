/*
 * Chooses the folder for the monitor's files. The current folder is kept unless it is the system
 * or Windows folder, or refuses a test file; in those cases a per-user application-data subfolder
 * is created and made current. Any failure along the way falls back to the start folder, so a
 * folder string is always returned, and it is empty when the current folder cannot be read.
 */
#include "platform/windows/WindowsDataFolder.h"

#include <shlobj.h>

#include <algorithm>
#include <iterator>

#include "platform/windows/WideText.h"
#include "platform/windows/Win32.h"

namespace zelvo::platform {
namespace {

std::wstring WithoutTrailingSeparator(std::wstring folder) {
  while (folder.size() > 3 && (folder.back() == L'\\' || folder.back() == L'/')) folder.pop_back();
  return folder;
}

bool SameFolder(const std::wstring& a, const std::wstring& b) {
  // Compares without regard to case or locale; a failed call does not return CSTR_EQUAL, so it
  // counts as different.
  return ::CompareStringW(LOCALE_INVARIANT, NORM_IGNORECASE, a.c_str(), static_cast<int>(a.size()), b.c_str(),
                          static_cast<int>(b.size())) == CSTR_EQUAL;
}

// A file made and gone at once: the folder takes new files.
bool CanCreateIn(const std::wstring& folder) {
  const std::wstring probe = folder + L"\\zelvo-" + std::to_wstring(::GetCurrentProcessId()) + L".tmp";
  // CREATE_NEW fails if a file of that name already exists, and delete-on-close removes the probe
  // when the handle closes on return.
  UniqueHandle file(::CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE,
                                  nullptr));
  return file.valid();
}

using FolderQuery = UINT(WINAPI*)(LPWSTR, UINT);

std::wstring SystemFolder(FolderQuery query) {
  wchar_t folder[MAX_PATH];
  const UINT n = query(folder, static_cast<UINT>(std::size(folder)));
  // A result at or above the buffer size is the size needed rather than a copied path, so it reads
  // as empty.
  return n > 0 && n < std::size(folder) ? std::wstring(folder, n) : std::wstring();
}

std::wstring CurrentFolder() {
  // The first call gives the room needed including the terminator; the second gives the length
  // without it.
  const DWORD room = ::GetCurrentDirectoryW(0, nullptr);
  if (room == 0) return {};
  std::wstring folder(room, L'\0');
  const DWORD n = ::GetCurrentDirectoryW(room, folder.data());
  // With room 8 and n 7 the string keeps 7 characters; if the folder changed between the calls and
  // n is not below room, the result is empty.
  folder.resize(n < room ? n : 0);
  return folder;
}

}  // namespace

bool NeedsPerUserFolder(const std::wstring& start, const std::vector<std::wstring>& systemFolders) {
  const std::wstring folder = WithoutTrailingSeparator(start);
  const bool system = std::any_of(systemFolders.begin(), systemFolders.end(), [&](const std::wstring& s) {
    // Empty entries are skipped, so a system folder lookup that failed never matches.
    return !s.empty() && SameFolder(folder, WithoutTrailingSeparator(s));
  });
  // A match with a system folder answers yes without touching the disk; otherwise the write probe
  // decides.
  return system || !CanCreateIn(folder);
}

std::string SettleDataFolder() {
  const std::wstring start = CurrentFolder();
  if (start.empty() ||
      !NeedsPerUserFolder(start, {SystemFolder(::GetSystemDirectoryW), SystemFolder(::GetWindowsDirectoryW)}))
    return Utf8(start);
  wchar_t appData[MAX_PATH];
  if (::SHGetFolderPathW(nullptr, CSIDL_APPDATA | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT, appData) != S_OK)
    return Utf8(start);
  const std::wstring folder = std::wstring(appData) + L"\\Zelvo";
  if (!::CreateDirectoryW(folder.c_str(), nullptr) && ::GetLastError() != ERROR_ALREADY_EXISTS) return Utf8(start);
  if (!::SetCurrentDirectoryW(folder.c_str())) return Utf8(start);
  return Utf8(folder);
}

}  // namespace zelvo::platform

// A regular file read whole, on Win32: only a disk file is read (a pipe, a console or a device is
// refused at once), and never more than the limit.

#include "platform/RegularFile.h"

#include "platform/windows/WideText.h"
#include "platform/windows/Win32.h"

namespace zelvo::platform {

std::optional<std::string> ReadRegularFile(const std::string& path, size_t limit) {
  // A folder fails to open without FILE_FLAG_BACKUP_SEMANTICS.
  UniqueHandle file(::CreateFileW(Wide(path).c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid() || ::GetFileType(file.get()) != FILE_TYPE_DISK) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION info{};
  if (!::GetFileInformationByHandle(file.get(), &info) || (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
    return std::nullopt;
  const uint64_t size = (static_cast<uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
  if (size > limit) return std::nullopt;
  std::string bytes;
  char buffer[16 * 1024];
  for (;;) {
    DWORD n = 0;
    if (!::ReadFile(file.get(), buffer, sizeof buffer, &n, nullptr)) return std::nullopt;
    if (n == 0) break;
    if (bytes.size() + n > limit) return std::nullopt;  // it grew while being read
    bytes.append(buffer, n);
  }
  return bytes;
}

}  // namespace zelvo::platform

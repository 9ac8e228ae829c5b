/*
 * Reads and writes CPUID dump files, sending "-" and the standard stream device names through
 * stdio rather than the platform's file readers. ReadStandardInput collects the input itself and
 * hands it to the same parser a named file goes through. On save, the dump is formatted once and
 * then either written to stdout or given to ReplaceFile. Errors name the stream or path.
 */
#include "DumpFiles.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "platform/FileSystem.h"

namespace cpuinfo {
namespace {

using zelvo::platform::CpuidDumpError;
using zelvo::platform::kMaxCpuidDumpBytes;

constexpr const char* kStandardInputName = "standard input";

// Read in pieces and stopped one byte past the largest dump: a pipe tells no size beforehand.
std::string ReadStandardInput() {
  struct stat st;
  // A regular file redirected to stdin tells its size beforehand, so an oversized one is refused
  // before anything is read.
  if (::fstat(::fileno(stdin), &st) == 0 && S_ISREG(st.st_mode) &&
      static_cast<unsigned long long>(st.st_size) > kMaxCpuidDumpBytes)
    throw CpuidDumpError(kStandardInputName, 0, zelvo::platform::CpuidDumpTooLargeMessage());
  std::string text;
  size_t used = 0;
  for (;;) {
    // The buffer grows by 64 KiB at a time up to kMaxCpuidDumpBytes + 1, so at most one byte past
    // the limit is ever read; used above the limit then ends the loop.
    text.resize(std::min(used + 64 * 1024, kMaxCpuidDumpBytes + 1));
    const size_t n = std::fread(text.data() + used, 1, text.size() - used, stdin);
    used += n;
    // A read of 0 bytes means end of file or an error, and ferror below tells which.
    if (n == 0 || used > kMaxCpuidDumpBytes) break;
  }
  if (std::ferror(stdin)) throw CpuidDumpError(kStandardInputName, 0, std::strerror(errno));
  text.resize(used);
  return text;
}

}  // namespace

zelvo::platform::CpuidDumpContents ReadDumpFile(const std::string& path) {
  if (path == "-" || path == "/dev/stdin")
    return zelvo::platform::ParseCpuidDumpContents(ReadStandardInput(), kStandardInputName);
  return zelvo::platform::ReadCpuidDumpContents(path);
}

bool IsStandardOutput(const std::string& path) { return path == "-" || path == "/dev/stdout"; }

void SaveDumpFile(const std::vector<zelvo::platform::CpuidTable>& processors, const std::string& path) {
  const std::string text = zelvo::platform::FormatCpuidDump(processors);
  if (IsStandardOutput(path)) {
    // The flush is checked as well, so an error that is still held in stdout's buffer is reported
    // too.
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0)
      throw std::runtime_error(std::string("standard output: ") + std::strerror(errno));
    return;
  }
  try {
    zelvo::platform::FileSystem().ReplaceFile(path, text);
  } catch (const zelvo::platform::FileSystemError& e) {
    throw std::runtime_error(path + ": " + zelvo::platform::FileSystemReason(e));
  }
}

}  // namespace cpuinfo

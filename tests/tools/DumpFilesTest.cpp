// Dumps as editors save them: behind a UTF-8 byte order mark, or as UTF-16 either way round.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/simulated/CpuidDump.h"

namespace {

using zelvo::platform::CpuidDumpError;
using zelvo::platform::ParseCpuidDump;

constexpr std::string_view kDump =
    "------[ Logical CPU #0 ]------\r\n"
    "CPUID 00000000: 00000001-756E6547-6C65746E-49656E69\r\n"
    "CPUID 00000001: 00000681-00000000-00000000-00000000\r\n";

// Without a section header: a line the grammar does not know is an error, not a report's own line.
constexpr std::string_view kBareDump = "CPUID 00000000: 00000001-756E6547-6C65746E-49656E69\n";

std::string Utf16(std::string_view ascii, bool bigEndian) {
  std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (char c : ascii) {
    out += bigEndian ? '\0' : c;
    out += bigEndian ? c : '\0';
  }
  return out;
}

TEST(DumpEncodings, EachReadsAsThePlainText) {
  const auto plain = ParseCpuidDump(kDump, "plain.txt");
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"UTF-8 with a byte order mark", "\xEF\xBB\xBF" + std::string(kDump)},
      {"UTF-16 little-endian", Utf16(kDump, false)},
      {"UTF-16 big-endian", Utf16(kDump, true)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ParseCpuidDump(c.bytes, "dump.txt"), plain);
  }
}

// What does not decode is named by its line, never read as something else.
TEST(DumpEncodings, BrokenUtf16IsAnErrorOnItsLine) {
  struct Case {
    const char* what;
    std::string bytes;
    const char* error;
  };
  const Case cases[] = {
      {"an odd last byte", Utf16(kBareDump, false) + "C", "dump.txt:2: not a CPUID dump line"},
      {"an unpaired surrogate", Utf16(kBareDump, false) + std::string("\x00\xD8\x41\x00", 4),
       "dump.txt:2: not a CPUID dump line"},
      {"nothing after the mark", "\xFF\xFE", "dump.txt: the file is empty"},
      {"only a UTF-8 mark", "\xEF\xBB\xBF", "dump.txt: the file is empty"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      ParseCpuidDump(c.bytes, "dump.txt");
      ADD_FAILURE() << "read";
    } catch (const CpuidDumpError& e) {
      EXPECT_STREQ(e.what(), c.error);
    }
  }
}

}  // namespace

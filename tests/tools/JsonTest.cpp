// The JSON report's strings are always valid UTF-8: what is valid passes as it is, and nothing
// else reaches the output.

#include <gtest/gtest.h>

#include <string>

#include "../tools/cpuinfo/Json.h"

namespace {

// Quoted builds a Json value from the raw bytes and dumps it, so every expected output includes
// the surrounding double quotes.
std::string Quoted(const std::string& s) { return cpuinfo::Json(s).Dump(); }

TEST(JsonStrings, Utf8PassesAndIllFormedBytesAreReplaced) {
  struct Case {
    const char* what;
    std::string in, out;
  };
  // Each ill-formed byte here becomes one copy of r. For example, the overlong C0 AF gives two and
  // the out-of-range F4 90 80 80 gives four, while a valid sequence is copied byte for byte.
  const std::string r = "\xEF\xBF\xBD";  // U+FFFD
  const Case cases[] = {
      {"two-byte letters", "Zo\xC3\xAB M\xC3\xBCller", "\"Zo\xC3\xAB M\xC3\xBCller\""},
      {"a three-byte sign", "\xE2\x84\xA2", "\"\xE2\x84\xA2\""},
      {"a four-byte character", "\xF0\x9F\x92\xBB", "\"\xF0\x9F\x92\xBB\""},
      {"Latin-1, not UTF-8", "Zo\xEB", "\"Zo" + r + "\""},
      {"a lone continuation byte", "a\x80z", "\"a" + r + "z\""},
      {"an overlong slash", "\xC0\xAF", "\"" + r + r + "\""},
      {"an overlong three-byte form", "\xE0\x80\xAF", "\"" + r + r + r + "\""},
      {"a surrogate", "\xED\xA0\x80", "\"" + r + r + r + "\""},
      {"past U+10FFFF", "\xF4\x90\x80\x80", "\"" + r + r + r + r + "\""},
      {"a sequence cut at the end", "ok\xE2\x84", "\"ok" + r + r + "\""},
      {"control characters and quotes", std::string("a\x01\"\\\x7F", 5), "\"a\\u0001\\\"\\\\\\u007f\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Quoted(c.in), c.out);
  }
}

}  // namespace

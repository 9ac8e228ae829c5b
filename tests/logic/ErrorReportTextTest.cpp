#include <gtest/gtest.h>

#include <string>

#include "app/ErrorReport.h"

namespace zelvo {
namespace {

TEST(ErrorReportText, AppendsAFullStopUnlessTheTextEndsInOneOrBelowIt) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {{"'x' is not a valid integer value", "'x' is not a valid integer value."},
               {"Done.", "Done."},
               {"Stop!", "Stop!"},
               {"a,", "a,"},
               {"a-", "a-"},
               {"a ", "a "},
               {"a/", "a/."},
               {"9", "9."},
               {"", "."},
               {"caf\xC3\xA9", "caf\xC3\xA9."}};  // a character beyond ASCII sorts after the full stop
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(ErrorReportText(c.in), c.out);
  }
}

// The cut counts characters, so a line of two-byte characters keeps 600 and 400 of them whole.
TEST(ErrorReportText, CutsAHugeTextBetweenCharacters) {
  std::string line;
  for (int i = 0; i < 1200; ++i) line += "\xC3\xA9";
  std::string head;
  for (int i = 0; i < 600; ++i) head += "\xC3\xA9";
  std::string tail;
  for (int i = 0; i < 400; ++i) tail += "\xC3\xA9";
  EXPECT_EQ(ErrorReportText(line), head + "\xE2\x80\xA6" + tail + ".");
  // 1000 characters are shown whole.
  EXPECT_EQ(ErrorReportText(head + head.substr(0, 800)), head + head.substr(0, 800) + ".");
}

}  // namespace
}  // namespace zelvo

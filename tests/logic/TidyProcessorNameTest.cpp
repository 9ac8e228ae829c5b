/*
 * Feeds TidyProcessorName a table of processor-name strings and checks that every run of two or
 * more plain spaces, up to 64 long and at either end too, shrinks to one space, while tabs, lone
 * spaces and the empty string come back unchanged.
 */
#include <gtest/gtest.h>

#include "app/TidyProcessorName.h"

namespace zelvo {
namespace {

TEST(TidyProcessorName, CollapsesRunsOfBlanksToOne) {
  const std::string b(1, ' ');
  const struct {
    std::string in;
    std::string out;
  } cases[] = {
      {"  Intel  Pentium  4  ", " Intel Pentium 4 "},
      {"A" + std::string(11, ' ') + "B", "A B"},
      {"A" + std::string(12, ' ') + "B", "A B"},
      {"A" + std::string(19, ' ') + "B", "A B"},
      {"A" + std::string(20, ' ') + "B", "A B"},
      {"A" + std::string(21, ' ') + "B", "A B"},
      {"A" + std::string(10, ' ') + "B" + std::string(3, ' ') + "C", "A B C"},
      {std::string(64, ' '), " "},
      {"A\t\tB", "A\t\tB"},
      {"A \t B", "A \t B"},
      {"AMD Athlon(tm) 64", "AMD Athlon(tm) 64"},
      {"", ""},
  };
  for (const auto& c : cases) {
    // Brackets around the input make leading and trailing blanks visible in a failure message.
    SCOPED_TRACE("[" + c.in + "]");
    EXPECT_EQ(TidyProcessorName(c.in), c.out);
  }
}

}  // namespace
}  // namespace zelvo

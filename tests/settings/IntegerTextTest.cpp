/*
 * Checks that settings text is read as a 32-bit integer exactly as the table says, and that every
 * value FormatInteger writes reads back unchanged. ParseInteger returns an empty optional for each
 * text the table marks as an error. FormatInteger's output must carry no plus sign or blank.
 */
#include "app/settings/IntegerText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace zelvo::settings {
namespace {

struct IntegerCase {
  std::string text;
  std::optional<int32_t> value;  // empty: a conversion error
};

// Hex digits after "$", "x" or "0x" form a 32-bit pattern, so "$FFFFFFFF" reads as -1 and
// "$80000000" as INT32_MIN. Leading zeros count toward eight hex digits, while decimal leading
// zeros are unlimited. Only spaces may come first, and any sign before or after "$" fails.
const IntegerCase kIntegerCases[] = {
    {"500", 500},
    {"0", 0},
    {"-0", 0},
    {"+7", 7},
    {"007", 7},
    {" 500", 500},
    {"   -12", -12},
    {"2147483647", 2147483647},
    {"-2147483648", INT32_MIN},
    {"2147483648", std::nullopt},
    {"-2147483649", std::nullopt},
    {"99999999999999999999999", std::nullopt},
    {"00000000000000000000042", 42},
    {"$1F4", 500},
    {"$1f4", 500},
    {"x1F4", 500},
    {"X1F4", 500},
    {"0x1F4", 500},
    {"0X1F4", 500},
    {" $10", 16},
    {"$FFFFFFFF", -1},
    {"$80000000", INT32_MIN},
    {"$00000001", 1},
    {"$000000001", std::nullopt},  // nine digits
    {"$", std::nullopt},
    {"0x", std::nullopt},
    {"$G", std::nullopt},
    {"-$10", std::nullopt},
    {"$-10", std::nullopt},
    {"", std::nullopt},
    {" ", std::nullopt},
    {"500 ", std::nullopt},
    {"500x", std::nullopt},
    {"\t500", std::nullopt},
    {"-", std::nullopt},
    {"+-5", std::nullopt},
    {"--5", std::nullopt},
    {"- 5", std::nullopt},
    {"5 0", std::nullopt},
    {"1.0", std::nullopt},
    {std::string("5\0", 2), std::nullopt},
    {std::string("\0"
                 "5",
                 2),
     std::nullopt},
};

TEST(IntegerText, ReadsTheFileSyntax) {
  for (const IntegerCase& c : kIntegerCases) EXPECT_EQ(ParseInteger(c.text), c.value) << "'" << c.text << "'";
}

TEST(IntegerText, WrittenValuesReadBack) {
  // Both ends of the range are included, where an off-by-one in overflow checks would show.
  for (int32_t v : {0, 1, -1, 500, 16777215, -2147483633, INT32_MAX, INT32_MIN}) {
    std::string text = FormatInteger(v);
    // The reader accepts "+" and leading spaces, so this keeps the written form from depending on
    // that tolerance.
    EXPECT_EQ(text.find_first_of("+ "), std::string::npos) << text;
    EXPECT_EQ(ParseInteger(text), v) << text;
  }
}

}  // namespace
}  // namespace zelvo::settings

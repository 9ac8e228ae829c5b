/*
 * Checks the text forms of the number, word and boolean value objects and of the Format helper.
 * Number text depends on the INumberFormat service: the fixture installs one with "." as decimal
 * and "," as grouping separator, and each locale test installs its own for the length of that
 * test. The expected texts show sizes stepping by 1024 per unit, and frequencies reading the value
 * as megahertz and moving to gigahertz at 1000.
 */
#include <gtest/gtest.h>

#include "cpu/CpuNumber.h"
#include "platform/NumberFormat.h"
#include "text/Format.h"

using namespace kelcpu;
using zelvo::platform::INumberFormat;
using zelvo::platform::NumberSeparators;
using zelvo::platform::ScopedService;
using zelvo::platform::TFixedNumberFormat;

namespace {

class ValueObjects : public ::testing::Test {
 protected:
  // Installed for each test of the fixture and removed with it, so the expected texts below use
  // English separators.
  ScopedService<INumberFormat> english_{Make<INumberFormat, TFixedNumberFormat>(NumberSeparators{".", ","})};
};

struct TextCase {
  uint32_t value;
  const char* size;
  const char* frequency;
};

TEST_F(ValueObjects, SizeAndFrequencyTexts) {
  // Traced: 1280 / 1024 = 1.25 gives "1.3 Kb", while 2250 is 2.197 as a size but 2.25 as a
  // frequency, hence "2.2 Kb" against "2.3 Ghz".
  const TextCase cases[] = {
      {0, "0 bytes", "0 Mhz"},
      {1, "1 bytes", "1 Mhz"},
      {999, "999 bytes", "999 Mhz"},
      {1000, "1000 bytes", "1.0 Ghz"},
      {1023, "1023 bytes", "1.0 Ghz"},
      {1024, "1.0 Kb", "1.0 Ghz"},
      {1280, "1.3 Kb", "1.3 Ghz"},  // an exact half rounds up
      {1536, "1.5 Kb", "1.5 Ghz"},
      {1999, "2.0 Kb", "2.0 Ghz"},
      {2250, "2.2 Kb", "2.3 Ghz"},
      {2450, "2.4 Kb", "2.5 Ghz"},
      {1048575, "1,024.0 Kb", "1,048.6 Ghz"},  // just below a unit stays in the lower one
      {1048576, "1.0 Mb", "1,048.6 Ghz"},
      {1073741824, "1.0 Gb", "1,073,741.8 Ghz"},
      {4294967295u, "4.0 Gb", "4,294,967.3 Ghz"},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.value);
    Ref<ICpuNumber> n = CpuNumber(c.value);
    EXPECT_EQ(n->AsSize(), c.size);
    EXPECT_EQ(n->AsFrequency(), c.frequency);
  }
}

TEST_F(ValueObjects, DecimalHexVersionAndBits) {
  Ref<ICpuNumber> max = CpuNumber(4294967295u);
  EXPECT_EQ(max->AsDecimal(), "4294967295");
  EXPECT_EQ(max->AsHex(), "$FFFFFFFF");
  // The version texts split the value into value / 1000, the hundreds digit, and the last two
  // digits padded to two: 4294967295 gives 4294967, 2 and 95, and 5 gives 0, 0 and 05.
  EXPECT_EQ(max->AsVersion(), "4294967.2.95");
  EXPECT_EQ(max->SetBitCount(), 32);
  EXPECT_EQ(CpuNumber(31)->AsHex(), "$0000001F");
  EXPECT_EQ(CpuNumber(0)->SetBitCount(), 0);
  EXPECT_EQ(CpuNumber(1234)->AsVersion(), "1.2.34");
  EXPECT_EQ(CpuNumber(5)->AsVersion(), "0.0.05");
  EXPECT_EQ(CpuNumber(20100)->AsVersion(), "20.1.00");

  EXPECT_TRUE(CpuNumber(0x80000000u)->Bit(31)->Value());
  EXPECT_FALSE(CpuNumber(0x80000000u)->Bit(0)->Value());
  EXPECT_TRUE(CpuNumber(1)->Bit(32)->Value());  // taken modulo 32
  EXPECT_TRUE(CpuNumber(1)->Bit(64)->Value());
}

TEST_F(ValueObjects, WordsAndCharacters) {
  Ref<ICpuNumber> n = CpuNumber(0x12345678);
  EXPECT_EQ(n->HighWord()->Value(), 0x1234);
  EXPECT_EQ(n->HighWord()->HighByte(), 0x12);
  EXPECT_EQ(n->HighWord()->LowByte(), 0x34);
  EXPECT_EQ(n->LowWord()->Value(), 0x5678);
  EXPECT_NE(n->HighWord().get(), n->HighWord().get());  // a new object every call

  // Bytes come out lowest first, and zero bytes are kept as four NUL characters rather than ending
  // the string.
  EXPECT_EQ(CpuNumber(0x756E6547)->AsCharacters(), "Genu");
  const std::string nuls = CpuNumber(0)->AsCharacters();
  EXPECT_EQ(nuls, std::string(4, '\0'));
}

TEST_F(ValueObjects, BooleanWords) {
  struct {
    bool value;
    const char *yesNo, *trueFalse, *onOff;
  } const cases[] = {{false, "No", "False", "Off"}, {true, "Yes", "True", "On"}};
  for (const auto& c : cases) {
    Ref<ICpuBoolean> b = CpuBoolean(c.value);
    EXPECT_EQ(b->Value(), c.value);
    EXPECT_EQ(b->AsYesNo(), c.yesNo);
    EXPECT_EQ(b->AsTrueFalse(), c.trueFalse);
    EXPECT_EQ(b->AsOnOff(), c.onOff);
  }
}

TEST(ValueObjectsLocale, CommaAsDecimalSeparator) {
  ScopedService<INumberFormat> german(Make<INumberFormat, TFixedNumberFormat>(NumberSeparators{",", "."}));
  EXPECT_EQ(CpuNumber(1536)->AsSize(), "1,5 Kb");
  EXPECT_EQ(CpuNumber(1048575)->AsSize(), "1.024,0 Kb");
  EXPECT_EQ(CpuNumber(2450)->AsFrequency(), "2,5 Ghz");
}

TEST(ValueObjectsLocale, NoGroupingWhenTheLocaleHasNone) {
  ScopedService<INumberFormat> c(Make<INumberFormat, TFixedNumberFormat>(NumberSeparators{".", ""}));
  EXPECT_EQ(CpuNumber(1048575)->AsSize(), "1024.0 Kb");
}

TEST(ValueObjectsRefs, LastReleaseDestroys) {
  // Counts live Probe objects. A copied Ref and one obtained through QueryAs keep the same single
  // object alive, and asking for an interface Probe lacks gives an empty Ref.
  static int alive = 0;
  struct Probe : TInterfacedObject<ICpuWord> {
    Probe() { ++alive; }
    ~Probe() override { --alive; }
    uint8_t HighByte() const override { return 0; }
    uint8_t LowByte() const override { return 0; }
    uint16_t Value() const override { return 0; }
  };
  {
    Ref<ICpuWord> a = Make<ICpuWord, Probe>();
    Ref<ICpuWord> b = a;
    Ref<zelvo::IInterface> base = zelvo::QueryAs<zelvo::IInterface>(a);
    EXPECT_TRUE(base);
    EXPECT_FALSE(zelvo::QueryAs<ICpuNumber>(a));
    EXPECT_EQ(alive, 1);
  }
  EXPECT_EQ(alive, 0);
}

TEST(FormatDirectives, WidthsPrecisionsAndErrors) {
  const NumberSeparators en{".", ","};
  // "%2.2d" pads to two digits, "%-5d" aligns left, "%1.8x" gives eight upper-case hex digits,
  // "%1.1n" rounds 0.05 up to "0.1", and "%%" is a literal percent sign.
  EXPECT_EQ(Format("%d.%d.%2.2d", {int64_t{1}, int64_t{2}, int64_t{3}}, en), "1.2.03");
  EXPECT_EQ(Format("[%5d|%-5d]", {int64_t{42}, int64_t{-7}}, en), "[   42|-7   ]");
  EXPECT_EQ(Format("%1.8x", {int64_t{0xABCDEF01}}, en), "ABCDEF01");
  EXPECT_EQ(Format("%s=%1.1n%%", {std::string_view("x"), 0.05L}, en), "x=0.1%");
  // A negative value that rounds to zero prints without a minus sign, and rounding 999999.96
  // carries into a new group of digits.
  EXPECT_EQ(FormatFixed(-0.04L, 1, en), "0.0");
  EXPECT_EQ(FormatFixed(999999.96L, 1, en), "1,000,000.0");
  // Too few arguments and an unknown directive both throw std::invalid_argument.
  EXPECT_THROW(Format("%d %d", {int64_t{1}}, en), std::invalid_argument);
  EXPECT_THROW(Format("%q", {int64_t{1}}, en), std::invalid_argument);
}

}  // namespace

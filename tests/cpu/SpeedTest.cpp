/*
 * Tests the speed path of the kelcpu facade: rounding measured MHz to customary values, looking up
 * AMD model ratings by speed and level-2 size, and measuring through a simulated clock. The
 * SpeedMeasurement fixture fixes the number format and installs an Intel machine for each test.
 * Each test then installs its own TSimulatedClock through ScopedService<IClock> before asking
 * KelCpuInstance().Processor(n)->Speed(). The rating tests replace the machine so that the vendor
 * and leaf 0x80000006 decide whether a rating exists.
 */
#include <gtest/gtest.h>

#include <functional>

#include "cpu/KelCpu.h"
#include "cpu/MhzNormalisation.h"
#include "cpu/ModelRating.h"
#include "cpu/ProcessorSpeedInformation.h"
#include "cpu/tables/VendorTable.h"
#include "platform/NumberFormat.h"
#include "platform/simulated/CpuidDump.h"
#include "platform/simulated/SimulatedClock.h"
#include "support/Machines.h"
#include "support/RealProcessors.h"

using namespace kelcpu;
using zelvo::platform::IClock;
using zelvo::platform::INumberFormat;
using zelvo::platform::NumberSeparators;
using zelvo::platform::ScopedService;
using zelvo::platform::SimulatedTime;
using zelvo::platform::TFixedNumberFormat;
using zelvo::platform::TSimulatedClock;
using zelvo::testing::CpuidTable;
using zelvo::testing::MachineScope;
using zelvo::testing::VendorLeaf;

namespace {

struct NormaliseCase {
  uint32_t measured;
  uint32_t normalised;
};

// Rounding moves to the nearest customary value within the hundred. For example, 1532 becomes
// 1533, 1663 becomes 1666, 1673 becomes 1667, 2085 becomes 2083, and 2009 becomes 2017. Ties go
// up, so 1655 becomes 1660 and 95 becomes 100. At the top of the range, rounding 4294967295 up
// would overflow 32 bits, so it is held at 4294967290 instead.
TEST(NormaliseMhz, RoundsToTheNearestCustomaryFraction) {
  const NormaliseCase cases[] = {
      {1997, 2000},  // 97 is nearer 100 than 90: carries into the next hundred
      {2008, 2000},
      {2009, 2017},
      {1532, 1533},
      {1655, 1660},  // tie between 50 and 60 goes up
      {1663, 1666},
      {1673, 1667},
      {2085, 2083},
      {1466, 1466},
      {1467, 1467},
      {0, 0},
      {95, 100},  // tie at the top goes up into the next hundred
      {4294967200u, 4294967200u},
      // The next hundred would not fit in 32 bits: the tie stays below instead of wrapping to 4.
      {4294967295u, 4294967290u},
  };
  for (const NormaliseCase& c : cases) {
    SCOPED_TRACE(c.measured);
    EXPECT_EQ(NormaliseMhz(c.measured), c.normalised);
  }
}

struct RatingCase {
  uint8_t vendor;
  uint32_t mhz;
  uint32_t level2Bytes;
  const char* rating;
};

// Only AMD is rated, and only from the 256 KB and 512 KB tables, where the MHz must match a row
// exactly. So 1466 and 384 KB both give an empty rating. Bytes are cut to whole kilobytes, so
// 256*1024+1023 still reads the 256 KB table. Rows are not ordered by speed: at 512 KB, 2100 rates
// 3000+ while 2133 rates 2800+.
TEST(ModelRating, FromTheTableOfTheLevel2Size) {
  const RatingCase cases[] = {
      {VendorAmd, 1467, 256 * 1024, "1700+"},
      {VendorAmd, 1467, 512 * 1024, "1900+"},
      {VendorAmd, 1466, 512 * 1024, ""},  // no row for 1466
      {VendorAmd, 1466, 256 * 1024, ""},
      {VendorAmd, 1467, 384 * 1024, ""},  // no table for this size
      {VendorAmd, 1467, 0, ""},
      {VendorIntel, 1467, 256 * 1024, ""},
      {VendorTransmeta, 1467, 256 * 1024, ""},
      {VendorAmd, 950, 256 * 1024, "1100+"},  // first and last rows
      {VendorAmd, 2250, 256 * 1024, "2800+"},
      {VendorAmd, 1300, 512 * 1024, "1700+"},
      {VendorAmd, 2200, 512 * 1024, "3200+"},
      {VendorAmd, 2100, 512 * 1024, "3000+"},  // rated above the faster 2133
      {VendorAmd, 2133, 512 * 1024, "2800+"},
      {VendorAmd, 1333, 256 * 1024, "1500+"},
      {VendorAmd, 2000, 256 * 1024, "2400+"},  // the same speed rates differently by cache
      {VendorAmd, 2000, 512 * 1024, "2600+"},
      {VendorAmd, 1800, 256 * 1024 + 1023, "2200+"},  // the size counts in whole kilobytes
  };
  for (const RatingCase& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.vendor} << " " << c.mhz << " MHz " << c.level2Bytes << " bytes");
    EXPECT_EQ(ModelRatingFor(c.vendor, c.mhz, c.level2Bytes), c.rating);
  }
}

// Measures through the facade with a clock that moves only when the worker sleeps, on an Intel
// processor unless a test puts another machine in place, so that the result is the same on every
// run and every machine.
class SpeedMeasurement : public ::testing::Test {
 protected:
  // A one-processor Intel machine with standard maximum 1 and no extended leaves.
  static CpuidTable Intel() {
    CpuidTable t;
    t[0] = VendorLeaf(1, "GenuineIntel");
    t[1] = {0x00000680, 0, 0, 0};
    return t;
  }

  // Fixes "." as the decimal separator and "," for grouping, so the frequency texts below read
  // "2.0 Ghz" on any host. Both members live for the whole test, and a test may shadow intel_ with
  // a MachineScope of its own.
  ScopedService<INumberFormat> english_{Make<INumberFormat, TFixedNumberFormat>(NumberSeparators{".", ","})};
  MachineScope intel_{{Intel()}};
};

struct MeasureCase {
  const char* name;
  uint32_t mhz;
  // Runs on the clock before it is installed, to push it into an edge case.
  std::function<void(TSimulatedClock&)> setUp;
  uint32_t measured;
  uint32_t normalised;
  const char* text;
};

TEST_F(SpeedMeasurement, MeasuredAndNormalisedSpeed) {
  const auto nothing = [](TSimulatedClock&) {};
  // 1997 measures 1997, normalises to 2000 and reads "2.0 Ghz". 533 stays under a thousand and
  // reads "533 Mhz". A tick base of 0xFFFFFFF0 wraps the count during the interval and still
  // yields 1467. A zero or negative counter frequency, a stalled counter, or a 0 MHz clock all
  // give 0 and "0 Mhz".
  const MeasureCase cases[] = {
      {"1997 MHz", 1997, nothing, 1997, 2000, "2.0 Ghz"},
      {"1800 MHz", 1800, nothing, 1800, 1800, "1.8 Ghz"},
      {"533 MHz", 533, nothing, 533, 533, "533 Mhz"},
      {"tick count wraps during the interval", 1467, [](TSimulatedClock& c) { c.SetTickBase(0xFFFFFFF0u); }, 1467, 1467,
       "1.5 Ghz"},
      {"no counter frequency", 1997, [](TSimulatedClock& c) { c.SetPerformanceFrequency(0); }, 0, 0, "0 Mhz"},
      {"negative counter frequency", 1997, [](TSimulatedClock& c) { c.SetPerformanceFrequency(-1); }, 0, 0, "0 Mhz"},
      {"stalled counter", 1997, [](TSimulatedClock& c) { c.StallPerformanceCounter(true); }, 0, 0, "0 Mhz"},
      {"stopped time-stamp counter", 0, nothing, 0, 0, "0 Mhz"},
  };
  for (const MeasureCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The clock is held in a Ref so that setUp can reach it before ScopedService installs it; the
    // slot is restored at the end of each iteration.
    Ref<TSimulatedClock> clock(new TSimulatedClock(c.mhz, SimulatedTime::Stepped));
    c.setUp(*clock);
    ScopedService<IClock> slot(clock);
    Ref<IProcessorSpeedInformation> speed = KelCpuInstance().Processor(0)->Speed();
    EXPECT_EQ(speed->MeasuredSpeed()->Value(), c.measured);
    EXPECT_EQ(speed->NormalisedSpeed()->Value(), c.normalised);
    EXPECT_EQ(speed->NormalisedSpeed()->AsFrequency(), c.text);
  }
}

// A replay clock as the report tool makes it: a rating on a table edge must not flicker between
// runs, so N MHz measures N every time.
TEST_F(SpeedMeasurement, AReplayedClockMeasuresExactlyItsSpeed) {
  for (int run = 0; run < 5; ++run) {
    SCOPED_TRACE(run);
    // Built with only a speed, as the replay clock is. Each of the five runs must measure exactly
    // 1467 and never a neighbour.
    ScopedService<IClock> slot(Make<IClock, TSimulatedClock>(1467));
    EXPECT_EQ(KelCpuInstance().Processor(0)->Speed()->MeasuredSpeed()->Value(), 1467u);
  }
}

TEST_F(SpeedMeasurement, EachCallMeasuresAnew) {
  Ref<TSimulatedClock> clock(new TSimulatedClock(1997, SimulatedTime::Stepped));
  ScopedService<IClock> slot(clock);
  Ref<IProcessorSpeedInformation> before = KelCpuInstance().Processor(0)->Speed();
  // The counter frequency changes between the two Speed() calls, so the first object keeps the
  // value it measured when it was created.
  clock->SetPerformanceFrequency(0);
  Ref<IProcessorSpeedInformation> after = KelCpuInstance().Processor(0)->Speed();
  EXPECT_EQ(before->MeasuredSpeed()->Value(), 1997u);  // kept from its own measurement
  EXPECT_EQ(after->MeasuredSpeed()->Value(), 0u);
}

// Same signature as Intel(), with the vendor string swapped.
CpuidTable Processor(std::string_view vendor) {
  CpuidTable t;
  t[0] = VendorLeaf(1, vendor);
  t[1] = {0x00000680, 0, 0, 0};
  return t;
}

TEST_F(SpeedMeasurement, OnlyAmdProcessorsAreRated) {
  Ref<TSimulatedClock> clock(new TSimulatedClock(1467, SimulatedTime::Stepped));
  ScopedService<IClock> slot(clock);
  // At 1467 MHz an AMD processor with 256 KB would rate 1700+, yet each of these vendors gets an
  // empty rating while its speed is still normalised.
  for (std::string_view vendor : {"GenuineIntel", "CentaurHauls", "GenuineTMx86"}) {
    SCOPED_TRACE(vendor);
    MachineScope machine({Processor(vendor)});
    Ref<IProcessorSpeedInformation> speed = KelCpuInstance().Processor(0)->Speed();
    EXPECT_EQ(speed->NormalisedSpeed()->Value(), 1467u);
    EXPECT_EQ(speed->ModelRating(), "");
  }
}

// ECX of leaf 0x80000006 holds the level-2 size in kilobytes in bits 31-16, so 0x0100 is 256,
// 0x0200 is 512 and 0x0180 is 384. Leaf 0x80000000 is raised to 0x80000006 so that the leaf is in
// range.
CpuidTable AmdWithLevel2(uint32_t leaf80000006Ecx) {
  CpuidTable t = Processor("AuthenticAMD");
  t[0x80000000] = {0x80000006, 0, 0, 0};
  t[0x80000006] = {0, 0, leaf80000006Ecx, 0};
  return t;
}

struct MachineRatingCase {
  const char* name;
  std::vector<CpuidTable> machine;
  uint32_t mhz;
  const char* rating;
  ProcessorIndex processor = 0;
};

// A measured 1797 normalises to 1800 and so rates 2200+. In the two-processor machine, only the
// AMD processor at index 1 is rated, showing that the vendor and cache are read per processor.
TEST_F(SpeedMeasurement, AmdProcessorsAreRatedByTheirLevel2Cache) {
  const MachineRatingCase cases[] = {
      {"Athlon XP 2200+ at 1800 MHz", zelvo::platform::ParseCpuidDump(zelvo::testing::real::kAthlonXP, "athlon-xp"),
       1800, "2200+"},
      {"Athlon XP 2200+ measured 1797 MHz",
       zelvo::platform::ParseCpuidDump(zelvo::testing::real::kAthlonXP, "athlon-xp"), 1797,
       "2200+"},  // rated by the normalised speed
      {"256 KB at 1467 MHz", {AmdWithLevel2(0x01008140)}, 1467, "1700+"},
      {"512 KB at 1467 MHz", {AmdWithLevel2(0x02008140)}, 1467, "1900+"},
      {"512 KB at 1466 MHz", {AmdWithLevel2(0x02008140)}, 1466, ""},
      {"384 KB at 1467 MHz", {AmdWithLevel2(0x01808140)}, 1467, ""},
      {"no level-2 cache", {AmdWithLevel2(0)}, 1467, ""},
      {"the second of two processors", {Processor("GenuineIntel"), AmdWithLevel2(0x01008140)}, 1467, "1700+", 1},
      {"the first of two processors", {Processor("GenuineIntel"), AmdWithLevel2(0x01008140)}, 1467, "", 0},
  };
  for (const MachineRatingCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The case's machine replaces the fixture's Intel one for this iteration only, and the clock
    // is installed after it.
    MachineScope machine(c.machine);
    Ref<TSimulatedClock> clock(new TSimulatedClock(c.mhz, SimulatedTime::Stepped));
    ScopedService<IClock> slot(clock);
    EXPECT_EQ(KelCpuInstance().Processor(c.processor)->Speed()->ModelRating(), c.rating);
  }
}

}  // namespace

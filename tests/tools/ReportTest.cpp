// The report tool's report on a simulated machine: a section that fails stands in its place with
// its error, and every other section is still there.

#include <gtest/gtest.h>

#include <string>

#include "../tools/cpuinfo/Report.h"
#include "cpu/KelCpuLibrary.h"
#include "cpuload/SamplerMachine.h"
#include "platform/UserHive.h"
#include "platform/perfdata/PerfDataBuilder.h"
#include "platform/simulated/SimulatedSystemHost.h"
#include "settings/TempFolder.h"
#include "support/Machines.h"

namespace {

using zelvo::platform::ScopedService;
using zelvo::platform::TSimulatedSystemHost;
using zelvo::testing::CpuidTable;
using zelvo::testing::MachineScope;
using zelvo::testing::SamplerMachine;
using zelvo::testing::VendorLeaf;

// The message as it sits inside a JSON string, with its quotes already escaped. The text report is
// searched for the plain form instead.
constexpr const char* kNoProcessorObject = "Unable to locate the \\\"Processor\\\" performance object";

// One simulated processor: leaf 0 comes from VendorLeaf and leaf 1 holds 0x681 in its first
// register. Both processors of the fixture use the same table.
CpuidTable Processor() {
  CpuidTable t;
  t[0] = VendorLeaf(1, "GenuineIntel");
  t[1] = {0x681, 0, 0, 0};
  return t;
}

// Two processors, and performance data without a processor object.
class FailingLoad : public ::testing::Test {
 protected:
  FailingLoad() : machine_({Processor(), Processor()}) {
    // The performance data block has an empty object list, so the load section finds no processor
    // object and fails. The rest of the machine still answers.
    sampler_.Registry().PushBlock(zelvo::platform::BuildPerfData({zelvo::testing::kJune2003, u"SIMULATED", {}}));
  }

  MachineScope machine_;
  SamplerMachine sampler_;
};

TEST_F(FailingLoad, JsonShowsTheErrorInTheSectionsPlace) {
  bool failed = false;
  // Only the load section is asked for beyond the defaults. A section's error sets failed without
  // stopping the report.
  const std::string report = cpuinfo::MakeReport({.json = true, .speed = false, .load = true}, &failed);
  EXPECT_TRUE(failed);
  // The load object holds nothing but its error field, at the indentation of a second-level key.
  // That shows the error took the section's place rather than being appended.
  EXPECT_NE(report.find(std::string("\"load\": {\n    \"error\": \"") + kNoProcessorObject + "\"\n  }"),
            std::string::npos)
      << report;
  EXPECT_NE(report.find("\"processorCount\""), std::string::npos);
  // "index": 1 can only come from the second of the two processors, so the per-processor part
  // survived the load failure.
  EXPECT_NE(report.find("\"index\": 1"), std::string::npos);
  EXPECT_NE(report.find("\"vendor\""), std::string::npos);
}

TEST_F(FailingLoad, TextShowsTheErrorInTheSectionsPlace) {
  bool failed = false;
  const std::string report = cpuinfo::MakeReport({.json = false, .speed = false, .load = true}, &failed);
  EXPECT_TRUE(failed);
  EXPECT_NE(report.find("Unable to locate the \"Processor\" performance object"), std::string::npos) << report;
  EXPECT_NE(report.find("Processor 1"), std::string::npos) << report;
}

TEST_F(FailingLoad, AReportWithoutTheSectionIsWhole) {
  bool failed = false;
  cpuinfo::MakeReport({.json = true, .speed = false, .load = false}, &failed);
  // With load off, the broken performance data is never read, so failed stays false even on this
  // machine.
  EXPECT_FALSE(failed);
}

// The numeric properties of the system section are JSON numbers, on a simulated machine with an
// empty user store.
TEST(SystemSection, NumbersAreJsonNumbers) {
  const MachineScope machine({Processor()});
  const zelvo::Ref<TSimulatedSystemHost> host(new TSimulatedSystemHost);
  host->processors = {zelvo::platform::kArchitectureIntel, 586, 1};
  host->version = TSimulatedSystemHost::kWindowsXp;
  // Memory values are built by shifts: 512u << 20 is 536870912, and 1u << 30 is 1073741824.
  host->memory = {512u << 20, 256u << 20, 1u << 30, 1u << 29};
  const ScopedService<zelvo::platform::ISystemHost> hostSlot(host);
  const zelvo::testing::TempFolder store;
  // The user hive is backed by an empty temporary folder, so the system section runs with no
  // stored user data.
  const ScopedService<zelvo::platform::IUserHive> hive(zelvo::platform::MakeFolderUserHive(store.Path()));
  const std::string report = cpuinfo::MakeReport({.json = true, .speed = false, .load = false, .system = true});
  for (const char* name :
       {"NumberOfProcessors", "TotalPhysMemory", "AvailPhysMemory", "TotalSwapMemory", "AvailSwapMemory"}) {
    const size_t at = report.find(std::string("\"") + name + "\": ");
    ASSERT_NE(at, std::string::npos) << name;
    // The value starts after the opening quote, the name, the closing quote, the colon and the
    // space, which is the name's length plus 4. A digit there means the value is an unquoted
    // number.
    const char first = report[at + std::string(name).size() + 4];
    EXPECT_TRUE(first >= '0' && first <= '9') << name << ": " << report.substr(at, 40);
  }
  // Platform is expected as a quoted string, unlike the numeric properties above.
  EXPECT_NE(report.find("\"Platform\": \""), std::string::npos);
}

}  // namespace

// This machine, read by the library on the real processors, against what the kernel reports: the
// caches of /sys/devices/system/cpu/cpuN/cache (what `lscpu -C` shows), the flags of /proc/cpuinfo
// and the topology of /sys/devices/system/cpu/cpuN/topology (what `lscpu -p` shows). A part the
// kernel does not report is skipped, saying so.

// Linux only: what the Linux kernel reports is the reference.
#if defined(__linux__)
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "cpu/CpuFeatureSet.h"
#include "cpu/KelCpu40.h"
#include "cpu/ProcessorContext.h"
#include "cpu/tables/FeatureTables.h"
#include "platform/linux/CpuList.h"
#include "support/Machines.h"

using namespace kelcpu;

namespace {

const std::string kCpuDir = "/sys/devices/system/cpu/cpu";

std::string ReadWord(const std::string& path) {
  std::ifstream in(path);
  std::string word;
  in >> word;
  return word;
}

uint32_t ProcessorsOfSystem() { return KelCpuInstance().ProcessorCount()->Available()->Value(); }

// "32K" or "36608K" in bytes.
uint32_t KernelSize(const std::string& text) {
  const uint32_t n = static_cast<uint32_t>(std::stoul(text));
  return text.back() == 'K' ? n * 1024u : text.back() == 'M' ? n * 1024u * 1024u : n;
}

Ref<ICpuCacheSource> SourceOf(ProcessorIndex i, uint32_t level, std::string_view type) {
  Ref<IProcessorCache> cache = KelCpuInstance().Processor(i)->Cache();
  if (level == 1) {
    if (type == "Data") return cache->Level1()->Data();
    if (type == "Instruction") return cache->Level1()->Code();
    return cache->Level1()->Unified();
  }
  return level == 2 ? cache->Level2() : cache->Level3();
}

// Some virtual machines (paravirtual ones such as PVM) give the kernel CPUID answers of their own
// while the instruction in user mode reaches the host's: the flags and the topology then describe
// two different processors. The APIC id tells: the kernel's "apicid" comes from its CPUID.
std::string UserCpuidIsNotTheKernels() {
  std::ifstream in("/proc/cpuinfo");
  uint32_t cpu = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("apicid", 0) != 0) continue;
    const uint32_t kernel = static_cast<uint32_t>(std::stoul(line.substr(line.find(':') + 1)));
    const uint32_t ours = KelCpuInstance().Processor(static_cast<ProcessorIndex>(cpu))->Topology()->ApicId()->Value();
    if (ours != kernel)
      return "user-mode CPUID is not the kernel's here: processor " + std::to_string(cpu) + " has APIC id " +
             std::to_string(ours) + ", the kernel's is " + std::to_string(kernel);
    if (++cpu == ProcessorsOfSystem()) break;
  }
  return {};
}

class KernelAgreement : public ::testing::Test {
  zelvo::testing::ThisMachinesProcessors processors_;
};

TEST_F(KernelAgreement, CachesAsTheKernelReportsThem) {
  const std::string first = kCpuDir + "0/cache/index0";
  if (!std::filesystem::exists(first)) GTEST_SKIP() << "the kernel reports no caches (" << first << ")";
  for (uint32_t cpu = 0; cpu < ProcessorsOfSystem(); ++cpu) {
    for (uint32_t index = 0;; ++index) {
      const std::string dir = kCpuDir + std::to_string(cpu) + "/cache/index" + std::to_string(index) + "/";
      if (!std::filesystem::exists(dir)) break;
      const uint32_t level = static_cast<uint32_t>(std::stoul(ReadWord(dir + "level")));
      if (level > 3) continue;
      const std::string type = ReadWord(dir + "type");
      SCOPED_TRACE("processor " + std::to_string(cpu) + ", level " + std::to_string(level) + " " + type);
      Ref<ICpuCacheSource> source = SourceOf(static_cast<ProcessorIndex>(cpu), level, type);
      EXPECT_EQ(source->Size()->Value(), KernelSize(ReadWord(dir + "size")));
      EXPECT_EQ(source->LineSize()->Value(), std::stoul(ReadWord(dir + "coherency_line_size")));
      const std::string ways = ReadWord(dir + "ways_of_associativity");
      EXPECT_EQ(source->Associativity()->AsText(), ways == "0" ? "Full" : ways == "1" ? "Direct" : ways + "-Way");
    }
  }
}

// Short names whose Linux flag is not the lower-cased name; an empty flag means Linux shows none
// for the bit (or shows a flag of its own making that other bits also set).
constexpr auto kLinuxNames = std::to_array<std::pair<std::string_view, std::string_view>>({
    {"PSN", "pn"},
    {"CLFSH", "clflush"},
    {"DTES", "dts"},
    {"HTT", "ht"},
    {"IA-64", "ia64"},
    {"SBF", "pbe"},
    {"SSE3", "pni"},
    {"DS-CPL", "ds_cpl"},
    {"CNXT-ID", "cid"},
    {"SSE4.1", "sse4_1"},
    {"SSE4.2", "sse4_2"},
    {"TSC-DEADLINE", "tsc_deadline_timer"},
    {"OSXSAVE", ""},
    {"TSC-ADJUST", "tsc_adjust"},
    {"FDP-EXCPTN-ONLY", ""},
    {"RDT-M", "cqm"},
    {"FPU-CS-DS", ""},
    {"RDT-A", "rdt_a"},
    {"INTEL-PT", "intel_pt"},
    {"SHA", "sha_ni"},
    {"PREFETCHWT1", ""},
    {"AVX512VBMI2", "avx512_vbmi2"},
    {"CET-SS", ""},
    {"AVX512VNNI", "avx512_vnni"},
    {"AVX512BITALG", "avx512_bitalg"},
    {"AVX512VPOPCNTDQ", "avx512_vpopcntdq"},
    {"KL", ""},
    {"BUS-LOCK-DETECT", "bus_lock_detect"},
    {"SGX-LC", "sgx_lc"},
    {"PKS", ""},
    {"AVX512-4VNNIW", "avx512_4vnniw"},
    {"AVX512-4FMAPS", "avx512_4fmaps"},
    {"UINTR", ""},
    {"AVX512VP2INTERSECT", "avx512_vp2intersect"},
    {"MD-CLEAR", "md_clear"},
    {"HYBRID", ""},
    {"CET-IBT", ""},
    {"AMX-BF16", "amx_bf16"},
    {"AVX512FP16", "avx512_fp16"},
    {"AMX-TILE", "amx_tile"},
    {"AMX-INT8", "amx_int8"},
    {"IBRS-IBPB", ""},
    {"STIBP", ""},
    {"L1D-FLUSH", "flush_l1d"},
    {"ARCH-CAPABILITIES", "arch_capabilities"},
    {"CORE-CAPABILITIES", ""},
    {"SSBD", ""},
    {"LAHF", "lahf_lm"},
    {"CMP-LEGACY", "cmp_legacy"},
    {"CR8-LEGACY", "cr8_legacy"},
    {"NODEID-MSR", "nodeid_msr"},
    {"PERFCTR-CORE", "perfctr_core"},
    {"PERFCTR-NB", "perfctr_nb"},
    {"PERFCTR-LLC", "perfctr_llc"},
});

std::string LinuxName(std::string_view shortName) {
  for (const auto& [ours, linux] : kLinuxNames)
    if (ours == shortName) return std::string(linux);
  std::string name(shortName);
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

// The flags line of each processor, in order.
std::vector<std::set<std::string>> KernelFlags() {
  std::vector<std::set<std::string>> flags;
  std::ifstream in("/proc/cpuinfo");
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("flags", 0) != 0) continue;
    std::istringstream words(line.substr(line.find(':') + 1));
    flags.emplace_back();
    for (std::string w; words >> w;) flags.back().insert(w);
  }
  return flags;
}

TEST_F(KernelAgreement, FeatureFlagsAsTheKernelListsThem) {
  const std::vector<std::set<std::string>> flags = KernelFlags();
  if (flags.empty()) GTEST_SKIP() << "the kernel lists no flags in /proc/cpuinfo";
  if (const std::string why = UserCpuidIsNotTheKernels(); !why.empty()) GTEST_SKIP() << why;
  ASSERT_EQ(flags.size(), ProcessorsOfSystem());
  // Leaf 1 EDX and the sets after the first four; sets 2 to 4 hold bits named for other vendors.
  constexpr std::array<uint8_t, 6> kSets = {FeatureSetStandard,      FeatureSetStandardEcx,   FeatureSetStructuredEbx,
                                            FeatureSetStructuredEcx, FeatureSetStructuredEdx, FeatureSetExtendedEcx};
  for (uint32_t cpu = 0; cpu < flags.size(); ++cpu) {
    const TProcessorContext context = ProcessorContextOf(static_cast<ProcessorIndex>(cpu));
    for (const uint8_t set : kSets) {
      Ref<ICpuFeatureSet> features = Make<ICpuFeatureSet, TCpuFeatureSet>(context, set);
      for (uint8_t bit = 0; bit < 32; ++bit) {
        Ref<ICpuFeature> f = features->ByBit(bit);
        const std::string linux = LinuxName(f->ShortName());
        if (f->BitIndex() == kNoFeature || linux.empty()) continue;
        SCOPED_TRACE("processor " + std::to_string(cpu) + ": " + f->ShortName() + " (" + linux + ")");
        EXPECT_EQ(f->Present()->Value(), flags[cpu].count(linux) == 1);
      }
    }
  }
}

TEST_F(KernelAgreement, TopologyAsTheKernelReportsIt) {
  const std::string first = kCpuDir + "0/topology/physical_package_id";
  if (!std::filesystem::exists(first)) GTEST_SKIP() << "the kernel reports no topology (" << first << ")";
  if (const std::string why = UserCpuidIsNotTheKernels(); !why.empty()) GTEST_SKIP() << why;
  std::set<std::string> packages;
  for (uint32_t cpu = 0; cpu < ProcessorsOfSystem(); ++cpu) {
    SCOPED_TRACE("processor " + std::to_string(cpu));
    const std::string dir = kCpuDir + std::to_string(cpu) + "/topology/";
    packages.insert(ReadWord(dir + "physical_package_id"));
    Ref<IProcessorTopology> t = KelCpuInstance().Processor(static_cast<ProcessorIndex>(cpu))->Topology();
    EXPECT_EQ(t->ThreadsPerCore()->Value(), zelvo::platform::CountCpuList(ReadWord(dir + "thread_siblings_list")));
    EXPECT_EQ(t->LogicalPerPackage()->Value(), zelvo::platform::CountCpuList(ReadWord(dir + "core_siblings_list")));
  }
  EXPECT_EQ(KelCpuInstance().ProcessorCount()->Packages()->Value(), packages.size());
  EXPECT_EQ(KelCpuInstance().ProcessorCount()->Logical()->Value(), ProcessorsOfSystem());
}

}  // namespace

#endif

// libcpuid's test suite replayed: every one of its x86 dumps (converted by
// tests/data/libcpuid/convert.py) goes through the library, and every field that both libraries
// define the same way is compared with the value libcpuid's suite expects. Where they differ
// today, a row of kExclusions says why; a row that no longer differs fails too, so that the fix
// that mends it removes it.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "cpu/KelCpu40.h"
#include "platform/simulated/CpuidDump.h"
#include "support/Machines.h"

using namespace kelcpu;
using zelvo::testing::MachineScope;

namespace {

// Where a field disagrees today: the dump (its path under tests/data/libcpuid, without ".txt"),
// the field, and why.
struct Exclusion {
  std::string_view dump;
  std::string_view field;
  std::string_view reason;
};

// Why, in few words; tests/data/libcpuid/README.md says more.
// The library's faults:
constexpr std::string_view kHybridCores =
    "hybrid: cores a package are the logical processors divided by the first core's threads (P 2, E 1)";
constexpr std::string_view kNoLeaf4Ht =
    "no leaf 4: a Hyper-Threading package shows as that many cores of 1 thread, not 1 core of 2 threads";
constexpr std::string_view kAddressableAsCount =
    "the maximum-addressable field (leaf 0xB subleaf 1 EBX, leaf 1 EBX[23:16]) read as a count";
constexpr std::string_view kZhaoxinOldRules =
    "a Zhaoxin under CentaurHauls takes the old VIA rules: no leaf 4 or 0xB, no level 3";
constexpr std::string_view kNoLevel4 = "the library has no level-4 cache (128 MB eDRAM in leaf 4 subleaf 4)";
// libcpuid's values, or different definitions:
constexpr std::string_view kPartialHybrid =
    "the dump lists 4 of 12 processors: libcpuid counts the listed P cores, the package has 10 cores";
constexpr std::string_view kListedOnly = "libcpuid counts the listed processors; the leaves give the whole package's";
constexpr std::string_view kLibcpuidCoresOff =
    "libcpuid's cores disagree with the leaves and the APIC ids (Hyper-Threading or 6 cores a socket)";
constexpr std::string_view kLibcpuidNoSubleafs =
    "the dump writes leaves 4 and 0xB without [SL nn]: libcpuid reads no subleafs, finds 1 core";
constexpr std::string_view kTruncatedDump =
    "the dump has 48 sections, 32 of them empty: libcpuid counts them, the conversion leaves them out";
constexpr std::string_view kComputeUnits =
    "family 15h: libcpuid counts each compute unit's two integer cores, the library (as Linux) the units";
constexpr std::string_view kNoHtt =
    "no Hyper-Threading flag: the library makes each processor a package of its own, libcpuid one package";
constexpr std::string_view kAmdFamily6Level2 =
    "the library reads every AMD family 6 level 2 as 16-way by design; this Athlon's leaf says 2-way";
constexpr std::string_view kTwoDieLevel3 =
    "two dies a package: libcpuid takes leaf 0x80000006 (12 MB), the library leaf 0x8000001D (one die's 6 MB)";
constexpr std::string_view kQemuLeaves =
    "QEMU's leaf 2 (2 MB, 8-way) and leaf 4 (4 MB, 16-way) disagree: the library reads leaf 2, libcpuid 4";

inline constexpr Exclusion kExclusions[] = {
    // Faults of the library that the coming fixes mend: each fix removes its rows.
    {"intel/x86-64/golden-cove/12th-gen-intel-core-i3-1220p", "cores", kHybridCores},    // libcpuid 10, the library 6
    {"intel/x86-64/golden-cove/12th-gen-intel-core-i7-12700h", "cores", kHybridCores},   // libcpuid 14, the library 10
    {"intel/x86-64/golden-cove/12th-gen-intel-core-i7-12800hx", "cores", kHybridCores},  // libcpuid 16, the library 12
    {"intel/x86-64/golden-cove/12th-gen-intel-core-i9-12900h", "cores", kHybridCores},   // libcpuid 14, the library 10
    {"intel/x86-64/golden-cove/12th-gen-intel-core-i9-12900hk", "cores", kHybridCores},  // libcpuid 14, the library 10
    {"intel/x86-64/golden-cove/12th-gen-intel-core-i9-12900k", "cores", kHybridCores},   // libcpuid 16, the library 12
    {"intel/x86-64/golden-cove/intel-pentium-gold-8505", "cores", kHybridCores},         // libcpuid 5, the library 3
    {"intel/x86-64/lion-cove/intel-core-ultra-7-265u", "cores", kHybridCores},           // libcpuid 12, the library 7
    {"intel/x86-64/raptor-cove/13th-gen-intel-core-i5-13500", "cores", kHybridCores},    // libcpuid 14, the library 10
    {"intel/x86-64/raptor-cove/13th-gen-intel-core-i5-13600k", "cores", kHybridCores},   // libcpuid 14, the library 10
    {"intel/x86-64/raptor-cove/13th-gen-intel-core-i7-13700k", "cores", kHybridCores},   // libcpuid 16, the library 12
    {"intel/x86-64/raptor-cove/13th-gen-intel-core-i9-13900h", "cores", kHybridCores},   // libcpuid 14, the library 10
    {"intel/x86-64/raptor-cove/13th-gen-intel-core-i9-13900kf", "cores", kHybridCores},  // libcpuid 24, the library 16
    {"intel/x86-64/raptor-cove/13th-gen-intel-coret-i7-1370p", "cores", kHybridCores},   // libcpuid 14, the library 10
    {"intel/x86-64/raptor-cove/intel-core-i5-14600k", "cores", kHybridCores},            // libcpuid 14, the library 10
    {"intel/x86-64/raptor-cove/intel-core-i7-14700k", "cores", kHybridCores},            // libcpuid 20, the library 14
    {"intel/x86-64/raptor-cove/intel-core-i9-14900k", "cores", kHybridCores},            // libcpuid 24, the library 16
    {"intel/x86-64/redwood-cove/intel-core-ultra-5-125h", "cores", kHybridCores},        // libcpuid 14, the library 9
    {"intel/x86-64/redwood-cove/intel-core-ultra-7-155h", "cores", kHybridCores},        // libcpuid 16, the library 11
    {"intel/ia-32/netburst/intel-pentium-4-cpu-2.80ghz", "cores", kNoLeaf4Ht},           // libcpuid 1, the library 2
    {"intel/ia-32/netburst/intel-xeon-cpu-2.40ghz", "cores", kNoLeaf4Ht},                // libcpuid 1, the library 2
    {"intel/x86-64/skylake/intel-pentium-gold-g5400-cpu", "logical", kAddressableAsCount},  // libcpuid 4, the library 8
    {"intel/x86-64/skylake/intel-pentium-gold-g5400-cpu", "cores", kAddressableAsCount},    // libcpuid 2, the library 4
    {"via/isaiah/via-quadcore-l4700", "logical", kAddressableAsCount},                      // libcpuid 4, the library 8
    {"via/isaiah/via-quadcore-l4700", "cores", kAddressableAsCount},                        // libcpuid 4, the library 8
    {"zhaoxin/yongfeng/zhaoxin-kaisheng-kh-40000", "logical", kZhaoxinOldRules},       // libcpuid 16, the library 64
    {"zhaoxin/yongfeng/zhaoxin-kaisheng-kh-40000", "cores", kZhaoxinOldRules},         // libcpuid 16, the library 64
    {"zhaoxin/yongfeng/zhaoxin-kaisheng-kh-40000", "l3-assoc", kZhaoxinOldRules},      // libcpuid 16, the library -1
    {"zhaoxin/yongfeng/zhaoxin-kaisheng-kh-40000", "l3-cache", kZhaoxinOldRules},      // libcpuid 8192, the library 0
    {"zhaoxin/yongfeng/zhaoxin-kaisheng-kh-40000", "l3-cacheline", kZhaoxinOldRules},  // libcpuid 64, the library -1
    {"intel/x86-64/haswell/intel-core-i7-4750hq-cpu", "l4-assoc", kNoLevel4},          // libcpuid 16, the library -1
    {"intel/x86-64/haswell/intel-core-i7-4750hq-cpu", "l4-cache", kNoLevel4},          // libcpuid 131072, the library 0
    {"intel/x86-64/haswell/intel-core-i7-4750hq-cpu", "l4-cacheline", kNoLevel4},      // libcpuid 64, the library -1
    {"intel/x86-64/haswell/intel-core-i7-5775c-cpu", "l4-assoc", kNoLevel4},           // libcpuid 16, the library -1
    {"intel/x86-64/haswell/intel-core-i7-5775c-cpu", "l4-cache", kNoLevel4},           // libcpuid 131072, the library 0
    {"intel/x86-64/haswell/intel-core-i7-5775c-cpu", "l4-cacheline", kNoLevel4},       // libcpuid 64, the library -1
    // Where libcpuid counts otherwise or reads the dump otherwise, or the two define a field
    // differently: these stay.
    {"intel/x86-64/raptor-cove/13th-gen-intel-core-i7-1365u", "cores", kPartialHybrid},  // libcpuid 2, the library 6
    {"intel/x86-64/raptor-cove/13th-gen-intel-core-i7-1365u", "logical", kListedOnly},   // libcpuid 4, the library 12
    {"intel/x86-64/skylake/intel-core-i9-10900k-cpu", "logical", kListedOnly},           // libcpuid 16, the library 20
    {"intel/x86-atom/airmont/spreadtrum-sc9853i-ia", "logical", kListedOnly},            // libcpuid 1, the library 8
    {"intel/x86-atom/airmont/spreadtrum-sc9853i-ia", "cores", kListedOnly},              // libcpuid 1, the library 8
    {"intel/x86-atom/saltwell/intel-atom-cpu-z2460", "logical", kListedOnly},            // libcpuid 1, the library 2
    {"intel/x86-atom/silvermont/genuine-intel-cpu-4000", "logical", kListedOnly},        // libcpuid 1, the library 4
    {"intel/x86-atom/silvermont/genuine-intel-cpu-4000", "cores", kListedOnly},          // libcpuid 1, the library 4
    {"intel/x86-64/core/intel-xeon-cpu-e7450-quad", "cores", kLibcpuidCoresOff},         // libcpuid 8, the library 6
    {"intel/x86-64/haswell/intel-core-i7-4500u-cpu", "cores", kLibcpuidCoresOff},        // libcpuid 4, the library 2
    {"intel/x86-64/nehalem/intel-core-cpu-q-820", "cores", kLibcpuidCoresOff},           // libcpuid 8, the library 4
    {"intel/x86-64/nehalem/intel-core-i5-cpu-650", "cores", kLibcpuidCoresOff},          // libcpuid 4, the library 2
    {"intel/x86-64/nehalem/intel-core-i7-cpu-q-720", "cores", kLibcpuidCoresOff},        // libcpuid 8, the library 4
    {"intel/x86-64/nehalem/intel-core-i7-cpu-x-990", "cores", kLibcpuidCoresOff},        // libcpuid 12, the library 6
    {"intel/x86-64/nehalem/intel-xeon-cpu-x5667", "cores", kLibcpuidCoresOff},           // libcpuid 16, the library 4
    {"intel/x86-64/sandy-bridge/intel-core-i7-2600-cpu", "cores", kLibcpuidCoresOff},    // libcpuid 8, the library 4
    {"intel/x86-64/sandy-bridge/intel-core-i7-3770k-cpu", "cores", kLibcpuidCoresOff},   // libcpuid 8, the library 4
    {"intel/x86-64/sandy-bridge/intel-core-i7-3960x-cpu", "cores", kLibcpuidCoresOff},   // libcpuid 12, the library 6
    {"intel/x86-64/sandy-bridge/intel-celeron-cpu-g1610", "logical", kLibcpuidNoSubleafs},  // libcpuid 1, the library 2
    {"intel/x86-64/sandy-bridge/intel-celeron-cpu-g1610", "cores", kLibcpuidNoSubleafs},    // libcpuid 1, the library 2
    {"amd/zen3/amd-ryzen-7-5800x3d-8-core-processor", "logical", kTruncatedDump},         // libcpuid 48, the library 16
    {"amd/bulldozer/amd-a10-5800k-apu-with-radeon-hd-graphics", "cores", kComputeUnits},  // libcpuid 4, the library 2
    {"amd/bulldozer/amd-a10-6800k-apu-with-radeon-hd-graphics", "cores", kComputeUnits},  // libcpuid 4, the library 2
    {"amd/bulldozer/amd-a10-7850k-radeon-r7-12-compute-cores-4c+8g", "cores",
     kComputeUnits},  // libcpuid 4, the library 2
    {"amd/bulldozer/amd-a10-7890k-radeon-r7-12-compute-cores-4c+8g", "cores",
     kComputeUnits},  // libcpuid 4, the library 2
    {"amd/bulldozer/amd-a10-8750-radeon-r7-12-compute-cores-4c+8g", "cores",
     kComputeUnits},  // libcpuid 4, the library 2
    {"amd/bulldozer/amd-a8-7670k-radeon-r7-10-compute-cores-4c+6g", "cores",
     kComputeUnits},  // libcpuid 4, the library 2
    {"amd/bulldozer/amd-a8-7680-radeon-r7-10-compute-cores-4c+6g", "cores",
     kComputeUnits},                                                                   // libcpuid 4, the library 2
    {"amd/bulldozer/amd-athlon-x4-870k-quad-core-processor", "cores", kComputeUnits},  // libcpuid 4, the library 2
    {"amd/bulldozer/amd-fx-6100-six-core-processor", "cores", kComputeUnits},          // libcpuid 6, the library 3
    {"amd/bulldozer/amd-fx-8150-eight-core-processor", "cores", kComputeUnits},        // libcpuid 8, the library 4
    {"amd/bulldozer/amd-fx-8350-eight-core-processor", "cores", kComputeUnits},        // libcpuid 8, the library 4
    {"amd/bulldozer/amd-fx-8800p-radeon-r7-12-compute-cores-4c+8g", "cores",
     kComputeUnits},                                                               // libcpuid 4, the library 2
    {"amd/bulldozer/amd-fx-9590-eight-core-processor", "cores", kComputeUnits},    // libcpuid 8, the library 4
    {"amd/bulldozer/amd-opteron-processor-6238-dual", "cores", kComputeUnits},     // libcpuid 12, the library 6
    {"amd/bulldozer/amd-opteron-processor-6238", "cores", kComputeUnits},          // libcpuid 12, the library 6
    {"amd/bulldozer/amd-opteron-processor-6274-dual", "cores", kComputeUnits},     // libcpuid 16, the library 8
    {"amd/bulldozer/amd-opteron-processor-6344-dual", "cores", kComputeUnits},     // libcpuid 12, the library 6
    {"amd/bulldozer/amd-opteron-processor-6380", "cores", kComputeUnits},          // libcpuid 16, the library 8
    {"via/isaiah/via-nano-processor", "cores", kNoHtt},                            // libcpuid 2, the library 1
    {"amd/k7/amd-athlon-processor", "l2-assoc", kAmdFamily6Level2},                // libcpuid 2, the library 16
    {"amd/k7/amd-k7-processor", "l2-assoc", kAmdFamily6Level2},                    // libcpuid 2, the library 16
    {"amd/bulldozer/amd-opteron-processor-6274-dual", "l3-assoc", kTwoDieLevel3},  // libcpuid 128, the library 48
    {"amd/bulldozer/amd-opteron-processor-6274-dual", "l3-cache", kTwoDieLevel3},  // libcpuid 12288, the library 6144
    {"intel/qemu/qemu-virtual-cpu-version", "l2-assoc", kQemuLeaves},              // libcpuid 16, the library 8
    {"intel/qemu/qemu-virtual-cpu-version", "l2-cache", kQemuLeaves},              // libcpuid 4096, the library 2048
};

std::string DataFolder() { return std::string(ZELVO_DUMPS_DIR) + "/../libcpuid"; }

// One block of libcpuid's expected values: the fields of one kind of core.
using Block = std::map<std::string, std::string>;

std::vector<Block> ReadExpected(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("missing test data: " + path.string());
  std::vector<Block> blocks;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    const size_t eq = line.find('=');
    if (eq == std::string::npos) throw std::runtime_error(path.string() + ": not a field line: " + line);
    const std::string field = line.substr(0, eq);
    if (field == "architecture" || blocks.empty()) blocks.emplace_back();
    blocks.back()[field] = line.substr(eq + 1);
  }
  if (blocks.empty()) throw std::runtime_error(path.string() + ": no expected values");
  return blocks;
}

int64_t Number(const Block& b, const std::string& field) { return std::stoll(b.at(field)); }

// libcpuid's kinds of core as the library names them (leaf 0x1A).
std::string KindOf(const std::string& purpose) {
  if (purpose == "performance") return "Performance";
  if (purpose == "efficiency" || purpose == "low-power efficiency") return "Efficient";
  return "";
}

// The ways of a cache as libcpuid counts them: -1 for an absent cache.
int64_t Ways(const Ref<ICpuCacheSource>& cache) {
  const std::string text = cache->Associativity()->AsText();
  if (text == "None") return -1;
  if (text == "Direct") return 1;
  if (text == "Full") return 0;
  return std::stoll(text);  // "16-Way"
}

struct Level {
  const char* prefix;
  Ref<ICpuCacheSource> (*get)(const IProcessorCache&);
};
constexpr Level kLevels[] = {
    {"l1d", [](const IProcessorCache& c) { return c.Level1()->Data(); }},
    {"l1i", [](const IProcessorCache& c) { return c.Level1()->Code(); }},
    {"l2", [](const IProcessorCache& c) { return c.Level2(); }},
    {"l3", [](const IProcessorCache& c) { return c.Level3(); }},
};

// What the library says, field by field, for the processor that stands for one block. An absent
// cache has size 0 and no ways or line. NetBurst's trace cache stands where libcpuid puts it, as
// the level-1 code cache, when the library has no level-1 code cache.
std::map<std::string, int64_t> Observed(ProcessorIndex p) {
  std::map<std::string, int64_t> o;
  Ref<IProcessorInformation> info = KelCpuInstance().Processor(p);
  Ref<IProcessorSignature> s = info->Signature();
  o["family"] = s->Family()->Number()->Value();
  o["model"] = s->Model()->Number()->Value();
  o["stepping"] = s->Stepping()->Number()->Value();
  Ref<IProcessorCache> cache = info->Cache();
  for (const Level& l : kLevels) {
    Ref<ICpuCacheSource> c = l.get(*cache);
    if (std::string_view(l.prefix) == "l1i" && !c->Present()->Value() && cache->Trace()->Present()->Value())
      c = cache->Trace();
    const bool present = c->Present()->Value();
    o[std::string(l.prefix) + "-cache"] = present ? int64_t{c->Size()->Value()} / 1024 : 0;
    o[std::string(l.prefix) + "-assoc"] = present ? Ways(c) : -1;
    o[std::string(l.prefix) + "-cacheline"] = present ? int64_t{c->LineSize()->Value()} : -1;
  }
  // No level-4 accessor yet: the library shows no level 4 anywhere.
  o["l4-cache"] = 0;
  o["l4-assoc"] = o["l4-cacheline"] = -1;
  return o;
}

// libcpuid's family and model are the 4-bit fields with their display forms beside them; the
// library's are the 4-bit fields with the extended bits added where the field is 15.
std::map<std::string, int64_t> ExpectedOf(const Block& b) {
  std::map<std::string, int64_t> e;
  e["family"] = Number(b, "family") == 15 ? Number(b, "extfamily") : Number(b, "family");
  e["model"] = Number(b, "model") == 15 ? 15 + (Number(b, "extmodel") >> 4) : Number(b, "model");
  e["stepping"] = Number(b, "stepping");
  for (const char* level : {"l1d", "l1i", "l2", "l3", "l4"})
    for (const char* what : {"-cache", "-assoc", "-cacheline"})
      e[level + std::string(what)] = Number(b, level + std::string(what));
  // -1 is libcpuid's "not known" (a vendor whose caches it does not decode, a leaf it read
  // without its subleafs): libcpuid defines nothing there, so nothing is compared.
  std::erase_if(e, [](const auto& field) { return field.second < 0; });
  return e;
}

struct Disagreement {
  std::string field;
  std::string expected, observed;
};

// Every field compared for one dump: the package's counts once, the rest once a block.
std::vector<Disagreement> Compare(const std::vector<zelvo::platform::CpuidTable>& tables,
                                  const std::vector<Block>& blocks) {
  std::vector<Disagreement> out;
  auto check = [&](const std::string& field, int64_t expected, int64_t observed) {
    if (expected != observed) out.push_back({field, std::to_string(expected), std::to_string(observed)});
  };
  MachineScope machine(tables);
  TKelCpu& lib = KelCpuInstance();

  // Counts. libcpuid counts the logical processors over the listed ones when a dump lists several
  // (a machine's, however many packages), else the package's from the leaves, as the library's
  // logical processors of the system do; its cores are one package's, as the topology's cores a
  // package. Both count a hybrid package's kinds together. libcpuid has no package count.
  int64_t cores = 0, logical = 0;
  for (const Block& b : blocks) {
    cores += Number(b, "cores");
    logical += Number(b, "logical");
  }
  check("logical", logical, lib.ProcessorCount()->Logical()->Value());
  check("cores", cores, lib.Processor(0)->Topology()->CoresPerPackage()->Value());

  // Intel's kinds of core (leaf 0x1A): the kinds among the listed processors, and the first
  // processor of each kind stands for its block. Other vendors' kinds are not the library's:
  // their first block is compared on processor 0, the others not at all.
  const bool intel = lib.Processor(0)->Vendor()->VendorId() == "GenuineIntel";
  std::map<std::string, ProcessorIndex> firstOfKind, lastOfKind;
  for (uint32_t i = 0; i < tables.size(); ++i) {
    const auto p = static_cast<ProcessorIndex>(i);
    const std::string kind = lib.Processor(p)->Topology()->CoreType();
    firstOfKind.emplace(kind, p);
    lastOfKind[kind] = p;
  }
  if (intel) {
    std::set<std::string> expectedKinds, observedKinds;
    for (const Block& b : blocks) expectedKinds.insert(KindOf(b.at("purpose")));
    for (const auto& [kind, p] : firstOfKind) observedKinds.insert(kind);
    auto join = [](const std::set<std::string>& kinds) {
      std::string s;
      for (const std::string& k : kinds) s += (s.empty() ? "" : ",") + (k.empty() ? "-" : k);
      return s;
    };
    if (expectedKinds != observedKinds) out.push_back({"purpose", join(expectedKinds), join(observedKinds)});
  }
  for (size_t i = 0; i < blocks.size(); ++i) {
    const Block& b = blocks[i];
    std::optional<ProcessorIndex> p;
    if (!intel) {
      if (i == 0) p = 0;
    } else if (auto it = firstOfKind.find(KindOf(b.at("purpose"))); it != firstOfKind.end()) {
      // The low-power efficient cores (outside the level-3 cache) are listed after the others.
      p = b.at("purpose") == "low-power efficiency" ? lastOfKind.at(it->first) : it->second;
    }
    if (!p) continue;
    const std::map<std::string, int64_t> expected = ExpectedOf(b), observed = Observed(*p);
    for (const auto& [field, value] : expected) check(field, value, observed.at(field));
  }
  return out;
}

TEST(LibcpuidAgreement, EveryDumpAgreesOnEveryFieldBothDefine) {
  const std::filesystem::path folder = DataFolder();
  ASSERT_TRUE(std::filesystem::is_directory(folder)) << "missing test data: " << folder;
  std::vector<std::filesystem::path> dumps;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (entry.path().extension() == ".txt") dumps.push_back(entry.path());
  std::sort(dumps.begin(), dumps.end());
  ASSERT_FALSE(dumps.empty()) << "missing test data: no dumps in " << folder;

  std::set<std::pair<std::string, std::string>> used;
  for (const std::filesystem::path& dump : dumps) {
    const std::string name = dump.lexically_relative(folder).replace_extension().generic_string();
    SCOPED_TRACE(name);
    std::filesystem::path expected = dump;
    expected.replace_extension(".expected");
    const std::vector<Disagreement> found =
        Compare(zelvo::platform::ReadCpuidDump(dump.string()), ReadExpected(expected));
    std::set<std::string> reported;
    for (const Disagreement& d : found) {
      const auto row = std::find_if(std::begin(kExclusions), std::end(kExclusions),
                                    [&](const Exclusion& e) { return e.dump == name && e.field == d.field; });
      if (row != std::end(kExclusions)) {
        used.insert({name, d.field});
        continue;
      }
      if (reported.insert(d.field).second)
        ADD_FAILURE() << name << ": " << d.field << ": libcpuid expects " << d.expected << ", the library says "
                      << d.observed;
    }
  }
  for (const Exclusion& e : kExclusions)
    if (!e.dump.empty() && !used.count({std::string(e.dump), std::string(e.field)}))
      ADD_FAILURE() << e.dump << ": " << e.field << " agrees now (or the dump is gone): remove its exclusion";
}

}  // namespace

// The system-information component against a host that says what the test wants, and against
// this machine.

#include "sysinfo/SystemInfo.h"

#if defined(__linux__)
#include <unistd.h>
#endif

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <set>

#include "platform/CpuHost.h"
#include "platform/UserHive.h"
#include "platform/simulated/SimulatedSystemHost.h"
#include "settings/TempFolder.h"
#include "support/NonRegularFiles.h"
#include "sysinfo/SystemInfoProperties.h"

namespace zelvo::sysinfo {
namespace {

using platform::OsVersion;
using platform::ScopedService;
using platform::TSimulatedSystemHost;

// A simulated host and a user store in an empty temporary folder, for one test.
class SystemInfoFixture : public ::testing::Test {
 protected:
  // Members are initialised in declaration order, so folder_ exists before hiveScope_ takes its
  // path, and hostRef_ owns the host before host_ binds to it and hostScope_ puts it in place;
  // destruction runs the other way, so both scopes are released before the folder is removed.
  SystemInfoFixture()
      : hostRef_(Make<platform::ISystemHost, TSimulatedSystemHost>()),
        host_(*static_cast<TSimulatedSystemHost*>(hostRef_.get())),
        hostScope_(hostRef_),
        hiveScope_(platform::MakeFolderUserHive(folder_.Path())) {}

  testing::TempFolder folder_;
  Ref<platform::ISystemHost> hostRef_;
  // Refers to the object hostRef_ owns and stays valid while hostRef_ holds it; tests change its
  // fields to steer what the component reads.
  TSimulatedSystemHost& host_;
  ScopedService<platform::ISystemHost> hostScope_;
  ScopedService<platform::IUserHive> hiveScope_;
};

// One row: the code and type given to the simulated host, and the two texts the snapshot should
// then hold.
struct ArchitectureCase {
  uint16_t code;
  uint32_t type;
  std::string architecture;
  std::string processorType;
};

// Calls TakeArchitectureSnapshot on a host handed in directly, with no service put in place. The
// processor type is named only for code 0: {0, 586} gives "Pentium", while {1, 586} and {65535,
// 586} give "Unknown". Codes 9 and 12 give an empty architecture text, but the unlisted 65535
// gives "Unknown Processor Architecture".
TEST(GetArchitecture, NamesArchitectureAndIntelProcessorType) {
  const ArchitectureCase cases[] = {
      {0, 386, "Intel Processor Architecture", "80386"},
      {0, 486, "Intel Processor Architecture", "80486"},
      {0, 586, "Intel Processor Architecture", "Pentium"},
      {0, 686, "Intel Processor Architecture", "Unknown"},
      {1, 586, "MIPS Processor Architecture", "Unknown"},
      {2, 0, "DEC ALPHA Processor Architecture", "Unknown"},
      {3, 0, "PPC Processor Architecture", "Unknown"},
      {9, 0, "", "Unknown"},  // 64-bit x86
      {12, 0, "", "Unknown"},
      {65535, 586, "Unknown Processor Architecture", "Unknown"},
  };
  for (const ArchitectureCase& c : cases) {
    auto host = Make<platform::ISystemHost, TSimulatedSystemHost>();
    // The third value, 3, is the count that SystemProcessorCount must pass through unchanged in
    // every case.
    static_cast<TSimulatedSystemHost*>(host.get())->processors = {c.code, c.type, 3};
    ArchitectureSnapshot s = TakeArchitectureSnapshot(*host);
    EXPECT_EQ(s.SystemArchitecture, c.architecture) << c.code;
    EXPECT_EQ(s.SystemProcessorType, c.processorType) << c.code << "/" << c.type;
    EXPECT_EQ(s.SystemProcessorCount, 3);
  }
}

struct MemoryCase {
  uint64_t bytes;
  int32_t kilobytes;
};

// Each figure is bytes divided by 1024, rounded down and capped at INT32_MAX. 1023 gives 0, and
// 4294967295 gives 4194303. (INT32_MAX << 10) + 1023 is the largest input that still gives exactly
// INT32_MAX; one byte more would give 2^31, which is capped.
TEST_F(SystemInfoFixture, MemoryIsWholeKilobytesSaturatingAtTheSignedMaximum) {
  const MemoryCase cases[] = {
      {0, 0},
      {1023, 0},
      {2147483648ULL, 2097152},  // 2 GB
      {4294967295ULL, 4194303},
      {64ULL << 30, 67108864},  // 64 GB, past the old 4 GB ceiling
      {(uint64_t{INT32_MAX} << 10) + 1023, INT32_MAX},
      {uint64_t{INT32_MAX + 1ULL} << 10, INT32_MAX},
      {UINT64_MAX, INT32_MAX},
  };
  // Built once, before the loop changes host_.memory, so the expectations hold only if every
  // getter asks the host again on each call.
  TSystemInfo info(ArchitectureSnapshot{});
  for (const MemoryCase& c : cases) {
    host_.memory = {c.bytes, c.bytes, c.bytes, c.bytes};
    EXPECT_EQ(info.TotalPhysMemory(), c.kilobytes) << c.bytes;
    EXPECT_EQ(info.AvailPhysMemory(), c.kilobytes) << c.bytes;
    EXPECT_EQ(info.TotalSwapMemory(), c.kilobytes) << c.bytes;
    EXPECT_EQ(info.AvailSwapMemory(), c.kilobytes) << c.bytes;
  }
  // Four different sizes (1, 2, 3 and 4 MiB, giving 1024 to 4096) show which host field each
  // getter reads, in the order total physical, available physical, total swap, available swap.
  host_.memory = {1 << 20, 2 << 20, 3 << 20, 4 << 20};  // each figure from its own field
  EXPECT_EQ(info.TotalPhysMemory(), 1024);
  EXPECT_EQ(info.AvailPhysMemory(), 2048);
  EXPECT_EQ(info.TotalSwapMemory(), 3072);
  EXPECT_EQ(info.AvailSwapMemory(), 4096);
}

struct VersionCase {
  std::optional<OsVersion> version;
  std::string major, minor, build, platform;
};

// Each case sets the version, constructs, then overwrites it with 9.9.9 Linux; the getters must
// still return the first values. Platform 0 gives "Win 32s under Windows 3.1", 1 "Windows 95", 2
// "Windows NT", and 7 an empty text. The build is printed unsigned, up to 4294967295. A host with
// no version gives "0" for all three numbers and the platform-0 text.
TEST_F(SystemInfoFixture, VersionTextsAreFixedAtConstruction) {
  const VersionCase cases[] = {
      {OsVersion{4, 10, 67766446, 1}, "4", "10", "67766446", "Windows 95"},
      {OsVersion{5, 1, 2600, 2}, "5", "1", "2600", "Windows NT"},
      {OsVersion{3, 10, 0, 0}, "3", "10", "0", "Win 32s under Windows 3.1"},
      {OsVersion{6, 8, 12, platform::kPlatformLinux}, "6", "8", "12", "Linux"},
      {OsVersion{1, 2, 4294967295u, 7}, "1", "2", "4294967295", ""},
      {std::nullopt, "0", "0", "0", "Win 32s under Windows 3.1"},  // a system that cannot tell
  };
  for (const VersionCase& c : cases) {
    host_.version = c.version;
    TSystemInfo info(ArchitectureSnapshot{});
    host_.version = OsVersion{9, 9, 9, platform::kPlatformLinux};
    EXPECT_EQ(info.MajorVersion(), c.major);
    EXPECT_EQ(info.MinorVersion(), c.minor);
    EXPECT_EQ(info.BuildNumber(), c.build);
    EXPECT_EQ(info.Platform(), c.platform);
  }
}

// The architecture figures come from the snapshot given here. "box" and "ann" are what the
// simulated host returns by default. Clearing the host's fields after construction must change the
// results: names fall back to "Unknown" and folders to empty text.
TEST_F(SystemInfoFixture, NamesAndFoldersAreAskedOnEveryRead) {
  TSystemInfo info(ArchitectureSnapshot{"Intel Processor Architecture", "Pentium", 2});
  EXPECT_EQ(info.Architecture(), "Intel Processor Architecture");
  EXPECT_EQ(info.ProcessorType(), "Pentium");
  EXPECT_EQ(info.NumberOfProcessors(), 2);
  EXPECT_EQ(info.ComputerName(), "box");
  EXPECT_EQ(info.NetworkUserName(), "ann");
  host_.computerName = host_.userName = host_.systemDirectory = host_.osDirectory = host_.tempDirectory = std::nullopt;
  EXPECT_EQ(info.ComputerName(), "Unknown");
  EXPECT_EQ(info.NetworkUserName(), "Unknown");
  EXPECT_EQ(info.SystemDirectory(), "");
  EXPECT_EQ(info.WindowsDirectory(), "");
  EXPECT_EQ(info.TempDirectory(), "");
}

// The registered owner, from the user's store as it lies in files.
struct OwnerCase {
  // A label for SCOPED_TRACE, so a failure names its case.
  std::string name;
  // Each file's extension gives the stored value's type, as the cases show: .sz, .expand_sz,
  // .dword or .binary.
  std::vector<std::pair<std::string, std::string>> files;  // path under the store, contents
  std::string userName;
  std::string companyName;
  // When this is set, constructing or reading must throw SystemInfoError with exactly this text.
  std::string error;  // empty: none
};

// The subkey path relative to the store, ending in a slash so value file names can be appended.
const std::string kUserInfo = "SOFTWARE/MICROSOFT/MS SETUP (ACME)/USER INFO/";

// In "BinaryIsRefused" DefName is valid text, yet the refused DefCompany alone makes the whole
// read throw.
TEST_F(SystemInfoFixture, RegisteredOwnerFollowsTheStoredValues) {
  const OwnerCase cases[] = {
      {"NothingStored", {}, "Unknown user", "Unknown company", ""},
      {"SubkeyWithoutValues", {{kUserInfo + ".keep.none", ""}}, "Unknown user", "Unknown company", ""},
      {"TextValues",
       {{kUserInfo + "DefName.sz", "Ann"}, {kUserInfo + "DefCompany.sz", "Zelvo Ltd"}},
       "Ann",
       "Zelvo Ltd",
       ""},
      {"EmptyValueIsEmptyText", {{kUserInfo + "DefName.sz", ""}}, "", "Unknown company", ""},
      {"TextEndsAtZero", {{kUserInfo + "DefName.sz", std::string("Ann\0junk", 8)}}, "Ann", "Unknown company", ""},
      {"ExpandableTextIsNotExpanded",
       {{kUserInfo + "DefCompany.expand_sz", "%HOME% Co"}},
       "Unknown user",
       "%HOME% Co",
       ""},
      {"NamesIgnoreCase",
       {{"software/Microsoft/ms setup (acme)/user info/defname.sz", "Bo"}},
       "Bo",
       "Unknown company",
       ""},
      {"NumberIsRefused",
       {{kUserInfo + "DefName.dword", std::string("\1\0\0\0", 4)}},
       "",
       "",
       "Invalid data type for 'DefName'"},
      {"BinaryIsRefused",
       {{kUserInfo + "DefName.sz", "Ann"}, {kUserInfo + "DefCompany.binary", "x"}},
       "",
       "",
       "Invalid data type for 'DefCompany'"},
  };
  for (const OwnerCase& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempFolder store;
    // Declared inside the loop, so each case's store replaces the fixture's store only for that
    // iteration.
    ScopedService<platform::IUserHive> hive(platform::MakeFolderUserHive(store.Path()));
    for (const auto& [path, contents] : c.files) {
      // WriteWholeFile does not create folders: without this step the ofstream fails to open and
      // the value is never written.
      std::filesystem::create_directories(std::filesystem::path(store.File(path)).parent_path());
      testing::WriteWholeFile(store.File(path), contents);
    }
    try {
      TSystemInfo info(ArchitectureSnapshot{});
      EXPECT_EQ(info.RegUserName(), c.userName);
      EXPECT_EQ(info.RegCompanyName(), c.companyName);
      // Reached only when nothing threw, so a case that expects an error fails here. A throw in a
      // case with no error fails the comparison in the catch block instead.
      EXPECT_EQ(c.error, "");
    } catch (const SystemInfoError& e) {
      EXPECT_EQ(e.what(), c.error);
    }
  }
}

// A value that is not a regular file, or one larger than any name, counts as no value: the
// default texts, at once, without blocking or reading without end.
TEST_F(SystemInfoFixture, OwnerValuesThatAreNoFilesGiveTheDefaultTexts) {
  // Copies the shared list so a 2 MiB regular file (2 << 20 = 2,097,152 bytes) can be added to it.
  std::vector<testing::NonRegularFile> cases(testing::kNonRegularFiles.begin(), testing::kNonRegularFiles.end());
  cases.push_back({"two megabytes", [](const std::string& p) {
                     testing::WriteWholeFile(p, std::string(2 << 20, 'A'));
                     return true;
                   }});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TempFolder store;
    ScopedService<platform::IUserHive> hive(platform::MakeFolderUserHive(store.Path()));
    // The subkey folder must exist first, because none of the make functions creates parent
    // folders.
    std::filesystem::create_directories(store.File(kUserInfo));
    // ASSERT ends the test when the item cannot be made, for example when mkfifo fails, rather
    // than checking a store without it.
    ASSERT_TRUE(c.make(store.File(kUserInfo + "DefName.sz")));
    TSystemInfo info(ArchitectureSnapshot{});
    EXPECT_EQ(info.RegUserName(), "Unknown user");
  }
}

// Construction alone creates the owner key's folder under the fixture's store, but not its USER
// INFO subkey.
TEST_F(SystemInfoFixture, OwnerKeyIsCreatedButItsSubkeyIsNot) {
  TSystemInfo info(ArchitectureSnapshot{});
  EXPECT_TRUE(std::filesystem::is_directory(folder_.File("SOFTWARE/MICROSOFT/MS SETUP (ACME)")));
  EXPECT_FALSE(std::filesystem::exists(folder_.File("SOFTWARE/MICROSOFT/MS SETUP (ACME)/USER INFO")));
}

#if defined(__linux__)
// Linux only: the user's store folder and this machine as the kernel reports it.
TEST(UserHiveFolder, FollowsTheUsersConfigurationFolder) {
  // TestMain sets XDG_CONFIG_HOME for every test, so the old value is saved here and put back at
  // the end.
  const char* saved = std::getenv("XDG_CONFIG_HOME");
  std::string previous = saved ? saved : "";
  ::setenv("XDG_CONFIG_HOME", "/some/config", 1);
  EXPECT_EQ(platform::DefaultUserHiveFolder(), "/some/config/zelvo/hive");
  ::setenv("XDG_CONFIG_HOME", "relative", 1);  // not absolute, so not used
  // With HOME unset, the expected path starts at "/.config".
  EXPECT_EQ(platform::DefaultUserHiveFolder(),
            std::string(std::getenv("HOME") ? std::getenv("HOME") : "") + "/.config/zelvo/hive");
  if (saved)
    ::setenv("XDG_CONFIG_HOME", previous.c_str(), 1);
  else
    ::unsetenv("XDG_CONFIG_HOME");
}

// This machine, through the Linux host.
int64_t MemTotalKilobytes() {
  std::ifstream in("/proc/meminfo");
  std::string name;
  // Stays -1 when the file cannot be read or no MemTotal line is found.
  int64_t value = -1;
  while (in >> name >> value)
    if (name == "MemTotal:") return value;
  return -1;
}

TEST(SystemInfoOnThisMachine, AgreesWithTheKernel) {
  // The real system and processor hosts, for this scope only; the user store stays in a temporary
  // folder.
  const platform::UseRealBackend<platform::ISystemHost, platform::ICpuHost> thisMachine;
  testing::TempFolder store;
  ScopedService<platform::IUserHive> hive(platform::MakeFolderUserHive(store.Path()));
  TSystemInfo info;
  // Capped at INT32_MAX, like the saturation checked in the simulated memory test.
  EXPECT_EQ(info.TotalPhysMemory(), std::min<int64_t>(MemTotalKilobytes(), INT32_MAX));
  EXPECT_GT(info.AvailPhysMemory(), 0);
  EXPECT_LE(info.AvailPhysMemory(), info.TotalPhysMemory());
  EXPECT_LE(info.AvailSwapMemory(), info.TotalSwapMemory());
  EXPECT_EQ(info.NumberOfProcessors(), ::sysconf(_SC_NPROCESSORS_ONLN));
  EXPECT_EQ(info.Platform(), "Linux");
  EXPECT_NE(info.MajorVersion(), "0");
  EXPECT_TRUE(info.TempDirectory().ends_with('/')) << info.TempDirectory();
  EXPECT_NE(info.ComputerName(), "Unknown");
  EXPECT_NE(info.NetworkUserName(), "Unknown");
#if defined(__x86_64__)
  // On x86-64 the texts match code 9 in GetArchitecture: an empty architecture and an "Unknown"
  // processor type.
  EXPECT_EQ(info.Architecture(), "");
  EXPECT_EQ(info.ProcessorType(), "Unknown");
#endif
}
#endif

TEST_F(SystemInfoFixture, PropertiesAreListedInPublishedOrder) {
  host_.version = TSimulatedSystemHost::kWindowsXp;
  TSystemInfo info(ArchitectureSnapshot{});
  std::vector<std::string> names;
  for (const auto& [name, value] : SystemInfoProperties(info)) names.emplace_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"NumberOfProcessors", "Architecture", "ProcessorType", "TotalPhysMemory",
                                             "AvailPhysMemory", "TotalSwapMemory", "AvailSwapMemory", "RegUserName",
                                             "RegCompanyName", "ComputerName", "NetworkUserName", "SystemDirectory",
                                             "WindowsDirectory", "TempDirectory", "MajorVersion", "MinorVersion",
                                             "BuildNumber", "Platform"}));
  // Index 17 is Platform, the last entry; kWindowsXp gives the "Windows NT" text.
  EXPECT_EQ(SystemInfoProperties(info)[17].second, "Windows NT");
}

}  // namespace
}  // namespace zelvo::sysinfo

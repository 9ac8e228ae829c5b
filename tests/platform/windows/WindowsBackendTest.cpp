// The Win32 backend on the system it runs on: each service against the system's own answer, so
// each test asks for this machine's backend.

#include "platform/windows/Win32.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/Clock.h"
#include "platform/CpuHost.h"
#include "platform/FileSystem.h"
#include "platform/Thread.h"
#include "platform/UserHive.h"
#include "settings/TempFolder.h"

namespace zelvo::platform {
namespace {

// The setter is looked up by library and entry name; an unknown entry or an unknown library gives
// an empty setter, which tests false, while a real entry gives one that must test true before it
// is called.
TEST(WindowsCpuHost, PinsTheProcessThroughTheSetterItLooksUp) {
  const UseRealBackend<ICpuHost> thisMachine;
  ICpuHost& host = CpuHost();
  SYSTEM_INFO info{};
  ::GetSystemInfo(&info);
  EXPECT_EQ(host.ProcessorCount(), info.dwNumberOfProcessors);
  EXPECT_FALSE(host.LookupAffinitySetter("KERNEL32.DLL", "NoSuchEntry"));
  EXPECT_FALSE(host.LookupAffinitySetter("NOSUCHLIBRARY.DLL", "SetProcessAffinityMask"));

  const AffinitySetter set = host.LookupAffinitySetter("KERNEL32.DLL", "SetProcessAffinityMask");
  ASSERT_TRUE(set);
  const CpuSet before = host.Affinity();
  ASSERT_FALSE(before.Empty());
  // Scans every slot the set can hold and keeps the highest processor in it, so the process is
  // pinned to one it may already run on.
  uint32_t last = 0;
  for (uint32_t cpu = 0; cpu < before.Capacity(); ++cpu)
    if (before.Has(cpu)) last = cpu;
  EXPECT_EQ(host.ProcessorNumber(last), last);
  set(CpuSet::Of(last));
  // Gives up the time slice after pinning, before the affinity is read back.
  host.YieldTimeSlice();
  EXPECT_EQ(host.Affinity(), CpuSet::Of(last));
  // The system's own mask must hold the one bit of the pinned processor: with last at 3 the mask
  // is 8.
  DWORD_PTR process = 0, system = 0;
  ASSERT_TRUE(::GetProcessAffinityMask(::GetCurrentProcess(), &process, &system));
  EXPECT_EQ(process, DWORD_PTR{1} << last);
  // Two reads of the same leaf while pinned to one processor must agree.
  EXPECT_EQ(host.Cpuid(0, 0), host.Cpuid(0, 0));
  set(CpuSet{});  // no processor the mask can name: refused, the affinity stays
  EXPECT_EQ(host.Affinity(), CpuSet::Of(last));
  set(before);
  EXPECT_EQ(host.Affinity(), before);
}

TEST(WindowsClock, CountersRunAndTheWorkerRunsTimeCritical) {
  const UseRealBackend<IClock, IThreadHost> thisMachine;
  IClock& clock = Clock();
  EXPECT_GT(clock.PerformanceFrequency(), 0);
  const int64_t counter = clock.PerformanceCounter();
  const uint64_t stamp = clock.ReadTimeStamp();
  // After a 20 ms sleep both the performance counter and the time stamp must have gone past their
  // earlier readings.
  clock.Sleep(20);
  EXPECT_GT(clock.PerformanceCounter(), counter);
  EXPECT_GT(clock.ReadTimeStamp(), stamp);

  int priority = 0;
  // The worker reads its own priority, and the test waits for it before checking that priority.
  Ref<IRunningThread> worker =
      ThreadHost().StartAtHighestPriority([&] { priority = ::GetThreadPriority(::GetCurrentThread()); });
  ASSERT_TRUE(worker->Started());
  worker->Wait();
  worker->Wait();  // a second wait returns at once
  EXPECT_EQ(priority, THREAD_PRIORITY_TIME_CRITICAL);
}

// A scratch key of the current user's hive, removed afterwards with every key under it.
class ScratchKey {
 public:
  // The process id keeps the scratch key of one run apart from another's under the same parent.
  ScratchKey() : path_("Software\\Zelvo tests\\" + std::to_string(::GetCurrentProcessId())) {}
  // Deletes the shared parent key with everything under it, not just this run's key.
  ~ScratchKey() { ::RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Zelvo tests"); }
  const std::string& Path() const { return path_; }
  // Creates the subkey with any missing parents and writes the bytes as given, so a text's
  // terminating nul is only stored when the data holds it.
  void Set(const std::string& subkey, const char* name, DWORD type, std::string_view data) {
    HKEY key = nullptr;
    ASSERT_EQ(::RegCreateKeyExA(HKEY_CURRENT_USER, (path_ + "\\" + subkey).c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                                nullptr, &key, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(::RegSetValueExA(key, name, 0, type, reinterpret_cast<const BYTE*>(data.data()),
                               static_cast<DWORD>(data.size())),
              ERROR_SUCCESS);
    ::RegCloseKey(key);
  }

 private:
  std::string path_;
};

struct ValueCase {
  const char* name;
  DWORD type;
  std::string data;
  HiveValueType expected;
};

TEST(WindowsUserHive, CreatesKeysAndReadsValuesOfEveryType) {
  const UseRealBackend<IUserHive> thisMachine;
  ScratchKey scratch;
  // Each value is read back byte for byte, terminators included: "Ann" goes in as 4 bytes with its
  // nul, the empty text as 0 bytes.
  const ValueCase cases[] = {
      {"Text", REG_SZ, std::string("Ann\0", 4), HiveValueType::Text},
      {"Empty", REG_SZ, "", HiveValueType::Text},
      {"Expandable", REG_EXPAND_SZ, std::string("%TEMP%\0", 7), HiveValueType::ExpandableText},
      {"Number", REG_DWORD, std::string("\1\0\0\0", 4), HiveValueType::Number32},
      {"Wide", REG_QWORD, std::string(8, '\0'), HiveValueType::Number64},
      {"Bytes", REG_BINARY, "xyz", HiveValueType::Binary},
      {"Strings", REG_MULTI_SZ, std::string("a\0b\0\0", 5), HiveValueType::MultiText},
  };
  for (const ValueCase& c : cases) scratch.Set("Owner\\Info", c.name, c.type, c.data);

  // The key already exists from the values written above, so creating it must open it.
  Ref<IHiveKey> key = UserHive().CreateKey(scratch.Path() + "\\Owner");
  ASSERT_TRUE(key);
  EXPECT_FALSE(key->OpenSubKey("Missing"));
  Ref<IHiveKey> info = key->OpenSubKey("INFO");  // names in any case
  ASSERT_TRUE(info);
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<HiveValue> value = info->ReadValue(c.name);
    ASSERT_TRUE(value);
    EXPECT_EQ(value->Type, c.expected);
    EXPECT_EQ(value->Data, c.data);
  }
  EXPECT_FALSE(info->ReadValue("Absent"));

  // A key made with its missing parents exists afterwards.
  ASSERT_TRUE(UserHive().CreateKey(scratch.Path() + "\\New\\Deeper"));
  HKEY made = nullptr;
  EXPECT_EQ(::RegOpenKeyExA(HKEY_CURRENT_USER, (scratch.Path() + "\\New\\Deeper").c_str(), 0, KEY_READ, &made),
            ERROR_SUCCESS);
  ::RegCloseKey(made);
}

TEST(WindowsFileSystem, ReplacesWholeFilesAndRefusesReadOnlyOnes) {
  const UseRealBackend<IFileSystem> thisMachine;
  testing::TempFolder folder;
  const std::string path = folder.File("settings.ini");
  IFileSystem& files = FileSystem();
  EXPECT_FALSE(files.OpenForReading(path));

  // Replacing 5000 bytes with 5 must leave just the 5: the file is replaced whole, not overwritten
  // from its start.
  testing::WriteWholeFile(path, std::string(5000, 'x'));
  files.ReplaceFile(path, "new\r\n");
  EXPECT_EQ(testing::ReadWholeFile(path), "new\r\n");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"settings.ini"});  // no temporary file left
  Ref<IInputFile> in = files.OpenForReading(path);
  ASSERT_TRUE(in);
  char buffer[16];
  // The 16-byte buffer takes the 5 bytes in one read, and the next read returns 0 at the end of
  // the file.
  EXPECT_EQ(in->Read(buffer), 5u);
  EXPECT_EQ(in->Read(buffer), 0u);
  // Closes the file before it is made read-only, so the refusal below comes from the attribute and
  // not from a handle still open.
  in.reset();

  ASSERT_TRUE(::SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
  try {
    files.ReplaceFile(path, "refused");
    ADD_FAILURE() << "a read-only file was replaced";
  } catch (const FileSystemError& e) {
    EXPECT_EQ(e.Kind(), IoFailure::AccessDenied) << e.what();
  }
  ::SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(testing::ReadWholeFile(path), "new\r\n");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"settings.ini"});
}

TEST(WindowsFileSystem, NothingButAFileIsRead) {
  const UseRealBackend<IFileSystem> thisMachine;
  testing::TempFolder folder;
  // A folder and the device names NUL and CON must each be refused, with the error naming the
  // path.
  const std::string cases[] = {folder.Path(), "NUL", "CON"};
  for (const std::string& path : cases) {
    SCOPED_TRACE(path);
    try {
      FileSystem().OpenForReading(path);
      ADD_FAILURE() << "opened for reading";
    } catch (const FileSystemError& e) {
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace zelvo::platform

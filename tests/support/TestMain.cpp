// Every test program starts here: off the screen, away from the user's own configuration and data
// folders, which the system information and the monitor would otherwise write into, and with no
// real backend behind a service that describes this machine (processors, clock, system host,
// performance data, user store) unless a test puts one there.

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/FileSystem.h"
#include "platform/NumberFormat.h"
#include "platform/Service.h"
#include "platform/Thread.h"
#include "support/Portable.h"

namespace {

// A test that forgot its fake would read this machine and could pass there: it stops instead.
void NoServiceInPlace(const std::type_info& interface) {
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(interface.name(), nullptr, nullptr, &status), &std::free);
  const char* name = demangled ? demangled.get() : interface.name();
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string where = test ? std::string(test->test_suite_name()) + "." + test->name() : "a test program";
  std::fprintf(stderr,
               "%s used %s with none in place: put a fake there (ScopedService) or, to check this machine, "
               "ask for it (UseRealBackend<%s>)\n",
               where.c_str(), name, name);
  std::fflush(stderr);
  std::abort();
}

}  // namespace

int main(int argc, char** argv) {
  const std::string home = ZELVO_TEST_HOME;
  zelvo::testing::SetEnvironment("XDG_CONFIG_HOME", home + "/config");
  zelvo::testing::SetEnvironment("XDG_DATA_HOME", home + "/data");
  zelvo::testing::SetEnvironment("QT_QPA_PLATFORM", "offscreen", false);
  zelvo::platform::SetMissingServiceHandler(NoServiceInPlace);
  // What serves every test alike, unless a test puts another in place: the real file system for
  // the tests' own files (temporary folders, tests/data), real threads, and the C locale's
  // separators, so that no text depends on this machine's locale.
  const zelvo::platform::UseRealBackend<zelvo::platform::IFileSystem, zelvo::platform::IThreadHost> mechanisms;
  const zelvo::platform::ScopedService<zelvo::platform::INumberFormat> cLocale(
      zelvo::Make<zelvo::platform::INumberFormat, zelvo::platform::TFixedNumberFormat>(
          zelvo::platform::NumberSeparators{".", ""}));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

// One monitor per data folder: a second start for the same folder, however spelt, learns it is
// not the first and finds the first one's window; a start for another folder runs on its own.

#include "platform/windows/WindowsSingleInstance.h"

#include <gtest/gtest.h>

#include <string>

namespace zelvo::platform {
namespace {

TEST(WindowsSingleInstance, OneNamePerFolderHoweverSpelt) {
  const std::wstring name = InstanceName("C:\\Users\\Zo\xC3\xAB\\caf\xC3\xA9");
  EXPECT_EQ(name.rfind(L"Local\\", 0), 0u);
  EXPECT_EQ(name.find(L'\\', 6), std::wstring::npos) << "no backslash past the namespace";
  const char* same[] = {"c:\\users\\ZO\xC3\x8B\\CAF\xC3\x89", "C:\\Users\\Zo\xC3\xAB\\caf\xC3\xA9\\",
                        "C:/Users/Zo\xC3\xAB/caf\xC3\xA9"};
  for (const char* folder : same) EXPECT_EQ(InstanceName(folder), name) << folder;
  const char* other[] = {"C:\\Users\\Zo\xC3\xAB\\cafe", "C:\\Users\\Zo\xC3\xAB", "D:\\Users\\Zo\xC3\xAB\\caf\xC3\xA9"};
  for (const char* folder : other) EXPECT_NE(InstanceName(folder), name) << folder;
}

TEST(WindowsSingleInstance, ALaterStartFindsTheFirstOnesWindow) {
  const std::string folder = "C:\\zelvo-test-" + std::to_string(::GetCurrentProcessId()) + "\\\xE6\x95\xB0";
  HWND window = ::GetDesktopWindow();  // a window that certainly exists
  {
    TSingleInstance first(folder);
    ASSERT_TRUE(first.First());
    {
      TSingleInstance second(folder + "\\");
      EXPECT_FALSE(second.First());
      EXPECT_EQ(second.FirstWindow(), nullptr) << "no window before the first one publishes it";
      first.Publish(window);
      EXPECT_EQ(second.FirstWindow(), window);
      second.Publish(nullptr);  // a later start publishes nothing
      EXPECT_EQ(second.FirstWindow(), window);
    }
    EXPECT_TRUE(TSingleInstance(folder + "-other").First());
  }
  // Once the first has gone, the folder is free again.
  EXPECT_TRUE(TSingleInstance(folder).First());
}

}  // namespace
}  // namespace zelvo::platform

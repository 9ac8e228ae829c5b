// Every test program starts here: off the screen, and away from the user's own configuration and
// data folders, which the system information and the monitor would otherwise write into.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/Portable.h"

int main(int argc, char** argv) {
  const std::string home = ZELVO_TEST_HOME;
  zelvo::testing::SetEnvironment("XDG_CONFIG_HOME", home + "/config");
  zelvo::testing::SetEnvironment("XDG_DATA_HOME", home + "/data");
  zelvo::testing::SetEnvironment("QT_QPA_PLATFORM", "offscreen", false);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

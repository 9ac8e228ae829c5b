#pragma once
// Both windows' logic on test doubles of their parts: scripted processor figures, memory figures
// of the test's choosing, a fixed work area and a data folder of its own. No toolkit.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "FakeDesktop.h"
#include "FakeParts.h"
#include "FixedWorkArea.h"
#include "ScriptedReadings.h"
#include "app/Unit1.h"
#include "app/Unit2.h"
#include "settings/TempFolder.h"

namespace zelvo::test {

// 1024 x 768 with a 30-pixel panel at the bottom.
inline constexpr TRect kBottomPanelArea{0, 0, 1024, 738};

// Both windows' logic built on fresh parts, reading from `data`.
struct TWindows {
  TWindows(Ref<IProcessorReadings> readings, const std::string& data, TRect workArea = kBottomPanelArea,
           std::vector<TRect> moreScreens = {})
      : form1(std::make_unique<TForm1>(mainParts, dialogParts, std::move(readings),
                                       Make<IWorkArea, TFixedWorkArea>(workArea, std::move(moreScreens)))) {
    form1->DataDirectory = data;
  }
  TWindows(const TWindows&) = delete;
  TWindows& operator=(const TWindows&) = delete;

  // The window's events, as a toolkit raises them.
  void Activate() { Raise(main.Window.activate); }
  void Tick() { Raise(main.Timer1.handler); }
  bool DragsAt(TPoint at) const { return main.Window.dragHitTest && main.Window.dragHitTest(at); }

  TFakeMainWindow main;
  TFakeSettingsDialog dialog;
  TFakeMainWindowParts mainParts{main};
  TFakeSettingsDialogParts dialogParts{dialog};
  // Last: built on the parts and gone before them.
  std::unique_ptr<TForm1> form1;
};

class LogicFixture : public ::testing::Test {
 protected:
  LogicFixture() { SetMemory(2097152, 1048576); }

  // Kilobytes, as the system-information part reports them.
  void SetMemory(std::uint64_t totalKb, std::uint64_t availKb) { desktop_.SetMemory(totalKb, availKb); }
  void SetMemoryDrift(std::int64_t kbPerRead) { desktop_.SetMemoryDrift(kbPerRead); }

  TForm2& Form2() { return form1->Form2(); }
  void Activate() { windows.Activate(); }
  void Tick() { windows.Tick(); }
  void WriteDataFile(const std::string& name, const std::string& text) {
    zelvo::testing::WriteWholeFile(data.File(name), text);
  }
  std::string ReadDataFile(const std::string& name) const { return zelvo::testing::ReadWholeFile(data.File(name)); }
  // Readable and listable by everyone, writable by nobody but root (see ScopedUnprivileged).
  void MakeDataFolderReadOnly() {
    using std::filesystem::perms;
    std::filesystem::permissions(data.Path(), perms::owner_read | perms::owner_exec | perms::group_read |
                                                  perms::group_exec | perms::others_read | perms::others_exec);
  }

 private:
  FakeDesktop desktop_;

 protected:
  zelvo::testing::TempFolder data;
  Ref<TScriptedReadings> readings{new TScriptedReadings};
  TWindows windows{readings, data.Path()};
  TFakeMainWindow& main = windows.main;
  TFakeSettingsDialog& dialog = windows.dialog;
  std::unique_ptr<TForm1>& form1 = windows.form1;
};

}  // namespace zelvo::test

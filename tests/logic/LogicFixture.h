#pragma once
// Both windows' logic on test doubles of their parts: scripted processor figures, memory figures
// of the test's choosing, a fixed work area and a data folder of its own. No toolkit.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FakeDesktop.h"
#include "FakeParts.h"
#include "FixedWorkArea.h"
#include "ScriptedReadings.h"
#include "app/Unit1.h"
#include "app/Unit2.h"
#include "settings/TempFolder.h"

namespace zelvo::test {

class LogicFixture : public ::testing::Test {
 protected:
  // 1024 x 768 with a 30-pixel panel at the bottom.
  static constexpr TRect kBottomPanelArea{0, 0, 1024, 738};

  LogicFixture() {
    SetMemory(2097152, 1048576);
    main.window.closeQuery = [this] { return form1->CloseQuery(); };
    form1 = std::make_unique<TForm1>(main, dialog, readings, Make<IWorkArea, TFixedWorkArea>(kBottomPanelArea));
    form1->DataDirectory = data.Path();
  }

  // Kilobytes, as the system-information part reports them.
  void SetMemory(std::uint64_t totalKb, std::uint64_t availKb) { desktop_.SetMemory(totalKb, availKb); }
  void SetMemoryDrift(std::int64_t kbPerRead) { desktop_.SetMemoryDrift(kbPerRead); }

  TForm2& Form2() { return form1->Form2(); }

  zelvo::testing::TempFolder data;
  Ref<TScriptedReadings> readings{new TScriptedReadings};
  TFakeMainWindowParts main;
  TFakeSettingsDialogParts dialog;

 private:
  FakeDesktop desktop_;

 protected:
  // Last: built on everything above and gone before it.
  std::unique_ptr<TForm1> form1;
};

}  // namespace zelvo::test

#pragma once
// A main window on a fixed work area, with scripted processor and memory figures.

#include <gtest/gtest.h>

#include <QMessageBox>
#include <deque>
#include <memory>
#include <vector>

#include "QtTestApp.h"
#include "app/ErrorReport.h"
#include "app/Unit1.h"

namespace zelvo::test {

class TFixedWorkArea final : public TInterfacedObject<IWorkArea> {
 public:
  explicit TFixedWorkArea(QRect area) : area_(area) {}
  QRect AvailableGeometry() override { return area_; }

 private:
  QRect area_;
};

class Form1Fixture : public ::testing::Test {
 protected:
  // 1024 x 768 with a 30-pixel panel at the bottom.
  static constexpr QRect kBottomPanelArea{0, 0, 1024, 738};

  void SetUp() override { Build(kBottomPanelArea); }

  void TearDown() override {
    CloseErrorBox();
    form.reset();
    Flush();
  }

  void Build(QRect workArea) {
    form = std::make_unique<TForm1>(Make<IWorkArea, TFixedWorkArea>(workArea));
    TForm1Sources& s = form->Sources;
    s.ProcessorName = [this] { return name; };
    s.ProcessorCount = [this] { return count; };
    s.LoadPositionAndSettings = [this] {
      ++settingsLoads;
      if (!settingsError.empty()) throw std::runtime_error(settingsError);
    };
    s.ProcessorLoadPercent = [this](std::uint8_t cpu) {
      queried.push_back(cpu);
      if (!loadError.empty()) throw std::runtime_error(loadError);
      const int v = loads.empty() ? 0 : loads.front();
      if (!loads.empty()) loads.pop_front();
      return v;
    };
    s.TotalPhysMemory = [this] { return total; };
    s.AvailPhysMemory = [this] { return available; };
  }

  static void CloseErrorBox() {
    if (QMessageBox* box = OpenErrorBox()) box->close();
    Flush();
  }

  static QString ErrorBoxText() {
    QMessageBox* box = OpenErrorBox();
    return box ? box->text() : QString();
  }

  std::unique_ptr<TForm1> form;
  std::string name = "Test CPU";
  std::int32_t count = 1;
  std::string settingsError;
  int settingsLoads = 0;
  std::string loadError;
  std::deque<int> loads;
  std::vector<std::uint8_t> queried;
  std::uint64_t total = 2097152;
  std::uint64_t available = 1048576;
};

}  // namespace zelvo::test

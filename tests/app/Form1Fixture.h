#pragma once
// A main window on a fixed work area, with scripted processor figures, memory figures of the
// test's choosing and a data folder of its own.

#include <gtest/gtest.h>

#include <QMessageBox>
#include <deque>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <vector>

#include "QtTestApp.h"
#include "app/ErrorReport.h"
#include "app/Unit1.h"
#include "app/qt/QtForm1.h"
#include "app/qt/QtMessageBoxes.h"
#include "app/qt/QtTypes.h"
#include "platform/UserHive.h"
#include "settings/TempFolder.h"
#include "sysinfo/FakeSystemHost.h"

namespace zelvo::test {

class TFixedWorkArea final : public TInterfacedObject<IWorkArea> {
 public:
  explicit TFixedWorkArea(QRect area, QList<QRect> more = {}) : area_(ToRect(area)) {
    for (const QRect& r : more) more_.push_back(ToRect(r));
  }
  TRect AvailableGeometry() override { return area_; }
  std::vector<TRect> AllAvailableGeometries() override {
    std::vector<TRect> all{area_};
    all.insert(all.end(), more_.begin(), more_.end());
    return all;
  }

 private:
  TRect area_;
  std::vector<TRect> more_;
};

// Processor figures as the test scripts them; every load query is recorded.
class TScriptedReadings final : public TInterfacedObject<IProcessorReadings> {
 public:
  std::string ProcessorName() override { return name; }
  std::int32_t ProcessorCount() override { return count; }
  std::int32_t ProcessorLoadPercent(std::uint8_t index) override {
    queried.push_back(index);
    if (!loadError.empty()) throw std::runtime_error(loadError);
    const int v = loads.empty() ? 0 : loads.front();
    if (!loads.empty()) loads.pop_front();
    return v;
  }

  std::string name = "Test CPU";
  std::int32_t count = 1;
  std::string loadError;
  std::deque<int> loads;
  std::vector<std::uint8_t> queried;
};

// The system host and user hive that the window's system-information part reads, faked for
// the length of a test.
class FakeDesktop {
 public:
  // Kilobytes, as the system-information part reports them.
  void SetMemory(std::uint64_t totalKb, std::uint64_t availKb) {
    host_->memory.TotalPhys = totalKb * 1024;
    host_->memory.AvailPhys = availKb * 1024;
  }

 private:
  zelvo::testing::TempFolder hiveFolder_;
  platform::ScopedService<platform::IUserHive> hive_{platform::MakeFolderUserHive(hiveFolder_.Path())};
  Ref<zelvo::testing::TFakeSystemHost> host_{new zelvo::testing::TFakeSystemHost};
  platform::ScopedService<platform::ISystemHost> hostSlot_{host_};
};

class Form1Fixture : public ::testing::Test {
 protected:
  // 1024 x 768 with a 30-pixel panel at the bottom.
  static constexpr QRect kBottomPanelArea{0, 0, 1024, 738};

  void SetUp() override {
    desktop.SetMemory(2097152, 1048576);
    Build(kBottomPanelArea);
  }

  void TearDown() override {
    CloseErrorBox();
    form.reset();
    Flush();
  }

  void Build(QRect workArea, QList<QRect> moreScreens = {}) {
    form.reset();
    readings = Ref<TScriptedReadings>(new TScriptedReadings);
    form = std::make_unique<TQtForm1>(readings, Make<IWorkArea, TFixedWorkArea>(workArea, std::move(moreScreens)));
    form->Logic().DataDirectory = data.Path();
  }

  // Puts a file into the window's data folder.
  void WriteDataFile(const std::string& name, const std::string& text) {
    std::ofstream(data.File(name), std::ios::binary) << text;
  }

  static void CloseErrorBox() {
    if (QMessageBox* box = OpenErrorBox()) box->close();
    Flush();
  }

  static QString ErrorBoxText() {
    QMessageBox* box = OpenErrorBox();
    return box ? box->text() : QString();
  }

  FakeDesktop desktop;
  zelvo::testing::TempFolder data;
  Ref<TScriptedReadings> readings;
  std::unique_ptr<TQtForm1> form;
};

}  // namespace zelvo::test

#pragma once
// Both windows wired to a simulated machine: processors answering CPUID, scripted performance
// data, memory figures of the test's choosing and a data folder of real files.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Form1Fixture.h"
#include "QtTestApp.h"
#include "app/ErrorReport.h"
#include "app/Unit1.h"
#include "app/Unit2.h"
#include "app/qt/QtForm1.h"
#include "app/qt/QtForm2.h"
#include "app/qt/QtMessageBoxes.h"
#include "cpuload/SamplerMachine.h"
#include "platform/UserHive.h"
#include "settings/TempFolder.h"
#include "support/Machines.h"
#include "sysinfo/FakeSystemHost.h"

namespace zelvo::test {

using zelvo::testing::TempFolder;

constexpr std::int64_t kLoadInterval = zelvo::testing::kSecond;

// Runs `act` on the first visible top-level widget of type W that `which` accepts, as soon as
// one shows (from inside a modal dialog's own loop). Closes whatever is modal and fails the test
// when none shows within a few seconds, so a missing dialog cannot hang the test.
// The returned timer may be deleted to give up waiting.
template <class W>
QPointer<QTimer> WhenShown(std::function<void(W*)> act, std::function<bool(W*)> which = {}) {
  auto* timer = new QTimer;
  auto polls = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, [=] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* t = qobject_cast<W*>(w);
      if (t && t->isVisible() && (!which || which(t))) {
        timer->stop();
        timer->deleteLater();
        act(t);
        return;
      }
    }
    if (++*polls > 1000) {
      timer->stop();
      timer->deleteLater();
      ADD_FAILURE() << "the expected window did not show";
      if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    }
  });
  timer->start(5);
  return timer;
}

inline bool IsInformationBox(QMessageBox* box) { return box->windowTitle() == QStringLiteral("Information"); }

class MonitorFixture : public ::testing::Test {
 protected:
  // Builds the windows on a machine of `cpus` processors; `loads[k][i]` is processor i's load
  // in the k-th sample (25, 50, 75 or 100, which the sampler computes exactly).
  void Start(int cpus = 1, const std::vector<std::vector<int>>& loads = {}) {
    std::vector<zelvo::testing::CpuidTable> processors(static_cast<std::size_t>(cpus));
    for (auto& t : processors) {
      t[0] = zelvo::testing::VendorLeaf(1, "GenuineIntel");
      t[1] = {0x00000F29, 0, 0, 0};
      t[0x80000000u] = {0x80000004u, 0, 0, 0};
      zelvo::testing::PutBrand(t, 0x80000002u, "Intel(R)  Pentium(R)  4  CPU  2.80GHz", 3);
    }
    machine_.emplace(std::move(processors));
    sampler_.reset();
    sampler_.emplace();
    std::vector<std::int64_t> idle(static_cast<std::size_t>(cpus) + 1, 0);  // and the total
    std::int64_t time = 0;
    for (const auto& sample : loads) {
      time += kLoadInterval;
      for (std::size_t i = 0; i < sample.size(); ++i) idle[i] += (100 - sample[i]) * kLoadInterval / 100;
      sampler_->Registry().PushBlock(zelvo::testing::ProcessorBlock(time, idle));
    }

    form1 = std::make_unique<TQtForm1>(MakeLibraryReadings(), Make<IWorkArea, TFixedWorkArea>(TRect{0, 0, 1024, 738}));
    form2 = form1->Form2;
    form1->Logic().DataDirectory = data.Path();
  }

  void TearDown() override {
    if (QMessageBox* box = OpenErrorBox()) box->close();
    Flush();
    form2 = nullptr;
    form1.reset();
    Flush();
  }

  // Kilobytes, as the system-information part reports them.
  void SetMemory(std::uint64_t totalKb, std::uint64_t availKb) { desktop_.SetMemory(totalKb, availKb); }

  void Activate() {
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(form1.get(), &activate);
  }

  static QString ErrorBoxText() {
    QMessageBox* box = OpenErrorBox();
    return box ? box->text() : QString();
  }

  std::string DataFile(const std::string& name) const { return data.File(name); }

  TempFolder data;
  std::unique_ptr<TQtForm1> form1;
  TQtForm2* form2 = nullptr;  // the main window's

 private:
  FakeDesktop desktop_;
  std::optional<zelvo::testing::SamplerMachine> sampler_;
  std::optional<zelvo::testing::MachineScope> machine_;
};

}  // namespace zelvo::test

#pragma once
// A main window on a fixed work area, with scripted processor figures, memory figures of the
// test's choosing and a data folder of its own.

#include <gtest/gtest.h>

#include <QMessageBox>
#include <fstream>
#include <memory>
#include <vector>

#include "QtTestApp.h"
#include "app/ErrorReport.h"
#include "app/Unit1.h"
#include "app/qt/QtForm1.h"
#include "app/qt/QtMessageBoxes.h"
#include "app/qt/QtTypes.h"
#include "logic/FakeDesktop.h"
#include "logic/FixedWorkArea.h"
#include "logic/ScriptedReadings.h"
#include "settings/TempFolder.h"

namespace zelvo::test {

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
    std::vector<TRect> more;
    for (const QRect& r : moreScreens) more.push_back(ToRect(r));
    form = std::make_unique<TQtForm1>(readings, Make<IWorkArea, TFixedWorkArea>(ToRect(workArea), std::move(more)));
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

#pragma once
// Both windows on Qt, built as the program builds them: their parts, then the logic on them, with
// scripted processor figures, memory figures of the test's choosing, a fixed work area and a data
// folder of its own.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "QtTestApp.h"
#include "app/Unit1.h"
#include "app/qt/QtMainWindow.h"
#include "app/qt/QtMessageBoxes.h"
#include "app/qt/QtSettingsDialog.h"
#include "logic/FakeDesktop.h"
#include "logic/FixedWorkArea.h"
#include "logic/ScriptedReadings.h"
#include "settings/TempFolder.h"

namespace zelvo::test {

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

inline QString ErrorBoxText() {
  QMessageBox* box = OpenErrorBox();
  return box ? box->text() : QString();
}

class QtWindowsFixture : public ::testing::Test {
 protected:
  // 1024 x 768 with a 30-pixel panel at the bottom.
  static constexpr TRect kBottomPanelArea{0, 0, 1024, 738};

  QtWindowsFixture() {
    desktop.SetMemory(2097152, 1048576);
    form1 = std::make_unique<TForm1>(mainWindow, dialog, readings, Make<IWorkArea, TFixedWorkArea>(kBottomPanelArea));
    form1->DataDirectory = data.Path();
  }

  ~QtWindowsFixture() override {
    if (QMessageBox* box = OpenErrorBox()) box->close();
    Flush();
    form1.reset();
    Flush();
  }

  // A widget of either window by its object name; a name neither has fails the test.
  template <class W>
  W* Main(const char* name) {
    return Find<W>(mainWindow.Frame(), name);
  }
  template <class W>
  W* Dialog(const char* name) {
    return Find<W>(dialog.Frame(), name);
  }

  // Qt's activation of the main window.
  void Activate() {
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&mainWindow.Frame(), &activate);
  }

  std::string DataFile(const std::string& name) const { return data.File(name); }

  FakeDesktop desktop;
  zelvo::testing::TempFolder data;
  Ref<TScriptedReadings> readings{new TScriptedReadings};
  TQtMainWindow mainWindow;
  TQtSettingsDialog dialog;
  TQtMainFrame* form = &mainWindow.Frame();
  TQtDialogFrame* form2 = &dialog.Frame();
  // Last: built on the parts and gone before them.
  std::unique_ptr<TForm1> form1;

 private:
  template <class W>
  static W* Find(QWidget& window, const char* name) {
    W* w = window.findChild<W*>(QString::fromLatin1(name));
    if (w == nullptr) throw std::runtime_error(std::string("no widget named ") + name + " of the expected type");
    return w;
  }
};

}  // namespace zelvo::test

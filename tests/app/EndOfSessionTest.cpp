// SIGTERM ends the program whatever is open: an error box no one answers, a modal dialog in its
// own event loop, or a leaving step that fails and would open a box of its own.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <csignal>
#include <functional>
#include <string>

#include "QtTestApp.h"
#include "app/ErrorReport.h"
#include "app/qt/EndOfSession.h"
#include "app/qt/ModalDialogs.h"
#include "app/qt/QtMessageBoxes.h"

namespace zelvo {
namespace {

bool AnyDialogShown() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (qobject_cast<QDialog*>(window) && window->isVisible()) return true;
  return false;
}

TEST(EndOfSession, SigtermClosesEveryBoxAndEndsTheProgram) {
  const struct {
    const char* what;
    std::function<void()> whileRunning;  // what is open when the signal comes
    bool leavingFails;                   // the leaving step reports an error, as an unwritable file does
  } cases[] = {
      {"an error box is open", [] { ReportError("File access denied: cannot write 'position.ini'"); }, false},
      {"a modal dialog runs its own loop", [] { ShowInformation(nullptr, QStringLiteral("Settings saved!")); }, false},
      {"leaving fails with a box of its own", [] {}, true},
      {"an error box is open and leaving fails", [] { ReportError("Disk full"); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QWidget owner;
    TQtMessageBoxes boxes(&owner);
    SetErrorReportBoxes(&boxes);
    int left = 0;
    TEndOfSession endOfSession([&] {
      ++left;
      if (c.leavingFails) ReportError("File access denied: cannot write 'position.ini'");
    });
    bool modalReturned = false;
    QTimer::singleShot(0, [&] {
      c.whileRunning();
      modalReturned = true;
    });
    QTimer::singleShot(50, [] { std::raise(SIGTERM); });
    // Only fires when the signal did not end the loop: the case fails rather than hangs.
    QTimer safety;
    safety.setSingleShot(true);
    QObject::connect(&safety, &QTimer::timeout, [] { QCoreApplication::exit(2); });
    safety.start(20000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
    test::Flush();
    EXPECT_EQ(left, 1);
    EXPECT_TRUE(modalReturned);
    EXPECT_FALSE(AnyDialogShown());
    EXPECT_EQ(OpenErrorBox(), nullptr);
    EXPECT_EQ(ErrorReportBoxes(), nullptr);  // what failed while leaving went to standard error
  }
}

}  // namespace
}  // namespace zelvo

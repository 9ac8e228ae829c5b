/*
 * Tests the error report's message box: how a huge text is shortened and wrapped, and that reports
 * arriving while a box is open reuse it. The fixture installs a parentless TQtMessageBoxes for
 * each test and removes it afterwards.
 */
#include <gtest/gtest.h>

#include <QMessageBox>
#include <stdexcept>

#include "QtTestApp.h"
#include "app/ErrorReport.h"
#include "app/qt/QtMessageBoxes.h"

namespace zelvo {
namespace {

// The report's boxes, owned by no window, for the length of a test.
class ErrorReportBoxes : public ::testing::Test {
 protected:
  void SetUp() override { SetErrorReportBoxes(&boxes_); }
  // Cleared so that later tests, and the boxes_ member about to be destroyed, are no longer
  // reachable from the report.
  void TearDown() override { SetErrorReportBoxes(nullptr); }

 private:
  TQtMessageBoxes boxes_{nullptr};
};

TEST_F(ErrorReportBoxes, CutsAHugeTextInTheMiddleAndWrapsItsBox) {
  // Ten million characters, far past what the box may show.
  const std::string line(10'000'000, '1');
  const QString shown = QString::fromStdString(ErrorReportText("'" + line + "' is not a valid integer value"));
  // Cut down to 1002 characters, the full stop included, with an ellipsis where the middle was
  // taken out.
  EXPECT_EQ(shown.size(), 1002);
  EXPECT_TRUE(shown.startsWith(QStringLiteral("'111")));
  EXPECT_TRUE(shown.contains(QChar(0x2026)));
  EXPECT_TRUE(shown.endsWith(QStringLiteral("111' is not a valid integer value.")));

  ReportError("'" + line + "'");
  QMessageBox* box = OpenErrorBox();
  ASSERT_NE(box, nullptr);
  // Wrapped so that no line of the shown text passes 60 characters.
  for (const QString& l : box->text().split(QLatin1Char('\n'))) EXPECT_LE(l.size(), 60);
  EXPECT_TRUE(box->text().endsWith(QStringLiteral("111'")));  // a quote sorts before the full stop
  box->close();
  // Lets the closed box's deferred deletion run, so the next test starts with no box.
  test::Flush();
}

// Counts visible message boxes among the top-level windows.
int OpenBoxes() {
  int n = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<QMessageBox*>(w) && w->isVisible()) ++n;
  return n;
}

TEST_F(ErrorReportBoxes, ShowsOneBoxAtATime) {
  // A throwing body makes RunGuarded return false and report the exception.
  EXPECT_FALSE(RunGuarded([] { throw std::runtime_error("Disk full"); }));
  QMessageBox* box = OpenErrorBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->windowTitle(), QStringLiteral("Zelvo"));
  EXPECT_EQ(box->icon(), QMessageBox::Critical);
  EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
  EXPECT_EQ(box->text(), QStringLiteral("Disk full."));

  ReportError("Disk full");
  ReportError("Something else");
  // Reports arriving while the box is open neither open a second box nor change the shown one.
  EXPECT_EQ(OpenBoxes(), 1);
  EXPECT_EQ(OpenErrorBox(), box);

  box->close();
  test::Flush();
  EXPECT_EQ(OpenErrorBox(), nullptr);
  // A body that does not throw returns true and opens no box.
  EXPECT_TRUE(RunGuarded([] {}));
  EXPECT_EQ(OpenErrorBox(), nullptr);
  ReportError("Again");
  ASSERT_NE(OpenErrorBox(), nullptr);
  EXPECT_EQ(OpenErrorBox()->text(), QStringLiteral("Again."));
  OpenErrorBox()->close();
  test::Flush();
}

}  // namespace
}  // namespace zelvo

/*
 * Tests TSpinEdit, whose range the expected values show to be 100–9999. The tests cover how text
 * turns into a value, clamping of the text on focus loss, stepping within the range, and which
 * characters the validator lets through.
 */
#include <gtest/gtest.h>

#include <QFocusEvent>

#include "QtTestApp.h"
#include "app/qt/widgets/SpinEdit.h"

namespace zelvo {
namespace {

// Anything that is not a whole number in optional sign-plus-digits form reads as the minimum.
// Numbers outside the range go to the nearest limit, even beyond the 64-bit range, as with
// "99999999999999999999" giving 9999. Leading zeros and a leading plus are accepted.
TEST(SpinEdit, TextReadsAsANumberInRangeOrAsTheMinimum) {
  const struct {
    const char* text;
    int value;
  } cases[] = {
      {"500", 500},
      {"100", 100},
      {"9999", 9999},
      {"50", 100},
      {"12000", 9999},
      {"99999999999999999999", 9999},
      {"-99999999999999", 100},
      {"-5", 100},
      {"+200", 200},
      {"0009999", 9999},
      {"0", 100},
      {"", 100},
      {"abc", 100},
      {"1.5", 100},
      {"+", 100},
      {"-", 100},
      {"5-5", 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TSpinEdit::ValueOfText(QString::fromLatin1(c.text)), c.value);
  }
}

TEST(SpinEdit, ClampsWhenLosingTheFocus) {
  const struct {
    const char* typed;
    const char* after;
    int value;
  } cases[] = {{"50", "100", 100}, {"12000", "9999", 9999}, {"777", "777", 777}, {"x", "100", 100}, {"", "100", 100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    TSpinEdit s;
    s.SetText(QString::fromLatin1(c.typed));
    EXPECT_EQ(s.Text(), QString::fromLatin1(c.typed));  // typing alone does not clamp
    EXPECT_EQ(s.Value(), c.value);                      // but the value reads clamped at once
    // A focus-out event sent straight to the widget is enough to rewrite the text to the clamped
    // value.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&s, &out);
    EXPECT_EQ(s.Text(), QString::fromLatin1(c.after));
  }
}

TEST(SpinEdit, StepsByOneWithinTheRange) {
  const struct {
    int start;
    int steps;
    int value;
  } cases[] = {{500, 1, 501}, {500, -1, 499}, {9999, 1, 9999}, {100, -1, 100}, {9998, 5, 9999}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.start);
    TSpinEdit s;
    s.SetValue(c.start);
    s.stepBy(c.steps);
    EXPECT_EQ(s.Value(), c.value);
  }
  TSpinEdit s;
  s.SetValue(12000);
  EXPECT_EQ(s.Text(), QStringLiteral("9999"));
}

TEST(SpinEdit, TypingAcceptsDigitsSignsAndTheDecimalSeparatorOnly) {
  TSpinEdit s;
  // The C locale fixes the decimal separator as '.', so the cases do not depend on the test
  // machine.
  s.setLocale(QLocale::c());
  const struct {
    const char* text;
    QValidator::State state;
  } cases[] = {{"123", QValidator::Acceptable}, {"-1+2.3", QValidator::Acceptable}, {"", QValidator::Acceptable},
               {"12a", QValidator::Invalid},    {"1 2", QValidator::Invalid},       {"$1F4", QValidator::Invalid}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    QString text = QString::fromLatin1(c.text);
    int pos = 0;
    EXPECT_EQ(s.validate(text, pos), c.state);
  }
}

}  // namespace
}  // namespace zelvo

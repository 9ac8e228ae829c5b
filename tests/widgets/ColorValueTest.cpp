/*
 * Tests conversion between TColor integers and QColor. Plain values store red in the low byte and
 * blue in the third, and the negative values shown are read as system colours from a palette. The
 * widget helpers return the TColor they were given, even when it is a system colour, while the
 * widget's palette holds the resolved colour.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include "QtTestApp.h"
#include "app/qt/widgets/ColorValue.h"
#include "app/qt/widgets/WidgetColors.h"

namespace zelvo {
namespace {

struct RgbCase {
  TColor value;
  QColor expected;
};

// Each case is checked both ways. For example, 0x123456 must become red 0x56, green 0x34, blue
// 0x12, and that QColor must convert back to 0x123456.
TEST(ColorValue, RgbValuesAreLaidOutBlueGreenRed) {
  const RgbCase cases[] = {
      {0, QColor(0, 0, 0)},          {16777215, QColor(255, 255, 255)}, {0x0000FF, QColor(255, 0, 0)},
      {0x00FF00, QColor(0, 255, 0)}, {0xFF0000, QColor(0, 0, 255)},     {0x123456, QColor(0x56, 0x34, 0x12)},
  };
  for (const RgbCase& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(ColorFromValue(c.value, QPalette()), c.expected);
    EXPECT_EQ(ValueFromColor(c.expected), c.value);
  }
}

TEST(ColorValue, SystemColoursComeFromThePalette) {
  QPalette palette;
  palette.setColor(QPalette::Active, QPalette::WindowText, QColor(1, 2, 3));
  palette.setColor(QPalette::Active, QPalette::Button, QColor(4, 5, 6));
  palette.setColor(QPalette::Active, QPalette::Highlight, QColor(7, 8, 9));
  struct Case {
    TColor value;
    QColor expected;
  } const cases[] = {
      {-2147483640, QColor(1, 2, 3)},       // window text, as the settings file stores it
      {-2147483633, QColor(4, 5, 6)},       // button face
      {SystemColor(13), QColor(7, 8, 9)},   // highlight
      {SystemColor(200), QColor(0, 0, 0)},  // no such system colour
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(ColorFromValue(c.value, palette), c.expected);
  }
  EXPECT_EQ(clWindowText, -2147483640);
  EXPECT_EQ(clBtnFace, -2147483633);
}

TEST(WidgetColors, ReadBackAsGivenEvenForSystemColours) {
  QLabel label;
  // ColorOf and FontColorOf return the stored TColor, clWindowText itself rather than its RGB,
  // while the palette entries compare equal to ColorFromValue's resolved colour.
  for (TColor c : {clWindowText, clBtnFace, clWhite, TColor{0x336699}}) {
    SetColor(label, c);
    SetFontColor(label, c);
    EXPECT_EQ(ColorOf(label), c);
    EXPECT_EQ(FontColorOf(label), c);
    EXPECT_EQ(label.palette().color(QPalette::Window), ColorFromValue(c));
    EXPECT_EQ(label.palette().color(QPalette::WindowText), ColorFromValue(c));
  }
}

}  // namespace
}  // namespace zelvo

/*
 * Tests for the settings window that each main window owns as Form2: where its parts sit, their
 * captions and parents, its window flags, the starting values of its controls and the keyboard
 * order. Each test builds its own TQtForm1 without a fixture and works on that window's Form2.
 */
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "QtTestApp.h"
#include "app/Unit1.h"
#include "app/Unit2.h"
#include "app/qt/QtForm1.h"
#include "app/qt/QtForm2.h"
#include "app/qt/QtMessageBoxes.h"
#include "app/qt/widgets/SpinEdit.h"
#include "app/qt/widgets/TaskbarButton.h"

namespace zelvo::test {
namespace {

// An empty size skips the size check, and an empty parent means a direct child of Form2.
TEST(Form2, PartsSitWhereTheyBelongWithTheirCaptions) {
  TQtForm1 form1;
  TQtForm2& form2 = *form1.Form2;
  const struct {
    const char* name;
    QPoint at;
    QSize size;  // empty: the part's own size
    const char* caption;
    const char* parent;
  } cases[] = {
      {"Panel1", {0, 0}, {225, 433}, "", ""},
      {"SpinEdit1", {80, 8}, {73, 22}, "", "Panel1"},
      {"Label1", {8, 12}, {}, "Refresh every ", "Panel1"},
      {"Label2", {160, 12}, {}, "miliseconds", "Panel1"},
      {"Button1", {8, 116}, {209, 25}, "Text color - Main window", "Panel1"},
      {"Button2", {8, 148}, {209, 25}, "Background color - Main window", "Panel1"},
      {"Button3", {8, 180}, {209, 25}, "Text color - Labers", "Panel1"},
      {"Button5", {8, 212}, {209, 25}, "Background color - Gauges", "Panel1"},
      {"Button6", {8, 244}, {209, 25}, "Progress color - Gauges", "Panel1"},
      {"CheckBox2", {8, 40}, {}, "Show bevels", "Panel1"},
      {"CheckBox3", {8, 64}, {}, "Show gauge borders", "Panel1"},
      {"RadioButton1", {8, 318}, {}, "On icon click - Show balloon hint", "Panel1"},
      {"RadioButton2", {8, 336}, {}, "On icon click - Show/Hide window", "Panel1"},
      {"Button7", {32, 440}, {75, 25}, "Save", ""},
      {"Button4", {112, 440}, {75, 25}, "Abort", ""},
      {"Button8", {8, 278}, {209, 25}, "Text color - System tray Icon", "Panel1"},
      {"Panel2", {7, 366}, {209, 57}, "", "Panel1"},
      {"Label3",
       {8, 8},
       {193, 41},
       "Hint: Click the outer border of the window and drag it into your favorite position!",
       "Panel2"},
      {"CheckBox1", {8, 88}, {}, "Stay on top", "Panel1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget* w = form2.findChild<QWidget*>(QString::fromLatin1(c.name));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->pos(), c.at);
    if (!c.size.isEmpty()) {
      EXPECT_EQ(w->size(), c.size);
    }
    const QString parent = QString::fromLatin1(c.parent);
    // Parents are compared by object name, with an empty string standing for Form2 itself.
    EXPECT_EQ(w->parentWidget() == &form2 ? QString() : w->parentWidget()->objectName(), parent);
    QString caption;
    if (auto* b = qobject_cast<QAbstractButton*>(w)) caption = b->text();
    if (auto* l = qobject_cast<QLabel*>(w)) caption = l->text();
    EXPECT_EQ(caption, QString::fromLatin1(c.caption));
    // Every part shows its caption whole.
    if (!caption.isEmpty() && !qobject_cast<QLabel*>(w)) {
      EXPECT_LT(w->fontMetrics().horizontalAdvance(caption), w->width());
    }
  }
  // Save and Abort at y 440 with a height of 25 end at 465, inside the height of 469.
  EXPECT_EQ(form2.size(), QSize(225, 469));
  EXPECT_EQ(form2.windowTitle(), QStringLiteral("Zelvo - Settings"));
  // Without the system menu, close, minimize or maximize hints, the window offers no title-bar
  // controls. It is hidden until it is shown.
  EXPECT_FALSE(form2.windowFlags().testFlag(Qt::WindowSystemMenuHint));
  EXPECT_FALSE(form2.windowFlags().testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(form2.isVisible());
  EXPECT_FALSE(form2.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(form2.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(KeptOffTaskbar(form2));
}

TEST(Form2, ControlsStartWithTheirDesignValues) {
  TQtForm1 form1;
  TQtForm2& form2 = *form1.Form2;
  EXPECT_EQ(form2.SpinEdit1->Value(), 100);
  EXPECT_TRUE(form2.CheckBox2->isChecked());
  EXPECT_TRUE(form2.CheckBox3->isChecked());
  EXPECT_FALSE(form2.CheckBox1->isChecked());
  EXPECT_TRUE(form2.RadioButton1->isChecked());
  EXPECT_FALSE(form2.RadioButton2->isChecked());
  // The two radio buttons share a parent and exclude each other.
  form2.RadioButton2->setChecked(true);
  EXPECT_FALSE(form2.RadioButton1->isChecked());
  for (QPushButton* b : {form2.Button7, form2.Button4}) {
    // Neither Save nor Abort is a default or auto-default button.
    EXPECT_FALSE(b->isDefault());
    EXPECT_FALSE(b->autoDefault());
  }
  EXPECT_TRUE(form2.Label3->wordWrap());

  // Keyboard order within the panel, then Save and Abort.
  const QList<QWidget*> order = {form2.SpinEdit1,    form2.Button1,      form2.Button2,   form2.Button3,
                                 form2.Button5,      form2.Button6,      form2.CheckBox2, form2.CheckBox3,
                                 form2.RadioButton1, form2.RadioButton2, form2.Button8,   form2.CheckBox1,
                                 form2.Button7,      form2.Button4};
  // Each step walks the focus chain from the previous listed widget. It skips widgets with NoFocus
  // and widgets not in the list, and expects the next listed one. The chain runs in the order
  // shown, not the on-screen order: Button8 and CheckBox1 come after the radio buttons.
  for (qsizetype i = 1; i < order.size(); ++i) {
    SCOPED_TRACE(order[i]->objectName().toStdString());
    QWidget* next = order[i - 1]->nextInFocusChain();
    while (next->focusPolicy() == Qt::NoFocus || !order.contains(next)) next = next->nextInFocusChain();
    EXPECT_EQ(next, order[i]);
  }
}

}  // namespace
}  // namespace zelvo::test

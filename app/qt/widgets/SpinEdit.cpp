/*
 * A spin box whose only state is its line edit's text. Value parses that text again on each call,
 * and SetValue clamps into MinValue..MaxValue and writes the result back. Stepping and focus loss
 * both go through that pair.
 */
#include "app/qt/widgets/SpinEdit.h"

#include <QLineEdit>
#include <QLocale>
#include <algorithm>

namespace zelvo {

TSpinEdit::TSpinEdit(QWidget* parent) : QAbstractSpinBox(parent) {
  setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
  SetValue(MinValue);
}

int TSpinEdit::ValueOfText(const QString& text) { return SpinEditValueOfText(text.toStdString(), MinValue, MaxValue); }

int TSpinEdit::Value() const { return ValueOfText(Text()); }

void TSpinEdit::SetValue(int value) { lineEdit()->setText(QString::number(std::clamp(value, MinValue, MaxValue))); }

QString TSpinEdit::Text() const { return lineEdit()->text(); }

void TSpinEdit::SetText(const QString& text) { lineEdit()->setText(text); }

QValidator::State TSpinEdit::validate(QString& input, int&) const {
  const QString separator = locale().decimalPoint();
  for (QChar c : input) {
    // Only single characters are checked, never their order, so the field can hold text that is no
    // number until Value reads it.
    const bool allowed = (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || separator.contains(c);
    if (!allowed) return QValidator::Invalid;
  }
  return QValidator::Acceptable;
}

void TSpinEdit::stepBy(int steps) {
  // Example: at 9999, stepping up gives 10000, which SetValue clamps back to 9999.
  SetValue(Value() + steps);
  lineEdit()->selectAll();
}

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const {
  const int v = Value();
  StepEnabled e = StepNone;
  if (v < MaxValue) e |= StepUpEnabled;
  if (v > MinValue) e |= StepDownEnabled;
  return e;
}

void TSpinEdit::focusOutEvent(QFocusEvent* event) {
  SetValue(Value());
  QAbstractSpinBox::focusOutEvent(event);
}

}  // namespace zelvo

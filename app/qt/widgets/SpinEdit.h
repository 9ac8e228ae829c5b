#pragma once
// A numeric field with up and down buttons. Typing is free (digits, signs, decimal separator); the
// value is brought into range when the field loses the focus, and text that is no number reads as
// the minimum.

#include <QAbstractSpinBox>

#include "app/toolkit/ISpinEdit.h"

namespace zelvo {

class TSpinEdit : public QAbstractSpinBox, public ISpinEdit {
  Q_OBJECT

 public:
  static constexpr int MinValue = 100;
  static constexpr int MaxValue = 9999;

  explicit TSpinEdit(QWidget* parent = nullptr);

  // The field's number, in range.
  int Value() const override;
  // Clamps into range and shows the result.
  void SetValue(int value) override;

  QString Text() const;
  // Puts text in the field as typing would, without clamping.
  void SetText(const QString& text);

  // What a text reads as: a whole number clamped into range, MinValue for anything else.
  static int ValueOfText(const QString& text);

  QValidator::State validate(QString& input, int& pos) const override;
  void stepBy(int steps) override;

 protected:
  StepEnabled stepEnabled() const override;
  void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace zelvo

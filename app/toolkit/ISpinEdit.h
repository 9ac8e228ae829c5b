#pragma once
// A numeric field with up and down buttons, kept within its range.

namespace zelvo {

class ISpinEdit {
 public:
  virtual ~ISpinEdit() = default;
  // The field's number, clamped into range; text that is no number reads as the minimum.
  virtual int Value() const = 0;
  // Clamps into range and shows the result.
  virtual void SetValue(int value) = 0;
};

}  // namespace zelvo

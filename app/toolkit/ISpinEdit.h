#pragma once
// A numeric field with up and down buttons, kept within its range.

#include <algorithm>
#include <string_view>

namespace zelvo {

class ISpinEdit {
 public:
  virtual ~ISpinEdit() = default;
  // The field's number, clamped into range; text that is no number reads as the minimum.
  virtual int Value() const = 0;
  // Clamps into range and shows the result.
  virtual void SetValue(int value) = 0;
};

// What a field's text reads as, for every toolkit alike: a whole number with an optional sign,
// clamped into min..max; anything else (empty, a decimal separator, letters) reads as min.
constexpr int SpinEditValueOfText(std::string_view text, int min, int max) {
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return min;
  while (!text.empty() && text.front() == '0') text.remove_prefix(1);
  // A number too long for any integer type is still far out of range on its side.
  if (text.size() > 9) return negative ? min : max;
  long long magnitude = 0;
  for (const char c : text) magnitude = magnitude * 10 + (c - '0');
  return static_cast<int>(std::clamp<long long>(negative ? -magnitude : magnitude, min, max));
}

}  // namespace zelvo

#include "app/ErrorReport.h"

#include <cstdio>
#include <vector>

#include "app/toolkit/IMessageBoxes.h"

namespace zelvo {
namespace {

IMessageBoxes*& Boxes() {
  static IMessageBoxes* boxes = nullptr;
  return boxes;
}

bool StartsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

}  // namespace

std::string ErrorReportText(std::string_view message) {
  // A settings line has no length limit, and a box holding megabytes of it would hang the
  // desktop; the start of the text shows the input, its end says what is wrong with it.
  // Counted in characters, never cutting one apart.
  constexpr std::size_t kShownHead = 600;
  constexpr std::size_t kShownTail = 400;
  std::vector<std::size_t> starts;  // byte offsets of the first kShownHead + kShownTail + 1 characters
  std::size_t characters = 0;
  for (std::size_t i = 0; i < message.size(); ++i)
    if (StartsCharacter(message[i])) {
      if (starts.size() <= kShownHead + kShownTail) starts.push_back(i);
      ++characters;
    }
  std::string shown;
  if (characters > kShownHead + kShownTail) {
    std::size_t tail = message.size();
    for (std::size_t kept = 0; kept < kShownTail; ++kept) {
      do --tail;
      while (!StartsCharacter(message[tail]));
    }
    shown.append(message.substr(0, starts[kShownHead])).append("\u2026").append(message.substr(tail));
  } else {
    shown.assign(message);
  }
  if (!shown.empty() && static_cast<unsigned char>(shown.back()) <= '.') return shown;
  return shown + '.';
}

bool ReportError(const std::string& message) {
  IMessageBoxes* boxes = Boxes();
  if (!boxes) {
    std::fprintf(stderr, "Zelvo: %s\n", ErrorReportText(message).c_str());
    return true;
  }
  return boxes->ShowError(ErrorReportText(message));
}

void SetErrorReportBoxes(IMessageBoxes* boxes) { Boxes() = boxes; }

IMessageBoxes* ErrorReportBoxes() { return Boxes(); }

}  // namespace zelvo

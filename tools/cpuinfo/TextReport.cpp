/*
 * Collects headings and label/value rows in order and lays them out only in Render, once every
 * label is known. All value columns line up on the longest label.
 */
#include "TextReport.h"

#include <algorithm>

namespace cpuinfo {

void TextReport::Heading(const std::string& title) { rows_.push_back({true, title, ""}); }
void TextReport::Line(const std::string& label, const std::string& value) { rows_.push_back({false, label, value}); }
void TextReport::Block(const std::string& label, const std::vector<std::string>& lines) {
  // Later lines get an empty label, which Render pads without a colon, so they sit under the first
  // value.
  for (size_t i = 0; i < lines.size(); ++i) Line(i == 0 ? label : "", lines[i]);
  // An empty list still yields one row with the label and an empty value.
  if (lines.empty()) Line(label, "");
}

std::string TextReport::Render() const {
  // Headings are excluded, so a long heading never widens the label column.
  size_t width = 0;
  for (const Row& r : rows_)
    if (!r.heading) width = std::max(width, r.label.size());
  std::string out;
  for (const Row& r : rows_) {
    if (r.heading) {
      // A blank line separates each heading from what came before, but not at the very top.
      if (!out.empty()) out += '\n';
      out += r.label + '\n';
      continue;
    }
    std::string label = r.label.empty() ? "" : r.label + ":";
    // Labels "Name" and "Packages" give width 8; "Name:" is padded to 11, so every value starts at
    // column 13.
    label.resize(width + 3, ' ');
    out += "  " + label + r.value + '\n';
  }
  return out;
}

std::string Printable(const std::string& bytes) {
  std::string s = bytes;
  for (char& c : s)
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) == 0x7F) c = '.';
  return s;
}

}  // namespace cpuinfo

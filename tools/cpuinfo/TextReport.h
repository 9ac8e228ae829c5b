#pragma once
// The report as text for people: headings, then label and value lines aligned on the labels.

#include <string>
#include <vector>

namespace cpuinfo {

class TextReport {
 public:
  void Heading(const std::string& title);
  void Line(const std::string& label, const std::string& value);
  // A value of several lines, each printed under the first.
  void Block(const std::string& label, const std::vector<std::string>& lines);
  std::string Render() const;

 private:
  struct Row {
    bool heading;
    std::string label, value;
  };
  std::vector<Row> rows_;
};

// Library text for a terminal: control characters shown as '.'.
std::string Printable(const std::string& bytes);

}  // namespace cpuinfo

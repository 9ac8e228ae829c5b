#pragma once
// The report's sections. Each topic registers one from its own file; the report runs them in
// order, per processor or once for the machine, into the JSON tree and the text for people.

#include <functional>
#include <string>
#include <vector>

#include "Json.h"
#include "cpu/KelCpuBase.h"

namespace cpuinfo {

struct ReportOptions {
  bool json = false;
  bool speed = true;
  bool load = true;
  bool system = false;
  bool replay = false;  // a dump stands in for this machine's processors
};

// Text for people: a heading, then label and value lines aligned on the labels.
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

enum class SectionScope { Machine, Processor };

struct ReportSection {
  // Position among the sections of its scope; machine sections below 0 come before the
  // processors, the others after them.
  int order;
  SectionScope scope;
  std::string key;
  // Whether the section runs with these options.
  std::function<bool(const ReportOptions&)> enabled;
  // Machine sections get processor index 0 and fill the top-level object.
  std::function<Json(kelcpu::ProcessorIndex)> json;
  std::function<void(kelcpu::ProcessorIndex, TextReport&)> text;
};

std::vector<ReportSection>& Sections();

struct RegisterSection {
  explicit RegisterSection(ReportSection s) { Sections().push_back(std::move(s)); }
};

inline bool Always(const ReportOptions&) { return true; }

// Library text for a terminal: control characters shown as '.'.
std::string Printable(const std::string& bytes);

}  // namespace cpuinfo

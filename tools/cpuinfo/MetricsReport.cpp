/*
 * Writes a metrics report in the Prometheus text exposition format: each family has HELP and TYPE
 * gauge lines followed by its samples with quoted labels. MakeMetricsReport goes through kFamilies
 * in order and skips the load families when loads are off or a dump is replayed. Each family's
 * samples are read in full before any of it is written, so an exception turns that family into one
 * comment line and sets sectionFailed while the other families still appear. The two load families
 * share a single sample, taken lazily in Machine.
 */
#include "MetricsReport.h"

#include <algorithm>
#include <array>
#include <exception>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "CacheLevelRows.h"
#include "Utf8.h"
#include "cpu/KelCpu40.h"
#include "cpu/ProcessorLoads.h"

namespace cpuinfo {
namespace {

using Labels = std::vector<std::pair<std::string_view, std::string>>;

// Builds up the report text; each call appends to it and nothing is ever removed.
class Exposition {
 public:
  void Family(std::string_view name, std::string_view help) {
    (((out_ += "# HELP ") += name) += ' ') += help;
    (((out_ += "\n# TYPE ") += name) += " gauge\n");
  }
  // Label values pass through MetricLabelValue, while names are written as given. For example,
  // name x with processor "0" and value 5 gives x{processor="0"} 5.
  void Sample(std::string_view name, const Labels& labels, int64_t value) {
    out_ += name;
    if (!labels.empty()) {
      out_ += '{';
      for (size_t i = 0; i < labels.size(); ++i) {
        if (i) out_ += ',';
        ((((out_ += labels[i].first) += "=\"") += MetricLabelValue(labels[i].second)) += '"');
      }
      out_ += '}';
    }
    ((out_ += ' ') += std::to_string(value)) += '\n';
  }
  void Comment(std::string_view text) { ((out_ += "# ") += text) += '\n'; }
  const std::string& Text() const { return out_; }

 private:
  std::string out_;
};

struct Machine {
  uint32_t processors;  // those shown: processor indexes are 8-bit
  bool load;
  // One load a processor, then the total when there are several: sampled once, for two families.
  const std::vector<int32_t>& Loads() const {
    // The first caller takes the sample and the second reuses it, so both load families report the
    // same measurement; mutable lets this happen through the const Machine each reader gets.
    if (!loads) loads = kelcpu::SampleProcessorLoads();
    return *loads;
  }
  mutable std::optional<std::vector<int32_t>> loads;
};

std::string Index(uint32_t i) { return std::to_string(i); }
// Callers pass only indexes below processors, which MakeMetricsReport caps at 256.
kelcpu::ProcessorIndex At(uint32_t i) { return static_cast<kelcpu::ProcessorIndex>(i); }

// Every sample is read before its family is written, so a failing family writes nothing of itself.
using Samples = std::vector<std::pair<Labels, int64_t>>;

Samples Identity(const Machine& m) {
  Samples s;
  for (uint32_t i = 0; i < m.processors; ++i) {
    auto p = kelcpu::KelCpuInstance().Processor(At(i));
    auto signature = p->Signature();
    // The identity is carried in the labels and the value is fixed at 1.
    s.push_back({{{"processor", Index(i)},
                  {"vendor", p->Vendor()->VendorId()},
                  {"name", p->Name()->AsText()},
                  {"family", std::to_string(signature->Family()->Number()->Value())},
                  {"model", std::to_string(signature->Model()->Number()->Value())},
                  {"stepping", std::to_string(signature->Stepping()->Number()->Value())}},
                 1});
  }
  return s;
}

Samples CacheSizes(const Machine& m) {
  Samples s;
  for (uint32_t i = 0; i < m.processors; ++i) {
    auto cache = kelcpu::KelCpuInstance().Processor(At(i))->Cache();
    for (const LevelRow& row : kLevelRows) {
      auto source = row.get(*cache);
      if (!source->Present()->Value()) continue;
      // One sample for each present cache level, labelled with the level number and type from
      // kLevelRows.
      s.push_back({{{"processor", Index(i)}, {"level", std::to_string(row.level)}, {"type", std::string(row.type)}},
                   int64_t{source->Size()->Value()}});
    }
  }
  return s;
}

Samples Packages(const Machine&) {
  return {{{}, int64_t{kelcpu::KelCpuInstance().ProcessorCount()->Packages()->Value()}}};
}

Samples Cores(const Machine&) {
  auto& library = kelcpu::KelCpuInstance();
  const int64_t packages = library.ProcessorCount()->Packages()->Value();
  // Cores a package are read from processor 0 only and multiplied by the package count; 2 packages
  // of 8 cores give 16.
  return {{{}, packages * library.Processor(0)->Topology()->CoresPerPackage()->Value()}};
}

Samples LogicalProcessors(const Machine&) {
  return {{{}, int64_t{kelcpu::KelCpuInstance().ProcessorCount()->Logical()->Value()}}};
}

Samples Loads(const Machine& m) {
  const std::vector<int32_t>& loads = m.Loads();
  // With several loads the last is the total and is left out here; a single load is that
  // processor's own, so it is kept.
  const size_t each = loads.size() > 1 ? loads.size() - 1 : loads.size();
  Samples s;
  for (size_t i = 0; i < each; ++i) s.push_back({{{"processor", Index(static_cast<uint32_t>(i))}}, loads[i]});
  return s;
}

Samples TotalLoad(const Machine& m) {
  const std::vector<int32_t>& loads = m.Loads();
  if (loads.size() < 2) return {};  // one processor: its load is the total
  return {{{}, loads.back()}};
}

struct FamilyRow {
  std::string_view name;
  std::string_view help;
  bool withLoad;  // measured on this machine: left out with --no-load and for a dump
  Samples (*read)(const Machine&);
};

// The metric families in the order they are written.
constexpr auto kFamilies = std::to_array<FamilyRow>({
    {"zelvo_cpu_info", "The identity of each logical processor; the value is always 1.", false, Identity},
    {"zelvo_cpu_cache_size_bytes", "The size of each cache of each logical processor, in bytes.", false, CacheSizes},
    {"zelvo_cpu_packages", "Physical processor packages.", false, Packages},
    {"zelvo_cpu_cores", "Processor cores: packages times cores a package.", false, Cores},
    {"zelvo_cpu_logical_processors", "Logical processors.", false, LogicalProcessors},
    {"zelvo_cpu_load_percent", "The load of each logical processor over 500 ms, in percent.", true, Loads},
    {"zelvo_cpu_load_average_percent", "The load of all logical processors together over 500 ms, in percent.", true,
     TotalLoad},
});
static_assert(kFamilies.size() == 7, "kFamilies has a row too many or too few");

}  // namespace

std::string MetricLabelValue(const std::string& s) {
  std::string out;
  // ValidUtf8 is applied first, and the escapes are added to its result.
  for (char c : ValidUtf8(s)) {
    if (c == '\\' || c == '"') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      // A newline becomes the two characters backslash and n, so a value never breaks its sample
      // line.
      out += "\\n";
    } else {
      out += c;
    }
  }
  return out;
}

std::string MakeMetricsReport(const ReportOptions& o, bool* sectionFailed) {
  const uint32_t count = kelcpu::KelCpuInstance().ProcessorCount()->Available()->Value();
  // Processors beyond 256 are not shown. Load is off when the caller turns it off or when a dump
  // is replayed, since a load would be measured on this machine.
  const Machine machine{std::min<uint32_t>(count, 256), o.load && !o.replay, std::nullopt};
  Exposition out;
  for (const FamilyRow& family : kFamilies) {
    if (family.withLoad && !machine.load) continue;
    try {
      const Samples samples = family.read(machine);
      // A family with no samples writes not even its HELP and TYPE lines, as happens to TotalLoad
      // on a single processor.
      if (samples.empty()) continue;
      out.Family(family.name, family.help);
      for (const auto& [labels, value] : samples) out.Sample(family.name, labels, value);
    } catch (const std::exception& e) {
      // sectionFailed may be null when the caller does not need the flag.
      if (sectionFailed) *sectionFailed = true;
      // The message is escaped like a label value, so a newline in it cannot start a line of its
      // own.
      out.Comment(std::string(family.name) + " could not be read: " + MetricLabelValue(e.what()));
    }
  }
  return out.Text();
}

}  // namespace cpuinfo

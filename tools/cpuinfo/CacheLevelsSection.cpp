// Every cache level 1 to 4 the processor reports, with how many logical processors share it.
#include <array>
#include <string_view>
#include <vector>

#include "CacheLevelRows.h"
#include "ReportSection.h"
#include "cpu/KelCpu40.h"

namespace cpuinfo {
namespace {

using kelcpu::Ref;

// One level that is present. row points into kLevelRows, which has static storage, so the pointer
// stays valid as long as the Level is kept.
struct Level {
  const LevelRow* row;
  Ref<kelcpu::ICpuNumber> size, lineSize, sharedBy;
  std::string associativity;
};

// The levels present, in the rows' order.
std::vector<Level> Read(kelcpu::ProcessorIndex i) {
  auto cache = kelcpu::KelCpuInstance().Processor(i)->Cache();
  std::vector<Level> out;
  for (const LevelRow& r : kLevelRows) {
    auto source = r.get(*cache);
    // Absent levels are dropped here, so neither writer ever sees one or prints a row for it.
    if (source->Present()->Value())
      out.push_back({&r, source->Size(), source->LineSize(), source->SharedBy(), source->Associativity()->AsText()});
  }
  return out;
}

Json ToJson(const std::vector<Level>& levels) {
  Json j = Json::MakeArray();
  for (const Level& l : levels) {
    Json& c = j.Push(Json::MakeObject());
    c.Add("name", std::string(l.row->key));
    c.Add("level", l.row->level);
    c.Add("type", std::string(l.row->type));
    c.Add("size", l.size->Value());
    c.Add("associativity", l.associativity);
    c.Add("lineSize", l.lineSize->Value());
    c.Add("sharedBy", l.sharedBy->Value());
  }
  return j;
}

void ToText(const std::vector<Level>& levels, TextReport& t) {
  for (const Level& l : levels) {
    std::string value = l.size->AsSize() + ", " + l.associativity + ", " + l.lineSize->AsDecimal() + "-byte lines";
    // A count of 0 leaves the sharing out; 1 gives "shared by 1 thread", 2 gives "shared by 2
    // threads".
    if (const uint32_t shared = l.sharedBy->Value())
      value += ", shared by " + std::to_string(shared) + (shared == 1 ? " thread" : " threads");
    t.Line("Cache " + std::string(l.row->label), value);
  }
}

}  // namespace

extern const SectionCode kCacheLevelsSection = MakeSection<Read, ToJson, ToText>();

}  // namespace cpuinfo

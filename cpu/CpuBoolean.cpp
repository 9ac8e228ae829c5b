#include "cpu/CpuBoolean.h"

#include "cpu/text/StringTable.h"

namespace kelcpu {
namespace {

// Each pair indexed by the truth value: false first.
constexpr StrId kYesNo[2] = {StrId::WordNo, StrId::WordYes};
constexpr StrId kTrueFalse[2] = {StrId::WordFalse, StrId::WordTrue};
constexpr StrId kOnOff[2] = {StrId::WordOff, StrId::WordOn};

}  // namespace

std::string TCpuBoolean::AsYesNo() const { return std::string(LoadStr(kYesNo[value_])); }
std::string TCpuBoolean::AsTrueFalse() const { return std::string(LoadStr(kTrueFalse[value_])); }
std::string TCpuBoolean::AsOnOff() const { return std::string(LoadStr(kOnOff[value_])); }

}  // namespace kelcpu

#include "cpu/CpuBoolean.h"

#include <iterator>

#include "text/StringTable.h"

namespace kelcpu {
namespace {

// Each pair indexed by the truth value: false first.
constexpr StrId kYesNo[] = {StrId::WordNo, StrId::WordYes};
constexpr StrId kTrueFalse[] = {StrId::WordFalse, StrId::WordTrue};
constexpr StrId kOnOff[] = {StrId::WordOff, StrId::WordOn};
static_assert(std::size(kYesNo) == 2 && std::size(kTrueFalse) == 2 && std::size(kOnOff) == 2,
              "each word table has one word for false and one for true");

}  // namespace

Ref<ICpuBoolean> CpuBoolean(bool value) {
  static const Ref<ICpuBoolean> kValues[] = {Make<ICpuBoolean, TCpuBoolean>(false),
                                             Make<ICpuBoolean, TCpuBoolean>(true)};
  return kValues[value ? 1 : 0];
}

std::string TCpuBoolean::AsYesNo() const { return std::string(LoadStr(kYesNo[value_])); }
std::string TCpuBoolean::AsTrueFalse() const { return std::string(LoadStr(kTrueFalse[value_])); }
std::string TCpuBoolean::AsOnOff() const { return std::string(LoadStr(kOnOff[value_])); }

}  // namespace kelcpu

/*
 * Hands out the two shared boolean objects and words a value as yes/no, true/false or on/off,
 * using the value as the index into the string tables.
 */
#include "cpu/CpuBoolean.h"

#include "cpu/tables/ValueTables.h"

namespace kelcpu {

Ref<ICpuBoolean> CpuBoolean(bool value) {
  // Built once on the first call, as a function-local static.
  static const Ref<ICpuBoolean> kValues[] = {Make<ICpuBoolean, TCpuBoolean>(false),
                                             Make<ICpuBoolean, TCpuBoolean>(true)};
  return kValues[value ? 1 : 0];
}

// false reads row 0 and true row 1 of each word table.
std::string TCpuBoolean::AsYesNo() const { return std::string(LoadStr(YesNoWords[value_])); }
std::string TCpuBoolean::AsTrueFalse() const { return std::string(LoadStr(TrueFalseWords[value_])); }
std::string TCpuBoolean::AsOnOff() const { return std::string(LoadStr(OnOffWords[value_])); }

}  // namespace kelcpu

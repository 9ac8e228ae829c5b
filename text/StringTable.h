#pragma once
// Every user-visible text of the library, looked up at use, so that a translation replaces them in
// one place: text/StringRows.h.

#include <cstdint>
#include <string_view>

namespace kelcpu {

enum class StrId : uint16_t {
#define KELCPU_STRING(id, text) id,
#include "text/StringRows.h"
#undef KELCPU_STRING
  Count
};

std::string_view LoadStr(StrId id);

}  // namespace kelcpu

#include "text/StringTable.h"

namespace kelcpu {
namespace {

// By StrId: the rows give the ids and the texts in the same order.
constexpr std::string_view Texts[] = {
#define KELCPU_STRING(id, text) text,
#include "text/StringRows.h"
#undef KELCPU_STRING
};

}  // namespace

std::string_view LoadStr(StrId id) { return Texts[static_cast<size_t>(id)]; }

}  // namespace kelcpu

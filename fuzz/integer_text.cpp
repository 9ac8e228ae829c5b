// Any bytes are either an integer or not; a value read back must be what it was written as.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/settings/IntegerText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  if (std::optional<int32_t> value = zelvo::settings::ParseInteger(text)) {
    if (zelvo::settings::ParseInteger(zelvo::settings::FormatInteger(*value)) != value) std::abort();
  }
  return 0;
}

#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace zelvo::platform {

// No kernel numbers a processor this high; a list that does is not one to believe or allocate for.
constexpr uint32_t kMaxCpuNumber = 65535;

// The number of processors in a kernel CPU list such as "0-3,6,8-9\n"; 0 when it is malformed.
uint32_t CountCpuList(std::string_view list);

// The processor numbers of a kernel CPU list, in the list's order; empty when it is malformed or
// names no processor.
std::optional<std::vector<uint32_t>> ParseCpuList(std::string_view list);

}  // namespace zelvo::platform

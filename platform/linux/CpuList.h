#pragma once
#include <cstdint>
#include <string_view>

namespace zelvo::platform {

// The number of processors in a kernel CPU list such as "0-3,6,8-9\n"; 0 when it is malformed.
uint32_t CountCpuList(std::string_view list);

}  // namespace zelvo::platform

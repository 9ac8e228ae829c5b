#pragma once
// Every property of TSystemInfo by name, in published order, with its value as text: for
// reports that list them all.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sysinfo/SystemInfo.h"

namespace zelvo::sysinfo {

using SystemInfoProperty = std::pair<std::string_view, std::string>;

std::vector<SystemInfoProperty> SystemInfoProperties(const TSystemInfo& info);

}  // namespace zelvo::sysinfo

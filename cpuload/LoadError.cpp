/*
 * Turns a string-table id or a ready text into a thrown std::runtime_error.
 */
#include "cpuload/LoadError.h"

#include <stdexcept>

namespace kelcpu {

void RaiseLoadError(StrId message) { throw std::runtime_error(std::string(LoadStr(message))); }

void RaiseLoadError(std::string message) { throw std::runtime_error(std::move(message)); }

}  // namespace kelcpu

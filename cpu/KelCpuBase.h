#pragma once
// What every part of the library shares: the interface base, references and the type of processor
// indexes.

#include <cstdint>
#include <string>

#include "platform/RefCounted.h"

namespace kelcpu {

using zelvo::Guid;
using zelvo::IInterface;
using zelvo::Make;
using zelvo::Ref;
using zelvo::TInterfacedObject;

// Names one logical processor, 0 for the first; wide enough for every processor a system can have.
using ProcessorIndex = uint32_t;

}  // namespace kelcpu

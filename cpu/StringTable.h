#pragma once
// Every user-visible text of the library, looked up at use, so that a translation replaces them in
// one place.

#include <cstdint>
#include <string_view>

namespace kelcpu {

enum class StrId : uint16_t {
  // Value objects
  FmtBytes,
  FmtKb,
  FmtMb,
  FmtGb,
  FmtHex,
  FmtMhz,
  FmtGhz,
  FmtVersion,
  WordNo,
  WordYes,
  WordFalse,
  WordTrue,
  WordOff,
  WordOn,
  // Affinity entry and its system library
  AffinityLibrary,
  AffinityEntry,
  // Signature and names
  FmtSignature,
  // -- names: add model names here --
  // -- features: add descriptions here --
  // -- caches: add texts here --
  // -- speed: add rating texts here --
  // -- serial number and errata: add texts here --
  // -- usage sampler: add messages here --
  LoadNoVersion,
  LoadNoProcessorObject,
  LoadNoUsageCounter,
  LoadIndexOutOfBounds,
  LoadCannotStartMonitoring,
  LoadCannotReadData,
  LoadQueryFailed,
  LoadDataOutside,
  LoadDataShortLength,
  LoadDataBadTime,
  LoadPartDataBlock,
  LoadPartObject,
  LoadPartCounter,
  LoadPartInstance,
  LoadPartCounterBlock,
  LoadPartCounterValue,
  Count
};

std::string_view LoadStr(StrId id);

}  // namespace kelcpu

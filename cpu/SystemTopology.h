#pragma once
// Every processor's place, read once from the APIC ids of all the processors the system reports:
// the packages, their cores and the cores' threads are counted from those ids, as the kernel does,
// and a cache is shared by the processors whose ids agree above its sharing field's bits. Reading
// every processor costs a pinning each, so it is done once for each loading of the library and
// each query of a processor after that costs no more than its own leaves.

#include <cstdint>
#include <vector>

#include "cpu/KelCpuBase.h"
#include "cpu/ProcessorTopology.h"

namespace kelcpu {

// The counts of one processor's package and core.
struct TPlace {
  uint64_t PackageKey = 0;  // equal for the processors of one package
  uint32_t Logical = 1;     // logical processors of the package
  uint32_t Cores = 1;       // cores of the package
  uint32_t Threads = 1;     // logical processors of this processor's core
  // The package is seen through fewer processors than it has (a dump of one processor): the
  // counts above are the leaves' figures.
  bool Partial = false;
};

class TSystemTopology {
 public:
  // Reads every processor the system reports.
  static TSystemTopology Read();
  // From processors' fields, in processor order (what Read uses; tests build one directly).
  explicit TSystemTopology(std::vector<TTopologyFields> processors);

  uint32_t ProcessorCount() const { return static_cast<uint32_t>(fields_.size()); }
  // The place of a processor; none is known beyond the count, where its own fields stand alone.
  TPlace PlaceOf(ProcessorIndex processor, const TTopologyFields& own) const;
  // How many logical processors share a cache whose leaf allows `maxSharingIds` ids.
  uint32_t SharingCount(ProcessorIndex processor, const TTopologyFields& own, uint32_t maxSharingIds) const;
  uint32_t Packages() const { return packages_; }
  uint32_t Logical() const { return logical_; }

 private:
  std::vector<TTopologyFields> fields_;
  std::vector<TPlace> places_;
  std::vector<uint32_t> sortedIds_;  // the placed processors' APIC ids, ascending
  uint32_t packages_ = 0;
  uint32_t logical_ = 0;
};

// The system's topology as the library read it at loading (read at the first call).
const TSystemTopology& SystemTopology();

}  // namespace kelcpu

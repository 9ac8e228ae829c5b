/*
 * Builds the system-wide topology from every processor's topology fields. Processors are grouped
 * into packages by the APIC id bits above the package shift, and within a package into cores by
 * the bits above the SMT shift, so the counts come from the ids actually seen. A package seen
 * through a single processor that claims more keeps the leaves' figures instead. Places are worked
 * out once in the constructor, after which PlaceOf only looks them up and SharingCount
 * binary-searches the sorted ids.
 */
#include "cpu/SystemTopology.h"

#include <algorithm>
#include <map>
#include <set>

#include "cpu/ProcessorContext.h"
#include "platform/CpuHost.h"

namespace kelcpu {
namespace {

// Keys from 2^32 upward lie above any 32-bit package number, so each such processor is a package
// of its own, e.g. processor 3 gets 2^32 + 3.
constexpr uint64_t kUnplaced = uint64_t{1} << 32;  // keys of processors that are a package alone

// A shift of 32 or more is not defined for a 32-bit value, so it gives 0.
uint32_t Above(uint32_t id, uint32_t shift) { return shift >= 32 ? 0 : id >> shift; }

uint64_t PackageKeyOf(const TTopologyFields& f, ProcessorIndex processor) {
  return f.Placed ? uint64_t{Above(f.ApicId, f.PackageShift)} : kUnplaced + processor;
}

// What the leaves alone say of a package seen through one processor.
TPlace LeafPlace(const TTopologyFields& f, uint64_t key) {
  TPlace place;
  place.PackageKey = key;
  place.Logical = f.LogicalPerPackage;
  place.Threads = std::min(f.ThreadsPerCore, f.LogicalPerPackage);
  // Threads is capped at the logical count and Cores is kept at least 1, e.g. 8 logical at 2
  // threads give 4 cores, while 1 logical at 2 threads gives 1 core of 1 thread.
  place.Cores = std::max<uint32_t>(1, place.Logical / place.Threads);
  place.Partial = f.LogicalPerPackage > 1;
  return place;
}

}  // namespace

// Each processor's fields come from its own context, in index order, so a position in the vector
// is the processor index.
TSystemTopology TSystemTopology::Read() {
  const uint32_t count = zelvo::platform::CpuHost().ProcessorCount();
  std::vector<TTopologyFields> fields;
  fields.reserve(count);
  for (ProcessorIndex i = 0; i < count; ++i) fields.push_back(TopologyFieldsOf(ProcessorContextOf(i)));
  return TSystemTopology(std::move(fields));
}

TSystemTopology::TSystemTopology(std::vector<TTopologyFields> processors) : fields_(std::move(processors)) {
  struct Package {
    uint32_t listed = 0;
    std::map<uint32_t, uint32_t> threadsOfCore;  // by the APIC id above the SMT bits
  };
  std::map<uint64_t, Package> packages;
  for (ProcessorIndex i = 0; i < fields_.size(); ++i) {
    const TTopologyFields& f = fields_[i];
    // The map creates an empty Package the first time a key is seen.
    Package& p = packages[PackageKeyOf(f, i)];
    ++p.listed;
    // Counts the processors of each core; the number of distinct core keys becomes the package's
    // core count.
    ++p.threadsOfCore[Above(f.ApicId, f.SmtShift)];
    if (f.Placed) sortedIds_.push_back(f.ApicId);
  }
  // Sorted so that SharingCount can find a block of ids by binary search.
  std::sort(sortedIds_.begin(), sortedIds_.end());
  places_.reserve(fields_.size());
  for (ProcessorIndex i = 0; i < fields_.size(); ++i) {
    const TTopologyFields& f = fields_[i];
    const uint64_t key = PackageKeyOf(f, i);
    const Package& p = packages.at(key);
    TPlace place;
    // A package listed once that claims more than one logical processor keeps the leaves' counts.
    // Otherwise the listed processors give the counts, e.g. four listed with core keys {0,0,1,1}
    // give 4 logical, 2 cores and 2 threads.
    if (p.listed == 1 && f.LogicalPerPackage > 1) {
      place = LeafPlace(f, key);
    } else {
      place.PackageKey = key;
      place.Logical = p.listed;
      place.Cores = static_cast<uint32_t>(p.threadsOfCore.size());
      place.Threads = p.threadsOfCore.at(Above(f.ApicId, f.SmtShift));
    }
    places_.push_back(place);
  }
  packages_ = static_cast<uint32_t>(packages.size());
  std::set<uint64_t> counted;
  // Adds each package's logical count only once, at the first processor seen of it.
  for (const TPlace& place : places_)
    if (counted.insert(place.PackageKey).second) logical_ += place.Logical;
}

TPlace TSystemTopology::PlaceOf(ProcessorIndex processor, const TTopologyFields& own) const {
  // A processor beyond those read is answered from its own fields alone.
  if (processor >= places_.size()) return LeafPlace(own, PackageKeyOf(own, processor));
  return places_[processor];
}

uint32_t TSystemTopology::SharingCount(ProcessorIndex processor, const TTopologyFields& own,
                                       uint32_t maxSharingIds) const {
  const TPlace place = PlaceOf(processor, own);
  // When the ids can't be counted, the leaf's limit is capped at the package's logical count.
  if (place.Partial || !own.Placed) return std::min(maxSharingIds, place.Logical);
  const uint32_t bits = BitsFor(maxSharingIds);
  // Bits of 32 or more cover every id, so every placed processor shares the cache.
  if (bits >= 32) return static_cast<uint32_t>(sortedIds_.size());
  // The sharing group is the aligned block of ids that agree above bits, e.g. maxSharingIds 4
  // gives 2 bits, and id 0x0D gives the block from 0x0C up to 0x0F.
  const uint64_t first = uint64_t{Above(own.ApicId, bits)} << bits;
  const uint64_t end = first + (uint64_t{1} << bits);
  const auto lo = std::lower_bound(sortedIds_.begin(), sortedIds_.end(), first);
  // Compares the 32-bit ids with a 64-bit end, which reaches 2^32 for the topmost block; the
  // result counts at least the processor itself.
  const auto hi = std::lower_bound(lo, sortedIds_.end(), end, [](uint32_t id, uint64_t e) { return id < e; });
  return std::max<uint32_t>(1, static_cast<uint32_t>(hi - lo));
}

}  // namespace kelcpu

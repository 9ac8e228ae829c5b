#pragma once
// A machine of N processors, each answering CPUID from its own table. CPUID answers for the
// processor the calling thread is pinned to (the lowest online one in its set); the affinity calls
// and yields are counted so that callers can be checked against what they should cost. That
// processor is found when the set changes, not at each CPUID: a report of a thousand processors
// executes hundreds of thousands of them.

#include <compare>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "platform/CpuHost.h"

namespace zelvo::platform {

// A leaf and its subleaf; a plain leaf number stands for subleaf 0.
struct CpuidLeaf {
  uint32_t Leaf = 0;
  uint32_t Subleaf = 0;
  CpuidLeaf(uint32_t leaf, uint32_t subleaf = 0) : Leaf(leaf), Subleaf(subleaf) {}  // NOLINT: implicit by design
  friend auto operator<=>(const CpuidLeaf&, const CpuidLeaf&) = default;
};

// One processor's CPUID answers by leaf and subleaf; what is not listed reads as four zeros.
using CpuidTable = std::map<CpuidLeaf, CpuidRegisters>;

// Where the processors sit: their numbers (the i-th table is processor Online[i]; empty: 0..N-1)
// and the thread's affinity at the start (empty: every online processor).
struct CpuLayout {
  std::vector<uint32_t> Online;
  CpuSet StartAffinity;
};

class TSimulatedCpus final : public TInterfacedObject<ICpuHost> {
 public:
  explicit TSimulatedCpus(std::vector<CpuidTable> processors, bool hasAffinitySetter = true, CpuLayout layout = {});

  CpuidRegisters Cpuid(uint32_t leaf, uint32_t subleaf) override;
  uint32_t ProcessorCount() override;
  uint32_t ProcessorNumber(uint32_t index) override;
  CpuSet Affinity() override { return affinity_; }
  AffinitySetter LookupAffinitySetter(std::string_view library, std::string_view entry) override;
  void YieldTimeSlice() override { ++yields_; }

  // The table index of the processor that CPUID answers for now: the lowest online one in the set.
  uint32_t CurrentProcessor() const override { return current_; }
  const std::vector<CpuidTable>& Processors() const { return processors_; }

  uint32_t SetterCalls() const { return setterCalls_; }
  uint32_t Yields() const { return yields_; }
  uint32_t CpuidCalls() const { return cpuidCalls_; }
  // From now on keeps every set the setter is given, in order, refused ones included. Off by
  // default: the report tool replays through thousands of pinnings and needs none of it.
  void RecordAffinityHistory() { recordHistory_ = true; }
  const std::vector<CpuSet>& AffinityHistory() const { return affinityHistory_; }

 private:
  std::vector<CpuidTable> processors_;
  bool hasSetter_;
  // The table index of the lowest online processor in `set`; none when the set has no online one.
  std::optional<uint32_t> LowestOnline(const CpuSet& set) const;

  std::vector<uint32_t> online_;
  std::vector<uint32_t> indexOf_;  // by processor number: its table index, or kOffline
  CpuSet affinity_;
  uint32_t current_ = 0;
  uint32_t setterCalls_ = 0;
  uint32_t yields_ = 0;
  uint32_t cpuidCalls_ = 0;
  bool recordHistory_ = false;
  std::vector<CpuSet> affinityHistory_;
};

}  // namespace zelvo::platform

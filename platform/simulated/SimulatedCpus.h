#pragma once
// A machine of N processors, each answering CPUID from its own table. CPUID answers for the
// processor the calling thread is pinned to (the lowest one in the mask); the affinity calls and
// yields are counted so that callers can be checked against what they should cost.

#include <cstdint>
#include <map>
#include <vector>

#include "platform/CpuHost.h"

namespace zelvo::platform {

// One processor's CPUID answers by leaf; a leaf that is not listed reads as four zeros.
using CpuidTable = std::map<uint32_t, CpuidRegisters>;

class TSimulatedCpus final : public TInterfacedObject<ICpuHost> {
 public:
  explicit TSimulatedCpus(std::vector<CpuidTable> processors, bool hasAffinitySetter = true);

  CpuidRegisters Cpuid(uint32_t leaf, uint32_t subleaf) override;
  uint32_t ProcessorCount() override;
  uint64_t AffinityMask() override { return mask_; }
  AffinitySetter LookupAffinitySetter(std::string_view library, std::string_view entry) override;
  void YieldTimeSlice() override { ++yields_; }

  // The processor that CPUID answers for now: the lowest one in the mask.
  uint32_t CurrentProcessor() const override;
  const std::vector<CpuidTable>& Processors() const { return processors_; }

  uint32_t SetterCalls() const { return setterCalls_; }
  uint32_t Yields() const { return yields_; }
  uint32_t CpuidCalls() const { return cpuidCalls_; }
  // Every mask the setter was given, in order.
  const std::vector<uint64_t>& MaskHistory() const { return maskHistory_; }
  void SetAffinityMaskDirectly(uint64_t mask) { mask_ = mask; }

 private:
  std::vector<CpuidTable> processors_;
  bool hasSetter_;
  uint64_t mask_;
  uint32_t setterCalls_ = 0;
  uint32_t yields_ = 0;
  uint32_t cpuidCalls_ = 0;
  std::vector<uint64_t> maskHistory_;
};

}  // namespace zelvo::platform

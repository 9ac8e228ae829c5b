#include "platform/simulated/SimulatedCpus.h"

#include <algorithm>

namespace zelvo::platform {
namespace {

constexpr uint32_t kOffline = UINT32_MAX;

}  // namespace

TSimulatedCpus::TSimulatedCpus(std::vector<CpuidTable> processors, bool hasAffinitySetter, CpuLayout layout)
    : processors_(std::move(processors)), hasSetter_(hasAffinitySetter), online_(std::move(layout.Online)) {
  if (processors_.empty()) processors_.emplace_back();
  for (uint32_t i = static_cast<uint32_t>(online_.size()); i < processors_.size(); ++i)
    online_.push_back(online_.empty() ? i : online_.back() + 1);
  online_.resize(processors_.size());
  indexOf_.assign(size_t{*std::max_element(online_.begin(), online_.end())} + 1, kOffline);
  for (uint32_t i = static_cast<uint32_t>(online_.size()); i-- > 0;) indexOf_[online_[i]] = i;  // the first wins
  affinity_ = std::move(layout.StartAffinity);
  if (affinity_.Empty())
    for (uint32_t cpu : online_) affinity_.Add(cpu);
  current_ = LowestOnline(affinity_).value_or(0);
}

uint32_t TSimulatedCpus::ProcessorCount() { return static_cast<uint32_t>(processors_.size()); }

uint32_t TSimulatedCpus::ProcessorNumber(uint32_t index) { return index < online_.size() ? online_[index] : index; }

// Walks the set's processors upwards from its lowest: a set holds an online processor at or near
// its start, so this ends at once.
std::optional<uint32_t> TSimulatedCpus::LowestOnline(const CpuSet& set) const {
  const std::optional<uint32_t> lowest = set.Lowest();
  if (!lowest) return std::nullopt;
  const uint32_t end = std::min<uint32_t>(set.Capacity(), static_cast<uint32_t>(indexOf_.size()));
  for (uint32_t cpu = *lowest; cpu < end; ++cpu)
    if (indexOf_[cpu] != kOffline && set.Has(cpu)) return indexOf_[cpu];
  return std::nullopt;
}

CpuidRegisters TSimulatedCpus::Cpuid(uint32_t leaf, uint32_t subleaf) {
  ++cpuidCalls_;
  const CpuidTable& table = processors_[current_];
  auto it = table.find({leaf, subleaf});
  return it == table.end() ? CpuidRegisters{} : it->second;
}

AffinitySetter TSimulatedCpus::LookupAffinitySetter(std::string_view, std::string_view) {
  if (!hasSetter_) return {};
  return [this](const CpuSet& set) {
    ++setterCalls_;
    if (recordHistory_) affinityHistory_.push_back(set);
    // As the kernel does, a set without an online processor is refused and changes nothing.
    if (const std::optional<uint32_t> index = LowestOnline(set)) {
      affinity_ = set;
      current_ = *index;
    }
  };
}

}  // namespace zelvo::platform

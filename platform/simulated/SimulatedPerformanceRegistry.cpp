/*
 * Scripted answers for the performance sampler: NT queries take blocks or failures from one queue,
 * and 9x dynamic-data keys read usage percentages from another. Each queue drops its front entry
 * only while more than one remains, so the last entry answers every later call. Each key appends
 * its opens, reads and closes to the owner's key log and moves the owner's open-key count, which
 * is how a test sees the order of key use.
 */
#include "platform/simulated/SimulatedPerformanceRegistry.h"

#include <algorithm>
#include <cstring>

namespace zelvo::platform {
namespace {

constexpr std::string_view kStatData = "PerfStats\\StatData";
constexpr uint32_t kStatisticStartValue = 0;  // what the start and stop keys read

}  // namespace

class TSimulatedPerformanceRegistry::TKey final : public TInterfacedObject<IDynDataKey> {
 public:
  TKey(Ref<TSimulatedPerformanceRegistry> owner, std::string path, uint32_t access)
      : owner_(std::move(owner)), path_(std::move(path)) {
    // Each key holds a reference to its owner, so the count rises here and falls in the
    // destructor; OpenKeys returns to zero only when every key has been released.
    ++owner_->openKeys_;
    owner_->keyLog_.push_back("open " + path_ +
                              (access == kKeyAllAccess ? " all"
                               : access == kKeyRead    ? " read"
                                                       : " other"));
  }
  ~TKey() override {
    --owner_->openKeys_;
    owner_->keyLog_.push_back("close " + path_);
  }

  int32_t QueryValue(std::string_view name, std::span<uint8_t> data, uint32_t& size) override {
    owner_->keyLog_.push_back("read " + path_ + " " + std::string(name));
    uint32_t value = kStatisticStartValue;
    // Only the statistics data path takes readings from the usage queue; any other path reads
    // kStatisticStartValue.
    if (path_ == kStatData) {
      auto& usages = owner_->usages_;
      if (!usages.empty()) value = usages.front();
      // With readings 10 and 20 pushed, successive reads give 10, 20, 20, 20…
      if (usages.size() > 1) usages.pop_front();
    }
    // A buffer shorter than 4 bytes gets the needed size back with kErrorMoreData.
    if (data.size() < sizeof value) {
      size = sizeof value;
      return kErrorMoreData;
    }
    std::memcpy(data.data(), &value, sizeof value);
    size = sizeof value;
    return kErrorSuccess;
  }

 private:
  Ref<TSimulatedPerformanceRegistry> owner_;
  std::string path_;
};

int32_t TSimulatedPerformanceRegistry::QueryPerformanceValue(std::string_view valueName, std::span<uint8_t> buffer,
                                                             uint32_t& size) {
  // The offered size and the name are recorded before anything else, so even a call that an empty
  // script answers with file-not-found is logged.
  offered_.push_back(static_cast<uint32_t>(buffer.size()));
  valueNames_.emplace_back(valueName);
  if (answers_.empty()) return kErrorFileNotFound;
  const Answer& a = answers_.front();
  const int32_t code = a.code;
  if (code == kErrorSuccess) {
    // This return comes before the pop below, so the same block stays next for a retry with a
    // larger buffer.
    if (a.block.size() > buffer.size()) return kErrorMoreData;
    std::copy(a.block.begin(), a.block.end(), buffer.begin());
    size = static_cast<uint32_t>(a.block.size());
  }
  // A failure answer is popped like a block, so a pushed failure is answered once unless it is the
  // last entry.
  if (answers_.size() > 1) answers_.pop_front();
  return code;
}

Ref<IDynDataKey> TSimulatedPerformanceRegistry::OpenDynDataKey(std::string_view path, uint32_t access) {
  // No key opens when ServesPerformanceData holds for the platform id, or when the path was given
  // to RemoveKey; the caller gets an empty reference.
  if (ServesPerformanceData(platformId_) || missing_.count(std::string(path))) return {};
  return Make<IDynDataKey, TKey>(Ref<TSimulatedPerformanceRegistry>(this), std::string(path), access);
}

// A code never pushed through PushFailure reads as empty text.
std::string TSimulatedPerformanceRegistry::ErrorText(int32_t code) {
  auto it = errorTexts_.find(code);
  return it == errorTexts_.end() ? std::string() : it->second;
}

}  // namespace zelvo::platform

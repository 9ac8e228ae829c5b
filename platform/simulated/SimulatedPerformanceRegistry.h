#pragma once
// A machine whose performance data is scripted sample by sample: NT blocks answered in turn, 9x
// usage readings answered in turn, and a log of every key opened, read and closed. Its family
// says which of the two it serves; the system host's version tells the sampler the same.

#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/PerformanceRegistry.h"

namespace zelvo::platform {

class TSimulatedPerformanceRegistry final : public TInterfacedObject<IPerformanceRegistry> {
 public:
  explicit TSimulatedPerformanceRegistry(uint32_t platformId = kPlatformWindowsNt) : platformId_(platformId) {}

  int32_t QueryPerformanceValue(std::string_view valueName, std::span<uint8_t> buffer, uint32_t& size) override;
  Ref<IDynDataKey> OpenDynDataKey(std::string_view path, uint32_t access) override;
  std::string ErrorText(int32_t code) override;

  // NT: the next answer to a query that returns data. A block that does not fit the caller's
  // buffer is answered with kErrorMoreData and stays next. The last answer repeats.
  void PushBlock(std::vector<uint8_t> block) { answers_.push_back({kErrorSuccess, std::move(block)}); }
  // NT: a query that fails with `code`, leaving the caller's buffer as it was; `words` is what
  // the system says the code means.
  void PushFailure(int32_t code, std::string words = {}) {
    answers_.push_back({code, {}});
    errorTexts_[code] = std::move(words);
  }
  // The buffer size offered by every performance query, in order, and the value names asked.
  const std::vector<uint32_t>& OfferedSizes() const { return offered_; }
  const std::vector<std::string>& ValueNames() const { return valueNames_; }

  // 9x: a key under HKEY_DYN_DATA that cannot be opened.
  void RemoveKey(std::string path) { missing_.insert(std::move(path)); }
  // 9x: the next "KERNEL\CPUUsage" reading of "PerfStats\StatData"; the last one repeats.
  void PushUsage(uint32_t percent) { usages_.push_back(percent); }
  // "open <path> all|read|other" (the access asked), "read <path> <value>", "close <path>", in order.
  const std::vector<std::string>& KeyLog() const { return keyLog_; }
  int OpenKeys() const { return openKeys_; }

 private:
  class TKey;
  struct Answer {
    int32_t code;
    std::vector<uint8_t> block;
  };

  uint32_t platformId_;
  std::deque<Answer> answers_;
  std::vector<uint32_t> offered_;
  std::vector<std::string> valueNames_;
  std::map<int32_t, std::string> errorTexts_;
  std::set<std::string> missing_;
  std::deque<uint32_t> usages_;
  std::vector<std::string> keyLog_;
  int openKeys_ = 0;
};

}  // namespace zelvo::platform

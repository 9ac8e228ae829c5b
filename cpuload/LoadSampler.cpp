/*
 * Keeps one process-wide sampler state, filled on NT from registry performance-data blocks parsed
 * into per-processor idle counters, and on 9x from a usage value read through dynamic statistics
 * keys. Every public routine initialises on first use. Each NT sample shifts the current counters
 * and time into the previous ones, so ProcessorLoadFraction compares the last two samples.
 * Finalising stops the 9x statistic and resets the state, after which the next call initialises
 * again.
 */
#include "cpuload/LoadSampler.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "cpuload/LoadError.h"
#include "cpuload/ProcessorObjectReader.h"
#include "platform/PerformanceRegistry.h"
#include "text/Format.h"
#include "text/StringTable.h"

namespace kelcpu {
namespace {

using zelvo::Ref;
using zelvo::platform::IDynDataKey;
using zelvo::platform::PerformanceRegistry;

constexpr uint32_t kInitialBufferSize = 8192;
constexpr uint32_t kBufferGrowth = 4096;
constexpr std::string_view kProcessorValueName = "238";
constexpr std::string_view kStartStatKey = "PerfStats\\StartStat";
constexpr std::string_view kStatDataKey = "PerfStats\\StatData";
constexpr std::string_view kStopStatKey = "PerfStats\\StopStat";
constexpr std::string_view kUsageValueName = "KERNEL\\CPUUsage";

// All of the sampler's state. current and previous hold one idle counter per instance and, like
// instanceCount, are sized by the first NT sample.
struct SamplerState {
  bool initialised = false;
  bool isNt = false;
  std::vector<uint8_t> buffer;  // its size is the buffer size
  int32_t instanceCount = -1;
  std::vector<int64_t> current;
  std::vector<int64_t> previous;
  int64_t currentTime = 0;
  int64_t previousTime = 0;
  ProcessorSample scratch;  // the sample being read, kept until it proves complete
  bool monitoringStarted = false;
  Ref<IDynDataKey> dataKey;
  uint32_t usage = 0;
};

SamplerState& State() {
  static SamplerState state;
  return state;
}

SamplerState& Initialised() {
  LoadSamplerInitialise();
  return State();
}

// The 4-byte usage value of an open statistics key; the result of the read is not looked at.
void ReadUsage(IDynDataKey& key, uint32_t& usage) {
  uint32_t size = sizeof usage;
  key.QueryValue(kUsageValueName, std::span(reinterpret_cast<uint8_t*>(&usage), sizeof usage), size);
}

// Differences of raw counters wrap as the 64-bit counters do.
int64_t Delta(int64_t now, int64_t before) {
  // For before = INT64_MAX and now = INT64_MIN the unsigned subtraction gives 1.
  return static_cast<int64_t>(static_cast<uint64_t>(now) - static_cast<uint64_t>(before));
}

void TakeNtSample(SamplerState& s) {
  uint32_t size = static_cast<uint32_t>(s.buffer.size());
  int32_t code;
  // The query signals a buffer that is too small with kErrorMoreData. The buffer then grows by
  // 4096 bytes each round (8192, then 12288, ...), and size is reset because the call writes the
  // returned length into it.
  while ((code = PerformanceRegistry().QueryPerformanceValue(kProcessorValueName, s.buffer, size)) ==
         zelvo::platform::kErrorMoreData) {
    s.buffer.resize(s.buffer.size() + kBufferGrowth);
    size = static_cast<uint32_t>(s.buffer.size());
  }
  // A failed query leaves the buffer holding the sample before: reading it again would report
  // every processor idle.
  if (code != zelvo::platform::kErrorSuccess) {
    const std::string words = PerformanceRegistry().ErrorText(code);
    if (words.empty()) RaiseLoadError(Format(LoadStr(StrId::LoadQueryFailed), {int64_t{code}}));
    RaiseLoadError(Format(LoadStr(StrId::LoadQueryFailedWords), {words, int64_t{code}}));
  }
  // The span covers only the bytes the query reported and never reaches past the buffer's end.
  const std::span<const uint8_t> returned(s.buffer.data(), std::min<size_t>(size, s.buffer.size()));

  // Parsing goes into scratch, so a sample that raises part-way leaves current, previous and both
  // times untouched.
  ReadProcessorSample(returned, s.instanceCount, s.scratch);
  // The first successful sample fixes the instance count and sizes both counter arrays; later
  // samples read exactly that many instances.
  if (s.instanceCount < 0) {
    s.instanceCount = static_cast<int32_t>(s.scratch.Idle.size());
    s.current.assign(s.scratch.Idle.size(), 0);
    s.previous.assign(s.scratch.Idle.size(), 0);
  }
  std::copy(s.current.begin(), s.current.end(), s.previous.begin());
  std::copy(s.scratch.Idle.begin(), s.scratch.Idle.end(), s.current.begin());
  s.previousTime = s.currentTime;
  s.currentTime = s.scratch.Time;
}

void Take9xSample(SamplerState& s) {
  if (!s.monitoringStarted) {
    {
      // The start key lives only in this block and is released before the data key is opened.
      Ref<IDynDataKey> start = PerformanceRegistry().OpenDynDataKey(kStartStatKey, zelvo::platform::kKeyAllAccess);
      if (!start) RaiseLoadError(StrId::LoadCannotStartMonitoring);
      ReadUsage(*start, s.usage);  // reading the start key starts the statistic
    }
    s.dataKey = PerformanceRegistry().OpenDynDataKey(kStatDataKey, zelvo::platform::kKeyRead);
    if (!s.dataKey) RaiseLoadError(StrId::LoadCannotReadData);
    s.monitoringStarted = true;
  }
  ReadUsage(*s.dataKey, s.usage);
}

}  // namespace

void LoadSamplerInitialise() {
  SamplerState& s = State();
  if (s.initialised) return;
  s = SamplerState{};
  s.buffer.assign(kInitialBufferSize, 0);
  const auto version = zelvo::platform::SystemHost().Version();
  if (!version) RaiseLoadError(StrId::LoadNoVersion);
  s.isNt = zelvo::platform::ServesPerformanceData(version->PlatformId);
  s.initialised = true;
}

void LoadSamplerFinalise() {
  SamplerState& s = State();
  if (!s.initialised) return;
  // Only 9x with a started statistic has anything to stop.
  if (!s.isNt && s.monitoringStarted) {
    s.monitoringStarted = false;
    s.dataKey.reset();
    if (Ref<IDynDataKey> stop = PerformanceRegistry().OpenDynDataKey(kStopStatKey, zelvo::platform::kKeyAllAccess))
      ReadUsage(*stop, s.usage);  // reading the stop key stops the statistic
  }
  s = SamplerState{};
}

void TakeLoadSample() {
  SamplerState& s = Initialised();
  if (s.isNt)
    TakeNtSample(s);
  else
    Take9xSample(s);
}

double ProcessorLoadFraction(int32_t index) {
  SamplerState& s = Initialised();
  if (!s.isNt) {
    if (index != 0) RaiseLoadError(StrId::LoadIndexOutOfBounds);
    if (!s.monitoringStarted) TakeLoadSample();
    // A usage of 45 gives 0.45.
    return s.usage / 100.0;
  }
  // On NT the first query takes a sample, so the instance count is known before the index is
  // checked.
  if (s.instanceCount == -1) TakeLoadSample();
  if (index < 0 || index >= s.instanceCount) RaiseLoadError(StrId::LoadIndexOutOfBounds);
  // Equal times would divide by zero.
  if (s.currentTime == s.previousTime) return 0;
  const auto i = static_cast<size_t>(index);
  // One minus the idle share of the elapsed time: 3,000,000 idle units over 10,000,000 elapsed
  // give 1 - 0.3 = 0.7.
  return 1.0 - static_cast<double>(Delta(s.current[i], s.previous[i])) /
                   static_cast<double>(Delta(s.currentTime, s.previousTime));
}

int32_t LoadInstanceCount() {
  SamplerState& s = Initialised();
  return s.isNt ? s.instanceCount : 1;
}

}  // namespace kelcpu

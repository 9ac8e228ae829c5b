#pragma once
// The usage sampler: one process-wide stream of samples of every processor's load, from the NT
// performance data or the 9x statistics. Failures raise std::runtime_error with the library's
// message; a failed sample leaves the last complete one as it was.

#include <cstdint>

namespace kelcpu {

// Queries the system version and allocates the sample buffer; later calls do nothing until
// LoadSamplerFinalise. The routines below initialise on first use when no one has.
void LoadSamplerInitialise();
// Stops the 9x statistics if they were started and releases the buffers.
void LoadSamplerFinalise();

// Initialises and finalises for the lifetime of a scope (a program's main).
class TLoadSamplerModule {
 public:
  TLoadSamplerModule() { LoadSamplerInitialise(); }
  ~TLoadSamplerModule() { LoadSamplerFinalise(); }
  TLoadSamplerModule(const TLoadSamplerModule&) = delete;
  TLoadSamplerModule& operator=(const TLoadSamplerModule&) = delete;
};

// Takes a new sample of all processors at once (NT), or reads the current 9x usage.
void TakeLoadSample();

// The load of processor `index` between the last two samples, from 0.0 (idle) to 1.0 (fully busy):
// counters that go backwards or run ahead of the clock are clamped into that range.
// Takes a sample only when none has been taken yet.
double ProcessorLoadFraction(int32_t index);

// The number of processor indexes the samples cover: fixed by the first NT sample (-1 before it),
// always 1 on 9x.
int32_t LoadInstanceCount();

}  // namespace kelcpu

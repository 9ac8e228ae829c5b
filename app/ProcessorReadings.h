#pragma once
// What the main window reads about the processors: processor 0's name, how many there are and
// one processor's load. The window gets it when it is built; the program's own asks the CPU
// library, tests hand in scripted figures.

#include <cstdint>
#include <string>

#include "platform/RefCounted.h"

namespace zelvo {

class IProcessorReadings : public IInterface {
 public:
  static constexpr Guid IID{0x5a656c766f000801ULL, 0x0000000000000002ULL};
  virtual std::string ProcessorName() = 0;
  // As the operating system reports it.
  virtual std::int32_t ProcessorCount() = 0;
  // Whole percent since the previous call; throws when the performance data cannot be read.
  virtual std::int32_t ProcessorLoadPercent(std::uint8_t index) = 0;
};

// The CPU library's answers, each query made anew.
Ref<IProcessorReadings> MakeLibraryReadings();

}  // namespace zelvo

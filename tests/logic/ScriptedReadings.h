/*
 * Stands in for the processor readings with public fields the test sets. The name and count come
 * back as they are; each load query records its index, throws when loadError holds text, and
 * otherwise takes the next scripted load from the front.
 */
#pragma once
// Processor figures as the test scripts them; every load query is recorded.

#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/ProcessorReadings.h"

namespace zelvo::test {

class TScriptedReadings final : public TInterfacedObject<IProcessorReadings> {
 public:
  std::string ProcessorName() override { return name; }
  std::int32_t ProcessorCount() override { return count; }
  std::int32_t ProcessorLoadPercent(std::uint8_t index) override {
    queried.push_back(index);
    if (!loadError.empty()) throw std::runtime_error(loadError);
    // An empty queue gives 0 instead of failing, so ticks beyond the script still run.
    const int v = loads.empty() ? 0 : loads.front();
    if (!loads.empty()) loads.pop_front();
    return v;
  }

  std::string name = "Test CPU";
  std::int32_t count = 1;
  std::string loadError;
  std::deque<int> loads;
  std::vector<std::uint8_t> queried;
};

}  // namespace zelvo::test

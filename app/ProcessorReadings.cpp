/*
 * Implements IProcessorReadings on the CPU library, and each call queries the library anew.
 * MakeLibraryReadings wraps a new TLibraryReadings in a Ref.
 */
#include "app/ProcessorReadings.h"

#include "cpu/KelCpu40.h"

namespace zelvo {
namespace {

class TLibraryReadings final : public TInterfacedObject<IProcessorReadings> {
 public:
  std::string ProcessorName() override { return kelcpu::KelCpuInstance().Processor(0)->Name()->AsText(); }
  std::int32_t ProcessorCount() override {
    // The library's count is narrowed to int32_t.
    return static_cast<std::int32_t>(kelcpu::KelCpuInstance().ProcessorCount()->Available()->Value());
  }
  std::int32_t ProcessorLoadPercent(std::uint8_t index) override { return kelcpu::ProcessorLoadPercent(index); }
};

}  // namespace

Ref<IProcessorReadings> MakeLibraryReadings() { return Make<IProcessorReadings, TLibraryReadings>(); }

}  // namespace zelvo

#pragma once
// One feature bit of a processor, or the neutral answer for a bit or name the library does not know.

#include <string>

#include "cpu/CpuBoolean.h"
#include "cpu/ICpuFeature.h"
#include "cpu/KelCpuBase.h"

namespace kelcpu {

class TCpuFeature final : public TInterfacedObject<ICpuFeature> {
 public:
  TCpuFeature(ProcessorIndex processor, uint8_t row, uint8_t set) : processor_(processor), row_(row), set_(set) {}
  uint8_t BitIndex() const override;
  std::string ShortName() const override;
  std::string Description() const override;
  Ref<ICpuBoolean> Present() const override;

 private:
  ProcessorIndex processor_;
  uint8_t row_;
  uint8_t set_;
};

// "RES": bit index 255, never present.
class TUnknownFeature final : public TInterfacedObject<ICpuFeature> {
 public:
  uint8_t BitIndex() const override;
  std::string ShortName() const override;
  std::string Description() const override;
  Ref<ICpuBoolean> Present() const override { return CpuBoolean(false); }
};

inline Ref<ICpuFeature> UnknownFeature() { return Make<ICpuFeature, TUnknownFeature>(); }

}  // namespace kelcpu

#pragma once
// One feature bit of a processor, or the neutral answer for a bit or name the library does not know.

#include <string>

#include "cpu/CpuBoolean.h"
#include "cpu/KelCpuBase.h"

namespace kelcpu {

class ICpuFeature : public IInterface {
 public:
  static constexpr Guid IID{0x4b656c4370750061ULL, 0x0000000000000001ULL};
  virtual uint8_t BitIndex() const = 0;
  virtual std::string ShortName() const = 0;
  virtual std::string Description() const = 0;
  // Whether the processor sets the bit; executes its leaf anew on every call.
  virtual Ref<ICpuBoolean> Present() const = 0;
};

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

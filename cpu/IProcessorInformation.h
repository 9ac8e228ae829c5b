/*
 * Declares the root interface for one processor. Every topic object of the library is reached from
 * it, with one accessor per topic, and each accessor returns a reference-counted interface.
 * Callers get it from TKelCpu::Processor.
 */
#pragma once
// One processor's entry to every topic.

#include "cpu/IProcessorCache.h"
#include "cpu/IProcessorCpuid.h"
#include "cpu/IProcessorErrata.h"
#include "cpu/IProcessorFeatures.h"
#include "cpu/IProcessorName.h"
#include "cpu/IProcessorSerial.h"
#include "cpu/IProcessorSignature.h"
#include "cpu/IProcessorSpeedInformation.h"
#include "cpu/IProcessorTopology.h"
#include "cpu/IProcessorUsage.h"
#include "cpu/IProcessorVendor.h"
#include "cpu/KelCpuBase.h"

namespace kelcpu {

class IProcessorInformation : public IInterface {
 public:
  // IInterface lookups use this identity. Its first half is the same as in IProcessorCount's IID,
  // and only the second half differs.
  static constexpr Guid IID{0x4b656c4370750002ULL, 0x0000000000000001ULL};
  virtual Ref<IProcessorCache> Cache() const = 0;
  virtual Ref<IProcessorCpuid> Cpuid() const = 0;
  virtual Ref<IProcessorErrata> Errata() const = 0;
  virtual Ref<IProcessorFeatures> Features() const = 0;
  virtual Ref<IProcessorName> Name() const = 0;
  virtual Ref<IProcessorSerial> Serial() const = 0;
  virtual Ref<IProcessorSignature> Signature() const = 0;
  virtual Ref<IProcessorSpeedInformation> Speed() const = 0;
  virtual Ref<IProcessorUsage> Usage() const = 0;
  virtual Ref<IProcessorVendor> Vendor() const = 0;
  // Package, cores and threads; after the ten old accessors.
  virtual Ref<IProcessorTopology> Topology() const = 0;
};

}  // namespace kelcpu

#pragma once
// Where a logical processor sits: its package, how many logical processors and cores the package
// has, and how many threads its core runs. The APIC id and the widths of its fields come from leaf
// 0x1F or 0xB on Intel and Zhaoxin, leaves 0x80000008 and 0x8000001E on AMD and Hygon, else from
// leaf 1 (and leaf 4 for the cores); the counts come from the APIC ids of every processor.

#include <cstdint>
#include <string>

#include "cpu/CpuNumber.h"
#include "cpu/IProcessorTopology.h"
#include "cpu/KelCpuBase.h"
#include "cpu/ProcessorContext.h"
#include "cpu/tables/TopologyTables.h"

namespace kelcpu {

// What one processor's own leaves say.
struct TTopologyFields {
  uint32_t ApicId = 0;        // the full (x2APIC) id where a leaf gives it; 0 without the APIC
  uint32_t SmtShift = 0;      // the APIC id bits below the core's id
  uint32_t PackageShift = 0;  // the APIC id bits below the package's id
  // The leaves' own figures: the most the package and the core can address, which are counts only
  // where a package is seen through a single processor.
  uint32_t LogicalPerPackage = 1;
  uint32_t ThreadsPerCore = 1;
  // Whether the APIC id places the processor: not so for leaf 1 without Hyper-Threading, where the
  // field may be unused and read 0 everywhere.
  bool Placed = true;
  TTopologySource Source = TTopologySource::Leaf1;
  uint8_t CoreType = 0;  // leaf 0x1A EAX bits 31-24 on hybrid processors, else 0
};

TTopologyFields TopologyFieldsOf(const TProcessorContext& context);

// The number of bits an id field needs for `count` ids.
uint32_t BitsFor(uint32_t count);

class TProcessorTopology final : public TInterfacedObject<IProcessorTopology> {
 public:
  explicit TProcessorTopology(const TProcessorContext& context);
  Ref<ICpuNumber> ApicId() const override { return CpuNumber(fields_.ApicId); }
  Ref<ICpuNumber> Package() const override;
  Ref<ICpuNumber> LogicalPerPackage() const override { return CpuNumber(logical_); }
  Ref<ICpuNumber> CoresPerPackage() const override { return CpuNumber(cores_); }
  Ref<ICpuNumber> ThreadsPerCore() const override { return CpuNumber(threads_); }
  std::string CoreType() const override;
  std::string Source() const override;

 private:
  TTopologyFields fields_;
  uint32_t logical_ = 1, cores_ = 1, threads_ = 1;
};

}  // namespace kelcpu

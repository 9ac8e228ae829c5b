#pragma once
// Where a logical processor sits: its package, how many logical processors and cores the package
// has, and how many threads a core runs. Read from leaf 0x1F or 0xB on Intel and Zhaoxin, leaves
// 0x80000008 and 0x8000001E on AMD and Hygon, else from leaf 1 (and leaf 4 for the cores).

#include <cstdint>
#include <string>

#include "cpu/CpuNumber.h"
#include "cpu/IProcessorTopology.h"
#include "cpu/KelCpuBase.h"
#include "cpu/ProcessorContext.h"
#include "cpu/tables/TopologyTables.h"

namespace kelcpu {

struct TTopologyFields {
  uint32_t ApicId = 0;
  uint32_t PackageShift = 0;  // the APIC id bits below the package's id
  uint32_t LogicalPerPackage = 1;
  uint32_t ThreadsPerCore = 1;
  TTopologySource Source = TTopologySource::Leaf1;
  uint8_t CoreType = 0;  // leaf 0x1A EAX bits 31-24 on hybrid processors, else 0
};

TTopologyFields TopologyFieldsOf(const TProcessorContext& context);

class TProcessorTopology final : public TInterfacedObject<IProcessorTopology> {
 public:
  explicit TProcessorTopology(const TProcessorContext& context) : fields_(TopologyFieldsOf(context)) {}
  explicit TProcessorTopology(const TTopologyFields& fields) : fields_(fields) {}
  Ref<ICpuNumber> ApicId() const override { return CpuNumber(fields_.ApicId); }
  Ref<ICpuNumber> Package() const override;
  Ref<ICpuNumber> LogicalPerPackage() const override { return CpuNumber(fields_.LogicalPerPackage); }
  Ref<ICpuNumber> CoresPerPackage() const override;
  Ref<ICpuNumber> ThreadsPerCore() const override { return CpuNumber(fields_.ThreadsPerCore); }
  std::string CoreType() const override;
  std::string Source() const override;

 private:
  TTopologyFields fields_;
};

}  // namespace kelcpu

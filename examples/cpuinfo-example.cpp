// What a program linking KelCpu40 sees of the first processor: vendor, name, every cache, and one
// feature looked up by name (the first argument, SSE2 when there is none).

#include <cpu/KelCpu40.h>

#include <cstdio>
#include <string>

namespace {

using kelcpu::ICpuCacheSource;
using kelcpu::Ref;

void PrintCache(const char* label, const Ref<ICpuCacheSource>& cache) {
  // An absent cache answers size 0 and "None"; the report leaves it out.
  if (!cache->Present()->Value()) return;
  std::printf("%-16s %s, %s, %s-byte lines\n", label, cache->Size()->AsSize().c_str(),
              cache->Associativity()->AsText().c_str(), cache->LineSize()->AsDecimal().c_str());
}

}  // namespace

int main(int argc, char** argv) {
  // Looks up how to pin a thread to a processor once, for the whole program.
  kelcpu::TKelCpuLibrary library;

  // Each call builds a new object; the Ref holds it and releases it at the end of the scope.
  Ref<kelcpu::IProcessorInformation> processor = kelcpu::KelCpuInstance().Processor(0);
  auto vendor = processor->Vendor();
  std::printf("%-16s %s (%s)\n", "Vendor", vendor->CompanyName().c_str(), vendor->VendorId().c_str());
  std::printf("%-16s %s\n", "Name", processor->Name()->AsText().c_str());

  auto caches = processor->Cache();
  PrintCache("Level 1 code", caches->Level1()->Code());
  PrintCache("Level 1 data", caches->Level1()->Data());
  PrintCache("Level 1 unified", caches->Level1()->Unified());
  PrintCache("Level 2", caches->Level2());
  PrintCache("Level 3", caches->Level3());
  PrintCache("Trace", caches->Trace());

  // A name the library does not know answers "RES", never present.
  const std::string name = argc > 1 ? argv[1] : "SSE2";
  auto feature = processor->Features()->ByName(name);
  std::printf("%-16s %s (%s)\n", name.c_str(), feature->Present()->AsYesNo().c_str(), feature->Description().c_str());
  return 0;
}

/*
 * Formats the leaf-3 serial number. The registers are read once, when the object is built, and the
 * vendor decides which of them make up the number. Each register is printed as eight hexadecimal
 * digits split into two groups of four.
 */
#include "cpu/ProcessorSerial.h"

#include <vector>

#include "cpu/ProcessorFeatures.h"
#include "text/Format.h"
#include "text/StringTable.h"

namespace kelcpu {
namespace {

TCpuidRegisters ReadLeaf3(ProcessorIndex processor) {
  Ref<ICpuid> leaf = Cpuid(processor, 3);
  return {leaf->Eax()->Value(), leaf->Ebx()->Value(), leaf->Ecx()->Value(), leaf->Edx()->Value()};
}

// Standard feature 18, "PSN".
bool SerialFeaturePresent(const TProcessorContext& context) {
  // Builds a whole features object just to read one bit, and does this again on every Available
  // call.
  return Make<IProcessorFeatures, TProcessorFeatures>(context)->Standard()->ByBit(18)->Present()->Value();
}

// Transmeta keeps its number in EBX alone; everyone else in EAX, EDX, ECX, most significant first.
std::vector<uint32_t> SerialRegisters(uint8_t vendorIndex, const TCpuidRegisters& r) {
  // Transmeta gives a single register, so its text is one pair of groups.
  if (vendorIndex == VendorTransmeta) return {r.Ebx};
  return {r.Eax, r.Edx, r.Ecx};
}

std::string HexDigits(uint32_t v) { return Format(LoadStr(StrId::FmtSerialGroup), {int64_t{v}}); }

}  // namespace

TProcessorSerial::TProcessorSerial(const TProcessorContext& context)
    : context_(context), leaf3_(ReadLeaf3(context.Processor)) {}

Ref<ICpuBoolean> TProcessorSerial::Available() const { return CpuBoolean(SerialFeaturePresent(context_)); }

// Each register is two groups of four digits.
std::string TProcessorSerial::Joined(std::string_view separator) const {
  std::string text;
  for (uint32_t v : SerialRegisters(context_.Vendor, leaf3_)) {
    const std::string digits = HexDigits(v);
    // The separator goes only between registers, never before the first one.
    if (!text.empty()) text += separator;
    // With "-", the digits "ABCD1234" become "ABCD-1234". A second register adds "-" and then its
    // own two groups.
    text.append(digits, 0, 4).append(separator).append(digits, 4, std::string::npos);
  }
  return text;
}

std::string TProcessorSerial::AsText() const { return Joined("-"); }
std::string TProcessorSerial::AsDigits() const { return Joined(""); }

}  // namespace kelcpu

#include "cpu/CacheByExtendedCpuid.h"

#include "cpu/ProcessorSignature.h"

namespace kelcpu {
namespace {

uint32_t ExtendedCacheLeaf(uint8_t kind) {
  switch (kind) {
    case Level1Code:
    case Level1Data:
      return 0x80000005u;
    case Level2Cache:
    case Level3Cache:
      return 0x80000006u;
    default:
      return 0;  // read nothing
  }
}

// Level 1 of leaf 0x80000005: size in KB in bits 31-24, the way count itself in 23-16 (1 direct,
// 0xFF fully associative), line size in 7-0.
TCacheFields Level1Fields(uint32_t reg) {
  const uint32_t ways = (reg >> 16) & 0xFF;
  const uint8_t index = ways == 0xFF ? uint8_t{AssocFull} : AssociativityOfWays(ways);
  return TCacheFields{(reg >> 24) * 1024u, reg & 0xFF, index, ways, 0};
}

// Centaur's level 2 is laid out like level 1 but with the 4-bit associativity code.
TCacheFields CodedFields(uint32_t sizeKb, uint32_t code, uint32_t lineSize) {
  return TCacheFields{sizeKb * 1024u, lineSize, AssociativityOfCode(code), 0, 0};
}

}  // namespace

TCacheByExtendedCpuid::TCacheByExtendedCpuid(const TProcessorContext& context, uint8_t kind)
    : context_(context), kind_(kind) {
  if (const uint32_t leaf = ExtendedCacheLeaf(kind)) {
    registers_ = CpuidRegistersOf(context.Processor, leaf);
    levels_ = CacheLevels(context);
  }
}

TCacheFields TCacheByExtendedCpuid::Fields() const {
  if (const std::optional<TCacheLevel> level = CacheLevelOfKind(levels_, kind_)) return CacheFieldsOf(*level);
  return LegacyFields();
}

// Level 2: size in bits 31-16 and associativity code in 15-12, except that two Centaur models lay
// it out like level 1 and AMD family 6 misreports it (always 16-way). Level 3 (AMD and Hygon): size in 512 KB
// units in EDX bits 31-18, code in 15-12. Code 9 sends to leaf 0x8000001D, read above when present.
TCacheFields TCacheByExtendedCpuid::LegacyFields() const {
  switch (kind_) {
    case Level1Code:
      return Level1Fields(registers_.Edx);
    case Level1Data:
      return Level1Fields(registers_.Ecx);
    case Level2Cache: {
      const uint32_t ecx = registers_.Ecx;
      const uint8_t vendor = context_.Vendor;
      Ref<IProcessorSignature> signature = Make<IProcessorSignature, TProcessorSignature>(context_);
      const uint32_t family = signature->Family()->Number()->Value();
      const uint32_t model = signature->Model()->Number()->Value();
      // Only the C3 Samuel 2 and Ezra (family 6, models 7 and 8) misplace their level 2 this way;
      // the Nehemiah and later use AMD's layout.
      if (vendor == VendorCentaur && family == 6 && (model == 7 || model == 8))
        return CodedFields(ecx >> 24, (ecx >> 16) & 0xFF, ecx & 0xFF);
      const bool amdFamily6 = vendor == VendorAmd && family == 6;
      return CodedFields(ecx >> 16, amdFamily6 ? 8u : (ecx >> 12) & 0xF, ecx & 0xFF);
    }
    case Level3Cache: {
      if (!IsAmdLike(context_.Vendor)) return {};
      const uint32_t edx = registers_.Edx;
      return CodedFields((edx >> 18) * 512u, (edx >> 12) & 0xF, edx & 0xFF);
    }
    default:
      return {};
  }
}

}  // namespace kelcpu

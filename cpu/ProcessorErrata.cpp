#include "cpu/ProcessorErrata.h"

#include "cpu/ProcessorSignature.h"

namespace kelcpu {
namespace {

// The operand pair that showed the flawed division tables of early Pentium processors.
constexpr double kDividend = 4195835.0;
constexpr double kDivisor = 3145727.0;

// ((x / y) * y) - x, 0 on a sound unit. long double is the x87 extended format here; volatile
// operands keep the compiler from working the answer out at build time.
long double DivisionResidue(double x, double y) {
  volatile long double dividend = x;
  volatile long double divisor = y;
  const long double quotient = dividend / divisor;
  return quotient * divisor - dividend;
}

}  // namespace

Ref<ICpuBoolean> TProcessorErrata::FdivBug() const { return CpuBoolean(DivisionResidue(kDividend, kDivisor) != 0); }

Ref<ICpuBoolean> TProcessorErrata::AmdFamily6Model3Stepping0() const {
  if (context_.Vendor != VendorAmd) return CpuBoolean(false);
  Ref<IProcessorSignature> signature = Make<IProcessorSignature, TProcessorSignature>(context_);
  const bool match = signature->Family()->Number()->Value() == 6 && signature->Model()->Number()->Value() == 3 &&
                     signature->Stepping()->Number()->Value() == 0;
  return CpuBoolean(match);
}

}  // namespace kelcpu

// Separators of the locale that LC_ALL, LC_NUMERIC or LANG name, read without touching the
// process-wide locale.

#include <langinfo.h>
#include <locale.h>

#include "platform/NumberFormat.h"

namespace zelvo::platform {
namespace {

class TLinuxNumberFormat final : public TInterfacedObject<INumberFormat> {
 public:
  TLinuxNumberFormat() {
    locale_t loc = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
    if (!loc) return;  // an unknown locale name: keep the C separators
    const char* decimal = nl_langinfo_l(RADIXCHAR, loc);
    const char* thousands = nl_langinfo_l(THOUSEP, loc);
    if (decimal && *decimal) s_.Decimal = decimal;
    if (thousands) s_.Thousands = thousands;
    freelocale(loc);
  }
  NumberSeparators Separators() override { return s_; }

 private:
  NumberSeparators s_;
};

}  // namespace

template <>
Ref<INumberFormat> MakeSystemService<INumberFormat>() {
  return Make<INumberFormat, TLinuxNumberFormat>();
}

}  // namespace zelvo::platform

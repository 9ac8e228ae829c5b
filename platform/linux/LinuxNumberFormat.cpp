// Separators of the locale that LC_ALL, LC_NUMERIC or LANG name, read without touching the
// process-wide locale (only this thread's, for the moment of the reading).

#include <langinfo.h>
#include <locale.h>

#include <array>
#include <cstdlib>
#include <string_view>

#include "platform/NumberFormat.h"

namespace zelvo::platform {
namespace {

// The C library's built-in locales, whose separators are the C ones. Loading one through
// newlocale reads the alias file, the locale's files and the converter cache: about half a
// millisecond of a report that takes a few.
constexpr auto kCLocales = std::to_array<std::string_view>({"C", "POSIX", "C.UTF-8", "C.utf8"});
static_assert(kCLocales.size() == 4, "kCLocales has a row too many or too few");

// The name LC_NUMERIC takes from the environment, in the C library's order.
std::string_view NumericLocaleName() {
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"})
    if (const char* value = std::getenv(variable); value != nullptr && *value != '\0') return value;
  return "C";
}

class TLinuxNumberFormat final : public TInterfacedObject<INumberFormat> {
 public:
  TLinuxNumberFormat() {
    const std::string_view name = NumericLocaleName();
    for (std::string_view c : kCLocales)
      if (name == c) return;
    locale_t loc = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
    if (!loc) return;  // an unknown locale name: keep the C separators
    // Asked through this thread's locale: a statically linked C library answers nl_langinfo_l
    // with the C separators whatever the locale, nl_langinfo with the thread's own.
    const locale_t previous = uselocale(loc);
    const char* decimal = nl_langinfo(RADIXCHAR);
    const char* thousands = nl_langinfo(THOUSEP);
    if (decimal && *decimal) s_.Decimal = decimal;
    if (thousands) s_.Thousands = thousands;
    uselocale(previous);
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

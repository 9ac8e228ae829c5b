#include <gtest/gtest.h>
#include <langinfo.h>
#include <locale.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "platform/NumberFormat.h"

namespace {

// Sets an environment variable for a scope and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = getenv(name)) old_ = old;
    setenv(name, value, 1);
  }
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// The C library's built-in locales are answered without loading them: the answer must be the
// one loading them gives.
TEST(LinuxNumberFormat, BuiltInLocalesHaveTheSeparatorsTheCLibraryLoads) {
  for (const char* name : {"C", "POSIX", "C.UTF-8", "C.utf8"}) {
    SCOPED_TRACE(name);
    ScopedEnv all("LC_ALL", name);
    locale_t loc = newlocale(LC_NUMERIC_MASK, name, static_cast<locale_t>(0));
    ASSERT_NE(loc, static_cast<locale_t>(0)) << "this system lacks the locale";
    const std::string decimal = nl_langinfo_l(RADIXCHAR, loc), thousands = nl_langinfo_l(THOUSEP, loc);
    freelocale(loc);
    const zelvo::platform::NumberSeparators s =
        zelvo::platform::MakeSystemService<zelvo::platform::INumberFormat>()->Separators();
    EXPECT_EQ(s.Decimal, decimal);
    EXPECT_EQ(s.Thousands, thousands);
  }
}

}  // namespace

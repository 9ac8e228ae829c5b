// The service slots in a test program: a service nobody put in place stops the program, naming
// the interface; otherwise the fake in place, or this machine's backend when the test asks for it.
// The shipped programs, with no handler, make the real backend once.

#include "platform/Service.h"

#include <gtest/gtest.h>

#include <string>

namespace zelvo::platform {
namespace {

// Two interfaces of the test's own, so that no real service's slot is touched.
template <int N>
class IProbe : public IInterface {
 public:
  static constexpr Guid IID{0x5a656c766f00ffffULL, static_cast<uint64_t>(N)};
  virtual std::string Who() = 0;
};

int madeReal = 0;

template <int N>
class TProbe final : public TInterfacedObject<IProbe<N>> {
 public:
  explicit TProbe(std::string who) : who_(std::move(who)) {}
  std::string Who() override { return who_; }

 private:
  std::string who_;
};

template <int N>
Ref<IProbe<N>> MakeProbe(const char* who) {
  return Make<IProbe<N>, TProbe<N>>(who);
}

}  // namespace

template <>
Ref<IProbe<1>> MakeSystemService<IProbe<1>>() {
  ++madeReal;
  return MakeProbe<1>("real");
}
template <>
Ref<IProbe<2>> MakeSystemService<IProbe<2>>() {
  return MakeProbe<2>("real");
}

namespace {

TEST(ServiceSlotDeathTest, AServiceNobodyPutInPlaceStopsTheTestNamingIt) {
  EXPECT_DEATH(Use<IProbe<1>>(),
               "ServiceSlotDeathTest.AServiceNobodyPutInPlaceStopsTheTestNamingIt used .*IProbe<1> with none in place");
  {
    ScopedService<IProbe<1>> fake(MakeProbe<1>("fake"));
    EXPECT_EQ(Use<IProbe<1>>().Who(), "fake");
  }
  EXPECT_DEATH(Use<IProbe<1>>(), "IProbe<1> with none in place") << "the fake's scope has ended";
}

TEST(ServiceSlot, TheFakeInPlaceOrThisMachinesBackendWhenAsked) {
  ScopedService<IProbe<1>> fake(MakeProbe<1>("fake"));
  {
    UseRealBackend<IProbe<1>, IProbe<2>> real;
    EXPECT_EQ(Use<IProbe<1>>().Who(), "real");
    EXPECT_EQ(Use<IProbe<2>>().Who(), "real");
  }
  EXPECT_EQ(Use<IProbe<1>>().Who(), "fake");
}

TEST(ServiceSlot, WithoutAHandlerTheRealBackendIsMadeOnce) {
  const MissingServiceHandler testHandler = MissingServiceHandlerSlot().load();
  SetMissingServiceHandler(nullptr);
  const int before = madeReal;
  IProbe<1>& first = Use<IProbe<1>>();
  EXPECT_EQ(first.Who(), "real");
  EXPECT_EQ(&Use<IProbe<1>>(), &first);
  EXPECT_EQ(madeReal, before + 1);
  ServiceSlot<IProbe<1>>::Replace(nullptr);
  SetMissingServiceHandler(testHandler);
}

}  // namespace
}  // namespace zelvo::platform

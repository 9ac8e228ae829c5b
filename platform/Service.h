#pragma once
// One slot per platform service. The shipped programs get the real backend, made on first use by
// MakeSystemService<I>(); tests and dump replays put a simulated one in its place for a scope.

#include "platform/RefCounted.h"

namespace zelvo::platform {

// Each backend defines this for the interfaces it serves.
template <class I>
Ref<I> MakeSystemService();

template <class I>
class ServiceSlot {
 public:
  static I& Get() {
    Ref<I>& s = Slot();
    if (!s) s = MakeSystemService<I>();
    return *s;
  }
  static Ref<I> Replace(Ref<I> next) {
    Ref<I> previous = std::move(Slot());
    Slot() = std::move(next);
    return previous;
  }

 private:
  static Ref<I>& Slot() {
    static Ref<I> slot;
    return slot;
  }
};

template <class I>
I& Use() {
  return ServiceSlot<I>::Get();
}

// Puts a service in place for the lifetime of this object and restores the previous one after.
template <class I>
class ScopedService {
 public:
  explicit ScopedService(Ref<I> service) : previous_(ServiceSlot<I>::Replace(std::move(service))) {}
  ~ScopedService() { ServiceSlot<I>::Replace(std::move(previous_)); }
  ScopedService(const ScopedService&) = delete;
  ScopedService& operator=(const ScopedService&) = delete;

 private:
  Ref<I> previous_;
};

}  // namespace zelvo::platform

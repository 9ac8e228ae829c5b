#pragma once
// One slot per platform service. The shipped programs get the real backend, made on first use by
// MakeSystemService<I>(); tests and dump replays put a simulated one in its place for a scope.
//
// Test programs set a missing-service handler instead: a service used with nothing in its slot
// then stops the program, naming the interface, so that a test that forgot its fake cannot pass
// by reading this machine. A test that means to read this machine says so with UseRealBackend.

#include <atomic>
#include <cstdlib>
#include <tuple>
#include <typeinfo>

#include "platform/RefCounted.h"

namespace zelvo::platform {

// Each backend defines this for the interfaces it serves.
template <class I>
Ref<I> MakeSystemService();

// Called with the interface when a service is used and nothing is in its slot; it does not return.
using MissingServiceHandler = void (*)(const std::type_info& interface);

inline std::atomic<MissingServiceHandler>& MissingServiceHandlerSlot() {
  static std::atomic<MissingServiceHandler> handler{nullptr};
  return handler;
}

// Process-wide; nullptr (the shipped programs) makes the real backend.
inline void SetMissingServiceHandler(MissingServiceHandler handler) { MissingServiceHandlerSlot() = handler; }

template <class I>
class ServiceSlot {
 public:
  static I& Get() {
    Ref<I>& s = Slot();
    if (!s) {
      if (MissingServiceHandler handler = MissingServiceHandlerSlot().load()) {
        handler(typeid(I));
        std::abort();  // a handler that returned: still no service
      }
      s = MakeSystemService<I>();
    }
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

// Puts this system's backend of each interface in place for the lifetime of this object: how a
// test that checks this machine on purpose says so. A backend that uses another service (the
// system host's processor count asks the CPU host) needs that one listed too.
template <class... I>
class UseRealBackend {
 public:
  UseRealBackend() : scopes_{MakeSystemService<I>()...} {}

 private:
  std::tuple<ScopedService<I>...> scopes_;
};

}  // namespace zelvo::platform

#pragma once
// Intrusive, atomically counted interfaces and the smart pointer that holds them.
//
// Every interface derives from IInterface and carries its own identifier (IID). A class implements
// one interface through TInterfacedObject<I>; callers hold Ref<I> and never the class.

#include <atomic>
#include <cstdint>
#include <utility>

namespace zelvo {

struct Guid {
  uint64_t hi = 0;
  uint64_t lo = 0;
  friend constexpr bool operator==(const Guid&, const Guid&) = default;
};

class IInterface {
 public:
  static constexpr Guid IID{0x5a656c766f000000ULL, 0x0000000000000000ULL};
  // Asks for another interface by identifier; on success *out holds one new reference.
  virtual bool QueryInterface(const Guid& iid, void** out) = 0;
  virtual void AddRef() = 0;
  virtual void Release() = 0;

 protected:
  virtual ~IInterface() = default;
};

// Holds one reference to an interface; copies add one, destruction releases one.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  explicit Ref(T* p) : p_(p) {
    if (p_) p_->AddRef();
  }
  Ref(const Ref& o) : Ref(o.p_) {}
  Ref(Ref&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
  template <class U>
  Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.get())) {}
  template <class U>
  Ref(Ref<U>&& o) noexcept : p_(static_cast<T*>(o.detach())) {}
  ~Ref() { reset(); }

  Ref& operator=(Ref o) noexcept {
    std::swap(p_, o.p_);
    return *this;
  }

  void reset() {
    if (T* p = std::exchange(p_, nullptr)) p->Release();
  }
  T* get() const { return p_; }
  T* operator->() const { return p_; }
  T& operator*() const { return *p_; }
  explicit operator bool() const { return p_ != nullptr; }
  // Gives up the reference without releasing it.
  T* detach() { return std::exchange(p_, nullptr); }
  // Takes over a reference that the caller already owns.
  static Ref Adopt(T* p) {
    Ref r;
    r.p_ = p;
    return r;
  }

 private:
  T* p_ = nullptr;
};

template <class T, class U>
bool operator==(const Ref<T>& a, const Ref<U>& b) {
  return static_cast<const void*>(a.get()) == static_cast<const void*>(b.get());
}

// The reference-counted object base: implements the three base operations for interface I.
template <class I>
class TInterfacedObject : public I {
 public:
  bool QueryInterface(const Guid& iid, void** out) override {
    if (iid == I::IID || iid == IInterface::IID) {
      AddRef();
      *out = static_cast<I*>(this);
      return true;
    }
    *out = nullptr;
    return false;
  }
  void AddRef() override { count_.fetch_add(1, std::memory_order_relaxed); }
  void Release() override {
    if (count_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
  }

 protected:
  TInterfacedObject() = default;
  TInterfacedObject(const TInterfacedObject&) = delete;
  TInterfacedObject& operator=(const TInterfacedObject&) = delete;

 private:
  std::atomic<uint32_t> count_{0};
};

// Builds an object and hands it back as one of its interfaces, holding one reference.
template <class I, class T, class... Args>
Ref<I> Make(Args&&... args) {
  return Ref<I>(static_cast<I*>(new T(std::forward<Args>(args)...)));
}

// Asks any interface for another; empty when the object does not implement it.
template <class I, class From>
Ref<I> QueryAs(const Ref<From>& from) {
  void* out = nullptr;
  if (!from || !from->QueryInterface(I::IID, &out)) return {};
  return Ref<I>::Adopt(static_cast<I*>(out));
}

}  // namespace zelvo

#pragma once
// The parts a toolkit's window makes and owns, whatever their types. They live as long as the
// window; the last one made goes first, so a part goes before the part it stands on.

#include <memory>
#include <utility>
#include <vector>

namespace zelvo {

class TOwnedParts {
 public:
  TOwnedParts() = default;
  TOwnedParts(const TOwnedParts&) = delete;
  TOwnedParts& operator=(const TOwnedParts&) = delete;
  ~TOwnedParts() {
    while (!owned_.empty()) owned_.pop_back();
  }

  // Makes a T from `args` and keeps it.
  template <class T, class... A>
  T& Make(A&&... args) {
    auto held = std::make_unique<Held<T>>(std::forward<A>(args)...);
    T& part = held->part;
    owned_.push_back(std::move(held));
    return part;
  }

 private:
  struct AnyHeld {
    virtual ~AnyHeld() = default;
  };
  template <class T>
  struct Held final : AnyHeld {
    template <class... A>
    explicit Held(A&&... args) : part(std::forward<A>(args)...) {}
    T part;
  };

  std::vector<std::unique_ptr<AnyHeld>> owned_;
};

}  // namespace zelvo

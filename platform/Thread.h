#pragma once
// Worker threads. The thread host starts a body on a new thread at the highest priority the
// process may give it; TThread is the base of workers that carry their own body.

#include <functional>

#include "platform/RefCounted.h"
#include "platform/Service.h"

namespace zelvo::platform {

// A started thread. Releasing the last reference waits for the body to return.
class IRunningThread : public IInterface {
 public:
  static constexpr Guid IID{0x5a656c766f000001ULL, 0x5468726561640001ULL};
  // Blocks until the body has returned; returns at once when it already has, or never ran.
  virtual void Wait() = 0;
  // False when no thread could be created; the body then never runs.
  virtual bool Started() const = 0;
};

class IThreadHost : public IInterface {
 public:
  static constexpr Guid IID{0x5a656c766f000001ULL, 0x5468726561640002ULL};
  // The body must not throw past its end; what it throws is dropped.
  virtual Ref<IRunningThread> StartAtHighestPriority(std::function<void()> body) = 0;
};

inline IThreadHost& ThreadHost() { return Use<IThreadHost>(); }

// A worker whose body is its Execute. The most-derived constructor calls Start as its last step,
// so the body never sees a half-built object, and its destructor calls WaitFor first, so the body
// never sees a half-destroyed one.
class TThread {
 public:
  virtual ~TThread();
  TThread(const TThread&) = delete;
  TThread& operator=(const TThread&) = delete;

  void WaitFor();

 protected:
  TThread() = default;
  void Start();
  virtual void Execute() = 0;

 private:
  Ref<IRunningThread> running_;
};

}  // namespace zelvo::platform

// Worker threads on Windows: created suspended, raised to the time-critical priority, then
// started. The C runtime's own thread start keeps its per-thread data right.

#include <process.h>

#include <memory>

#include "platform/Thread.h"
#include "platform/windows/Win32.h"

namespace zelvo::platform {
namespace {

using Body = std::function<void()>;

unsigned __stdcall RunBody(void* arg) {
  std::unique_ptr<Body> body(static_cast<Body*>(arg));
  try {
    (*body)();
  } catch (...) {
    // a worker's failure ends the worker, not the process
  }
  return 0;
}

class TWindowsThread final : public TInterfacedObject<IRunningThread> {
 public:
  explicit TWindowsThread(Body body) {
    auto owned = std::make_unique<Body>(std::move(body));
    const uintptr_t handle = ::_beginthreadex(nullptr, 0, RunBody, owned.get(), CREATE_SUSPENDED, nullptr);
    if (handle == 0) return;  // the body is freed with `owned`
    thread_.reset(reinterpret_cast<HANDLE>(handle));
    owned.release();  // the thread frees it
    // Where the system refuses the priority the body runs at normal priority.
    ::SetThreadPriority(thread_.get(), THREAD_PRIORITY_TIME_CRITICAL);
    ::ResumeThread(thread_.get());
  }

  ~TWindowsThread() override { Wait(); }

  void Wait() override {
    if (thread_.valid()) ::WaitForSingleObject(thread_.get(), INFINITE);
  }

  bool Started() const override { return thread_.valid(); }

 private:
  UniqueHandle thread_;
};

class TWindowsThreadHost final : public TInterfacedObject<IThreadHost> {
 public:
  Ref<IRunningThread> StartAtHighestPriority(Body body) override {
    return Make<IRunningThread, TWindowsThread>(std::move(body));
  }
};

}  // namespace

template <>
Ref<IThreadHost> MakeSystemService<IThreadHost>() {
  return Make<IThreadHost, TWindowsThreadHost>();
}

}  // namespace zelvo::platform

// Worker threads on POSIX threads. The highest priority is real-time FIFO scheduling at its top
// level; an unprivileged process is refused that (or may go only as far as its RLIMIT_RTPRIO), and
// then the worker runs at normal priority instead.

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>

#include <algorithm>
#include <memory>
#include <mutex>

#include "platform/Thread.h"

namespace zelvo::platform {
namespace {

using Body = std::function<void()>;

void* RunBody(void* arg) {
  std::unique_ptr<Body> body(static_cast<Body*>(arg));
  try {
    (*body)();
  } catch (...) {
    // a worker's failure ends the worker, not the process
  }
  return nullptr;
}

// Creates the thread with a fixed real-time priority; false when the system refuses it.
bool CreateAtPriority(pthread_t& thread, Body* body, int priority) {
  pthread_attr_t attr;
  if (pthread_attr_init(&attr) != 0) return false;
  sched_param param{};
  param.sched_priority = priority;
  const bool configured = pthread_attr_setinheritsched(&attr, PTHREAD_EXPLICIT_SCHED) == 0 &&
                          pthread_attr_setschedpolicy(&attr, SCHED_FIFO) == 0 &&
                          pthread_attr_setschedparam(&attr, &param) == 0;
  const bool created = configured && pthread_create(&thread, &attr, RunBody, body) == 0;
  pthread_attr_destroy(&attr);
  return created;
}

// The real-time priorities to try, highest first: the top level, then the process's limit.
int AllowedRealTimeLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_RTPRIO, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return 0;
  return static_cast<int>(std::min<rlim_t>(limit.rlim_cur, static_cast<rlim_t>(sched_get_priority_max(SCHED_FIFO))));
}

class TLinuxThread final : public TInterfacedObject<IRunningThread> {
 public:
  explicit TLinuxThread(Body body) {
    auto owned = std::make_unique<Body>(std::move(body));
    const int top = sched_get_priority_max(SCHED_FIFO);
    const int limit = AllowedRealTimeLimit();
    // When the system refuses both real-time priorities the body runs at normal priority.
    const bool raised = (top > 0 && CreateAtPriority(thread_, owned.get(), top)) ||
                        (limit > 0 && limit < top && CreateAtPriority(thread_, owned.get(), limit));
    if (!raised && pthread_create(&thread_, nullptr, RunBody, owned.get()) != 0) return;  // `owned` frees the body
    started_ = true;
    owned.release();  // the thread frees it
  }

  ~TLinuxThread() override { Wait(); }

  void Wait() override {
    std::call_once(joined_, [this] {
      if (started_) pthread_join(thread_, nullptr);
    });
  }

  bool Started() const override { return started_; }

 private:
  pthread_t thread_{};
  bool started_ = false;
  std::once_flag joined_;
};

class TLinuxThreadHost final : public TInterfacedObject<IThreadHost> {
 public:
  Ref<IRunningThread> StartAtHighestPriority(Body body) override {
    return Make<IRunningThread, TLinuxThread>(std::move(body));
  }
};

}  // namespace

template <>
Ref<IThreadHost> MakeSystemService<IThreadHost>() {
  return Make<IThreadHost, TLinuxThreadHost>();
}

}  // namespace zelvo::platform

/*
 * Runs a worker's Execute on a new host thread at most once, and waits for it on destruction.
 */
#include "platform/Thread.h"

namespace zelvo::platform {

TThread::~TThread() { WaitFor(); }

void TThread::Start() {
  // A worker already started keeps its thread; a second Start does nothing.
  if (!running_) running_ = ThreadHost().StartAtHighestPriority([this] { Execute(); });
}

void TThread::WaitFor() {
  if (running_) running_->Wait();
}

}  // namespace zelvo::platform

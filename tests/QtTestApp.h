#pragma once
// One QApplication for a whole test program, on the offscreen platform unless told otherwise.

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

namespace zelvo::test {

class QtAppEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    app_ = std::make_unique<QApplication>(argc_, argv_);
  }
  void TearDown() override { app_.reset(); }

 private:
  int argc_ = 1;
  char name_[12] = "zelvo-tests";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QApplication> app_;
};

inline ::testing::Environment* const kQtApp = ::testing::AddGlobalTestEnvironment(new QtAppEnvironment);

// Lets posted events (repaints, deferred deletes) run.
inline void Flush() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents(nullptr, 0);
    QCoreApplication::processEvents();
  }
}

}  // namespace zelvo::test

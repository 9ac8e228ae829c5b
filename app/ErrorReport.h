#pragma once
// The program's general error report: one box at a time, captioned "Zelvo", with an error icon,
// an OK button and the error's text ending in a full stop. The boxes are the main window's.

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/settings/SettingsFileError.h"

namespace zelvo {

class IMessageBoxes;

// The text shown for an error (UTF-8): a full stop is added unless the text already ends in one or
// in a character that sorts before it. A huge text keeps its start and its end.
std::string ErrorReportText(std::string_view message);

// Shows the box without waiting for it. While a box is open a further report is dropped (false),
// so a failure that repeats at every tick does not stack boxes.
bool ReportError(const std::string& message);

// The boxes the report opens (the main window's); null for none, when a report goes to the
// standard error stream.
void SetErrorReportBoxes(IMessageBoxes* boxes);
IMessageBoxes* ErrorReportBoxes();

// Runs an event handler so that no exception leaves it into the toolkit's event loop, and gives
// the text of its failure, if any.
template <class F>
std::optional<std::string> FailureOf(F&& handler) {
  try {
    std::forward<F>(handler)();
    return std::nullopt;
  } catch (const settings::SettingsFileError& e) {
    // A line of a file may hold a zero character; what() would stop there.
    return std::string(e.Message());
  } catch (const std::exception& e) {
    return std::string(e.what());
  } catch (...) {
    return std::string("Unknown error");
  }
}

// Runs an event handler and reports its failure. Returns false when the handler failed.
template <class F>
bool RunGuarded(F&& handler) {
  const std::optional<std::string> failure = FailureOf(std::forward<F>(handler));
  if (failure) ReportError(*failure);
  return !failure;
}

// A handler that runs again and again by itself (the refresh tick). A failure that repeats at
// every run is shown once, not again after each OK; the same message comes back only after a run
// has succeeded in between, and a different message is shown at once.
class TRepeatedRun {
 public:
  template <class F>
  bool Run(F&& handler) {
    const std::optional<std::string> failure = FailureOf(std::forward<F>(handler));
    if (!failure)
      shown_.reset();
    else if (failure != shown_ && ReportError(*failure))
      shown_ = failure;
    return !failure;
  }

 private:
  std::optional<std::string> shown_;
};

}  // namespace zelvo

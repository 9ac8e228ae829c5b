#pragma once
// The program's general error report: one message box at a time, captioned "Zelvo", with an
// error icon, an OK button and the error's text ending in a full stop.

#include <QString>
#include <exception>
#include <optional>
#include <utility>

#include "app/settings/SettingsFileError.h"

class QMessageBox;
class QWidget;

namespace zelvo {

// The text shown for an error: a full stop is added unless the text already ends in one or in a
// character that sorts before it.
QString ErrorReportText(const QString& message);

// Shows the box without waiting for it. While a box is open a further report is dropped (false),
// so a failure that repeats at every tick does not stack boxes.
bool ReportError(const QString& message);

// The window the box is modal over (the main window); the tray icon stays usable while it is
// open. Without one the box blocks no window.
void SetErrorReportOwner(QWidget* owner);

// The open report box, or null.
QMessageBox* OpenErrorBox();

// Runs an event handler so that no exception leaves it into Qt's event loop, and gives the text of
// its failure, if any.
template <class F>
std::optional<QString> FailureOf(F&& handler) {
  try {
    std::forward<F>(handler)();
    return std::nullopt;
  } catch (const settings::SettingsFileError& e) {
    // A line of a file may hold a zero character; what() would stop there.
    return QString::fromUtf8(e.Message().data(), static_cast<qsizetype>(e.Message().size()));
  } catch (const std::exception& e) {
    return QString::fromUtf8(e.what());
  } catch (...) {
    return QStringLiteral("Unknown error");
  }
}

// Runs an event handler and reports its failure. Returns false when the handler failed.
template <class F>
bool RunGuarded(F&& handler) {
  const std::optional<QString> failure = FailureOf(std::forward<F>(handler));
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
    const std::optional<QString> failure = FailureOf(std::forward<F>(handler));
    if (!failure)
      shown_.reset();
    else if (failure != shown_ && ReportError(*failure))
      shown_ = failure;
    return !failure;
  }

 private:
  std::optional<QString> shown_;
};

}  // namespace zelvo

#pragma once
// The program's general error report: one message box at a time, captioned "Zelvo", with an
// error icon, an OK button and the error's text ending in a full stop.

#include <QString>
#include <exception>
#include <utility>

#include "app/settings/SettingsFileError.h"

class QMessageBox;
class QWidget;

namespace zelvo {

// The text shown for an error: a full stop is added unless the text already ends in one or in a
// character that sorts before it.
QString ErrorReportText(const QString& message);

// Shows the box without waiting for it. While a box is open a further report is dropped, so a
// failure that repeats at every tick does not stack boxes.
void ReportError(const QString& message);

// The window the box is modal over (the main window); the tray icon stays usable while it is
// open. Without one the box blocks no window.
void SetErrorReportOwner(QWidget* owner);

// The open report box, or null.
QMessageBox* OpenErrorBox();

// Runs an event handler so that no exception leaves it into Qt's event loop. Returns false when
// the handler failed (and the failure was reported).
template <class F>
bool RunGuarded(F&& handler) {
  try {
    std::forward<F>(handler)();
    return true;
  } catch (const settings::SettingsFileError& e) {
    // A line of a file may hold a zero character; what() would stop there.
    ReportError(QString::fromUtf8(e.Message().data(), static_cast<qsizetype>(e.Message().size())));
  } catch (const std::exception& e) {
    ReportError(QString::fromUtf8(e.what()));
  } catch (...) {
    ReportError(QStringLiteral("Unknown error"));
  }
  return false;
}

}  // namespace zelvo

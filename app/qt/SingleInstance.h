#pragma once
// One monitor per data folder: two would write the same "position.ini" and "settings.ini" over
// each other. The first holds a lock file in the folder and listens on a local socket named from
// the folder (an abstract one, so a monitor that is killed leaves no file behind); a second start
// finds the lock taken, asks the first to come forward and ends.

#include <QObject>
#include <QString>
#include <filesystem>
#include <string>

class QSocketNotifier;

namespace zelvo {

class TSingleInstance final : public QObject {
  Q_OBJECT

 public:
  // Takes the folder's lock, or, when another monitor holds it, asks that one to come forward.
  // A folder where no lock file can be made (read-only, gone) runs unguarded.
  explicit TSingleInstance(const std::filesystem::path& folder);
  ~TSingleInstance() override;
  TSingleInstance(const TSingleInstance&) = delete;
  TSingleInstance& operator=(const TSingleInstance&) = delete;

  // Another monitor runs on the folder; this one has asked it to come forward and should end.
  bool OtherRuns() const { return otherRuns_; }

  // The local socket's name for a folder: the same for every spelling of its path.
  static QString ServerName(const std::filesystem::path& folder);

 signals:
  // A second start asked this monitor to come forward.
  void RaiseAsked();

 private:
  void Listen(const std::string& name);
  void AnswerCallers();

  int lockFd_ = -1;
  bool otherRuns_ = false;
  // The listening socket and its watch in the event loop.
  int serverFd_ = -1;
  QSocketNotifier* calls_ = nullptr;
};

}  // namespace zelvo

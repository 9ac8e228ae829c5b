/*
 * Serves files from an in-memory map of path to contents. Each OpenForReading copies the current
 * contents into its own input file, so a later Put or ReplaceFile leaves a file already opened
 * unchanged. The piece size and read failure in force at open time also stay fixed for that file.
 */
#include "platform/simulated/SimulatedFileSystem.h"

#include <algorithm>
#include <cstring>

namespace zelvo::platform {
namespace {

// As the real backends word a failure: the action, the file and the system's reason.
std::string SystemText(const char* action, const std::string& path, int code) {
  return std::string(action) + " '" + path + "': " + std::strerror(code);
}

class TSimulatedInputFile final : public TInterfacedObject<IInputFile> {
 public:
  TSimulatedInputFile(std::string path, std::string contents, size_t pieceSize, size_t failAfter,
                      SimulatedFailure failure)
      : path_(std::move(path)),
        contents_(std::move(contents)),
        pieceSize_(pieceSize),
        failAfter_(failAfter),
        failure_(failure) {}

  size_t Read(std::span<char> buffer) override {
    // Once failAfter_ bytes have been handed out, every further read throws, even at the end of
    // the contents. Without a read failure, failAfter_ is npos and this cannot be reached.
    if (position_ >= failAfter_)
      throw FileSystemError(failure_.Kind, failure_.Code, SystemText("cannot read", path_, failure_.Code));
    // With 10 bytes, failAfter 6 and piece size 4, reads return 4, then 2, then throw.
    size_t n = std::min({buffer.size(), contents_.size() - position_, failAfter_ - position_});
    if (pieceSize_ != 0) n = std::min(n, pieceSize_);
    std::memcpy(buffer.data(), contents_.data() + position_, n);
    position_ += n;
    return n;
  }
  std::optional<uint64_t> Size() override { return contents_.size(); }

 private:
  std::string path_;
  std::string contents_;
  size_t pieceSize_;
  size_t failAfter_;
  SimulatedFailure failure_;
  size_t position_ = 0;
};

}  // namespace

Ref<IInputFile> TSimulatedFileSystem::OpenForReading(const std::string& path) {
  auto it = files_.find(path);
  // A missing file gives an empty Ref, not an exception.
  if (it == files_.end()) return {};
  size_t failAfter = readFailure_ ? readFailure_->After : std::string::npos;
  SimulatedFailure failure = readFailure_ ? readFailure_->Failure : SimulatedFailure{};
  return Make<IInputFile, TSimulatedInputFile>(path, it->second, pieceSize_, failAfter, failure);
}

void TSimulatedFileSystem::ReplaceFile(const std::string& path, std::string_view contents) {
  if (writeFailure_)
    throw FileSystemError(writeFailure_->Kind, writeFailure_->Code,
                          SystemText("cannot write", path, writeFailure_->Code));
  files_[path] = std::string(contents);
}

std::optional<std::string> TSimulatedFileSystem::Contents(const std::string& path) const {
  auto it = files_.find(path);
  if (it == files_.end()) return std::nullopt;
  return it->second;
}

}  // namespace zelvo::platform

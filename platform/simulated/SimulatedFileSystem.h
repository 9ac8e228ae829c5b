#pragma once
// Files held in memory, for tests and fuzzing: reads can be handed out in small pieces, and reads
// or writes can be made to fail the way a real disk fails.

#include <cstddef>
#include <map>
#include <optional>
#include <string>

#include "platform/FileSystem.h"

namespace zelvo::platform {

struct SimulatedFailure {
  IoFailure Kind = IoFailure::Other;
  int Code = 0;
};

class TSimulatedFileSystem final : public TInterfacedObject<IFileSystem> {
 public:
  Ref<IInputFile> OpenForReading(const std::string& path) override;
  void ReplaceFile(const std::string& path, std::string_view contents) override;

  void Put(const std::string& path, std::string contents) { files_[path] = std::move(contents); }
  // The file's contents; empty when there is no such file.
  std::optional<std::string> Contents(const std::string& path) const;

  // Every read hands out at most this many bytes (0 means all that is asked for).
  void SetReadPieceSize(size_t bytes) { pieceSize_ = bytes; }
  // Reads of any file fail once this many bytes have been read from it.
  void FailReadsAfter(size_t bytes, SimulatedFailure failure) { readFailure_ = {bytes, failure}; }
  // Every replacement fails and leaves the files as they were.
  void FailWrites(SimulatedFailure failure) { writeFailure_ = failure; }

 private:
  struct ReadFailure {
    size_t After;
    SimulatedFailure Failure;
  };
  std::map<std::string, std::string> files_;
  size_t pieceSize_ = 0;
  std::optional<ReadFailure> readFailure_;
  std::optional<SimulatedFailure> writeFailure_;
};

}  // namespace zelvo::platform

#pragma once
// The dump files the command line names. "-" stands for the standard input (--dump) or output
// (--save), and so do /dev/stdin and /dev/stdout, which may be pipes that no regular-file reader
// takes. Every error names the file and gives the system's reason.

#include <string>
#include <vector>

#include "platform/simulated/CpuidDump.h"

namespace cpuinfo {

// Throws CpuidDumpError.
zelvo::platform::CpuidDumpContents ReadDumpFile(const std::string& path);

// Through the file system's ReplaceFile, so a failed save leaves the old file as it was; a target
// that exists and is no regular file is refused before anything is opened. Throws
// std::runtime_error "PATH: reason".
void SaveDumpFile(const std::vector<zelvo::platform::CpuidTable>& processors, const std::string& path);

// Whether `path` names the standard output for SaveDumpFile.
bool IsStandardOutput(const std::string& path);

}  // namespace cpuinfo

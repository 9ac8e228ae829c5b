#pragma once
// What the machine and the operating system say about themselves. Processor facts, version and
// registered owner are fixed when the object is made; memory, names and folders are asked anew
// on every read.

#include <cstdint>
#include <stdexcept>
#include <string>

#include "sysinfo/GetArchitecture.h"

namespace zelvo::sysinfo {

// A registered-owner value of a type other than text: "Invalid data type for '<value name>'".
class SystemInfoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

constexpr std::string_view kDefaultRegUserName = "Unknown user";
constexpr std::string_view kDefaultRegCompanyName = "Unknown company";
constexpr std::string_view kUnknownName = "Unknown";

class TSystemInfo {
 public:
  // Throws SystemInfoError for a registered-owner value of the wrong type.
  explicit TSystemInfo(const ArchitectureSnapshot& architecture = GetArchitecture());

  int32_t NumberOfProcessors() const { return numberOfProcessors_; }
  std::string Architecture() const { return architecture_; }
  std::string ProcessorType() const { return processorType_; }
  // Kilobytes, at most 2147483647.
  int32_t TotalPhysMemory() const;
  int32_t AvailPhysMemory() const;
  int32_t TotalSwapMemory() const;
  int32_t AvailSwapMemory() const;
  // Installed and available memory, in kilobytes as above, from one reading of the system.
  struct PhysMemoryFigures {
    int32_t Total = 0;
    int32_t Available = 0;
  };
  PhysMemoryFigures PhysMemory() const;
  std::string RegUserName() const { return regUserName_; }
  std::string RegCompanyName() const { return regCompanyName_; }
  std::string ComputerName() const;
  std::string NetworkUserName() const;
  std::string SystemDirectory() const;
  std::string WindowsDirectory() const;
  std::string TempDirectory() const;
  std::string MajorVersion() const { return majorVersion_; }
  std::string MinorVersion() const { return minorVersion_; }
  std::string BuildNumber() const { return buildNumber_; }
  std::string Platform() const { return platform_; }

 private:
  std::string majorVersion_;
  std::string minorVersion_;
  std::string buildNumber_;
  std::string platform_;
  std::string regUserName_;
  std::string regCompanyName_;
  std::string architecture_;
  std::string processorType_;
  int32_t numberOfProcessors_;
};

}  // namespace zelvo::sysinfo

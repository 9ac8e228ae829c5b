// Any file contents read as "settings.ini": lines are applied in order and a failure is the
// conversion error, or the refusal of a file over 64 KiB, never anything else. The file is handed out in small pieces.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/settings/SettingsFiles.h"
#include "platform/simulated/SimulatedFileSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zelvo;
  auto files = Make<platform::IFileSystem, platform::TSimulatedFileSystem>();
  auto* simulated = static_cast<platform::TSimulatedFileSystem*>(files.get());
  platform::ScopedService<platform::IFileSystem> scope(files);
  simulated->Put("/d/settings.ini", std::string(reinterpret_cast<const char*>(data), size));
  simulated->SetReadPieceSize(size % 7 + 1);

  int expected = 1;
  settings::MonitorSettings record;
  try {
    settings::ReadSettingsFile("/d/settings.ini", [&](int line, const settings::SettingValue& value) {
      if (line != expected++) std::abort();
      settings::SetSetting(record, line, value);
    });
    if (expected != settings::kSettingLineCount + 1) std::abort();
  } catch (const settings::SettingsFileError& e) {
    // A file over 64 KiB is refused whole, before any line is applied.
    const bool tooLarge = e.ErrorKind() == settings::SettingsFileError::Kind::TooLarge;
    if (tooLarge != (size > 64 * 1024)) std::abort();
    if (tooLarge ? expected != 1
                 : e.ErrorKind() != settings::SettingsFileError::Kind::InvalidInteger || e.Line() != expected)
      std::abort();
  }
  return 0;
}

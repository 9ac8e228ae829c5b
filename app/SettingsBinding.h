#pragma once
// Where the settings live while the program runs: in the parts of the main window and the
// controls of the settings dialog. These put a file's lines into them and take a snapshot back.

#include <cstdint>

#include "app/settings/MonitorSettings.h"
#include "app/settings/SettingLines.h"

namespace zelvo {

class TForm1;
class TForm2;

// Sets the targets of one "settings.ini" line (1 to 11) on both windows.
void ApplySettingLine(TForm1& form1, TForm2& form2, int line, const settings::SettingValue& value);
// Line 1 of "position.ini" is the window's top, line 2 its left.
void ApplyPositionLine(TForm1& form1, int line, std::int32_t value);

// The eleven values as the windows hold them now.
settings::MonitorSettings CaptureSettings(const TForm1& form1, const TForm2& form2);

// Reads "position.ini" and "settings.ini" from the main window's data folder into the windows,
// line by line; the first bad line stops reading with a SettingsFileError.
void LoadPositionAndSettings(TForm1& form1, TForm2& form2);
// Writes "settings.ini" into the main window's data folder from the windows.
void SaveSettingsFile(const TForm1& form1, const TForm2& form2);

}  // namespace zelvo

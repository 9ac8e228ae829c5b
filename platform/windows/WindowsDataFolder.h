#pragma once
// Where the monitor keeps "settings.ini" and "position.ini" on Windows. A start from its own
// folder (the portable way) keeps them beside it. A start from the system or Windows folder (a Run
// key, a shortcut without "Start in", the Task Scheduler) or from a folder the user cannot write
// (Program Files) would lose them, so there the per-user folder %APPDATA%\Zelvo, created when
// first needed, takes the start folder's place.

#include <string>
#include <vector>

namespace zelvo::platform {

// Whether a start in `start` keeps the files elsewhere: it is one of `systemFolders` (compared as
// the file system compares names, without regard to case) or nothing can be created in it.
bool NeedsPerUserFolder(const std::wstring& start, const std::vector<std::wstring>& systemFolders);

// Makes %APPDATA%\Zelvo the current folder when the start folder needs it (before the monitor
// records its data folder). Returns the folder the files go to, in UTF-8; the start folder stays
// when the per-user one cannot be made.
std::string SettleDataFolder();

}  // namespace zelvo::platform

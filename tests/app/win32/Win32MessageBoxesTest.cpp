// The Win32 message boxes: a long text wraps and keeps both ends as on Linux, and a box shown
// while the main window's dialog is open belongs to the dialog.

#include "app/win32/Win32MessageBoxes.h"

#include <gtest/gtest.h>

#include <string>

#include "app/ErrorReport.h"
#include "app/settings/SettingsFiles.h"
#include "settings/TempFolder.h"

namespace zelvo::win32 {
namespace {

std::vector<std::wstring> LinesOf(const std::wstring& text) {
  std::vector<std::wstring> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find(L"\r\n", start)) != std::wstring::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  lines.push_back(text.substr(start));
  return lines;
}

TEST(Win32MessageBoxes, LongRunsWrapAndBothEndsStay) {
  // A 5,000-character bad line of "settings.ini", as the error report shows it.
  const std::string line = "12" + std::string(4996, '7') + "x!";
  const std::wstring shown = BoxText(ErrorReportText("'" + line + "' is not a valid integer value"));
  const std::vector<std::wstring> lines = LinesOf(shown);
  for (const std::wstring& l : lines) EXPECT_LE(l.size(), 60u) << "a line as wide as " << l.size();
  EXPECT_EQ(shown.substr(0, 3), L"'12");
  const std::wstring end = L"7x!' is not a valid integer value.";
  EXPECT_EQ(shown.substr(shown.size() - end.size()), end);

  // Blanks and the program's own line breaks start a new run; the words are left whole.
  EXPECT_EQ(BoxText("first line\rsecond"), L"first line\r\nsecond");
  const std::wstring words = BoxText(std::string(59, 'a') + " " + std::string(59, 'b'));
  EXPECT_EQ(words.find(L"\r\n"), std::wstring::npos);
  // A character outside the basic plane is never cut in two.
  std::string pairs;
  for (int i = 0; i < 40; ++i) pairs += "\xF0\x9F\x93\x81";
  for (const std::wstring& l : LinesOf(BoxText(pairs))) {
    ASSERT_FALSE(l.empty());
    EXPECT_FALSE(l.front() >= 0xDC00 && l.front() <= 0xDFFF) << "a line starts with the second half of a pair";
  }
}

// A line saved by an older editor in the ANSI code page ("caf\xE9") is no UTF-8: the box shows it
// as the system's own programs read that file, not as "caf" and a blank.
TEST(Win32MessageBoxes, AnAnsiSavedLineShowsInTheAnsiCodePage) {
  testing::TempFolder folder;
  const std::string path = folder.File("settings.ini");
  testing::WriteWholeFile(path, "caf\xE9\r\n");
  std::string message;
  try {
    settings::ReadSettingsFile(path, [](int, const settings::SettingValue&) {});
  } catch (const settings::SettingsFileError& e) {
    message = e.Message();
  }
  ASSERT_EQ(message, "'caf\xE9' is not a valid integer value");
  wchar_t ansi[8] = {};
  ASSERT_EQ(::MultiByteToWideChar(CP_ACP, 0, "caf\xE9", 4, ansi, 8), 4);
  ASSERT_NE(ansi[3], L'\uFFFD') << "code page " << ::GetACP() << " has no character for the byte";
  EXPECT_EQ(BoxText(ErrorReportText(message)), std::wstring(L"'") + ansi + L"' is not a valid integer value.");
}

TEST(Win32MessageBoxes, BoxesBelongToTheDialogWhileItIsShown) {
  const auto window = [](HWND owner, DWORD style) {
    return UniqueWindow(
        ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP | style, 0, 0, 100, 100, owner, nullptr, Instance(), nullptr));
  };
  UniqueWindow main = window(nullptr, WS_VISIBLE);
  UniqueWindow dialog = window(main.get(), 0);
  ASSERT_TRUE(main && dialog) << "no window could be made (under Wine: is there an X display?)";
  EXPECT_EQ(BoxOwner(main.get()), main.get());
  ::ShowWindow(dialog.get(), SW_SHOW);
  ::SetActiveWindow(dialog.get());
  ::EnableWindow(main.get(), FALSE);  // the dialog is modal
  EXPECT_EQ(BoxOwner(main.get()), dialog.get());
  ::EnableWindow(main.get(), TRUE);
  ::ShowWindow(dialog.get(), SW_HIDE);  // closed, kept for the next time
  EXPECT_EQ(BoxOwner(main.get()), main.get());
}

}  // namespace
}  // namespace zelvo::win32

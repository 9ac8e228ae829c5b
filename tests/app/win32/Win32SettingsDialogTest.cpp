// The settings dialog on Win32 with the window logic behind it, opened by the "Settings" command:
// a tool window owned by the main window, the focus on the interval field, the field in its place
// refusing a letter, and a failed Save whose error box belongs to the dialog, so the main window
// stays disabled until the dialog closes.

#include "app/win32/Win32SettingsDialog.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Unit1.h"
#include "app/design/MainWindowDesign.h"
#include "app/win32/Win32Dpi.h"
#include "app/win32/Win32MainWindow.h"
#include "logic/FakeDesktop.h"
#include "logic/FixedWorkArea.h"
#include "logic/ScriptedReadings.h"
#include "settings/TempFolder.h"

namespace zelvo::win32 {
namespace {

// What a user does, one step at a time, from whichever message loop runs: the dialog's, or that of
// a box over it. A step that finds nothing to act on yet is tried again at the next tick.
class UserSteps {
 public:
  using Step = std::function<bool()>;
  explicit UserSteps(std::vector<Step> steps) : steps_(std::move(steps)) {
    current_ = this;
    timer_ = ::SetTimer(nullptr, 0, 100, &UserSteps::Tick);
  }
  ~UserSteps() {
    ::KillTimer(nullptr, timer_);
    current_ = nullptr;
  }
  UserSteps(const UserSteps&) = delete;
  UserSteps& operator=(const UserSteps&) = delete;

  std::size_t Done() const { return next_; }

 private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    UserSteps* self = current_;
    if (self == nullptr || self->running_ || self->next_ == self->steps_.size()) return;
    self->running_ = true;
    const bool done = self->steps_[self->next_]();
    self->running_ = false;
    // About ten seconds for a window to come.
    if (done || ++self->tries_ == 100) {
      if (!done) ADD_FAILURE() << "step " << self->next_ + 1 << " found nothing to act on";
      ++self->next_;
      self->tries_ = 0;
    }
  }

  static inline UserSteps* current_ = nullptr;
  std::vector<Step> steps_;
  std::size_t next_ = 0;
  int tries_ = 0;
  bool running_ = false;
  UINT_PTR timer_ = 0;
};

std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  ::GetClassNameW(window, name, 64);
  return name;
}

std::wstring TextOf(HWND window) {
  wchar_t text[256] = {};
  ::GetWindowTextW(window, text, 256);
  return text;
}

// The visible windows of this thread of the class `className`, children too when `parent` is given.
std::vector<HWND> Windows(const wchar_t* className, HWND parent = nullptr) {
  struct Search {
    const wchar_t* className;
    std::vector<HWND> found;
  } search{className, {}};
  struct Collect {
    static BOOL CALLBACK Window(HWND window, LPARAM context) {
      auto* s = reinterpret_cast<Search*>(context);
      if (::IsWindowVisible(window) && ClassOf(window) == s->className) s->found.push_back(window);
      return TRUE;
    }
  };
  const WNDENUMPROC collect = &Collect::Window;
  if (parent != nullptr)
    ::EnumChildWindows(parent, collect, reinterpret_cast<LPARAM>(&search));
  else
    ::EnumThreadWindows(::GetCurrentThreadId(), collect, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// The text of a box's static texts (its message).
std::wstring BoxMessage(HWND box) {
  std::wstring text;
  for (HWND label : Windows(L"Static", box)) text += TextOf(label);
  return text;
}

// A click on a button of the dialog, as the button reports it to the dialog.
void Click(HWND dialog, const wchar_t* caption) {
  HWND button = nullptr;
  for (HWND b : Windows(L"Button", dialog))
    if (TextOf(b) == caption) button = b;
  ASSERT_NE(button, nullptr) << "no button " << ::testing::PrintToString(std::wstring(caption));
  ::SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(button), BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

class SettingsDialogFixture : public ::testing::Test {
 protected:
  SettingsDialogFixture() {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_UPDOWN_CLASS | ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
    ::InitCommonControlsEx(&controls);
    main_ = std::make_unique<TWin32MainWindow>();
    dialog_ = std::make_unique<TWin32SettingsDialog>(main_->Handle());
    form1_ = std::make_unique<TForm1>(*main_, *dialog_, readings_,
                                      Make<IWorkArea, test::TFixedWorkArea>(TRect{0, 0, 1024, 738}));
    form1_->DataDirectory = data_.Path();
  }
  ~SettingsDialogFixture() override {
    form1_.reset();
    dialog_.reset();
    main_.reset();
  }
  void SetUp() override {
    ASSERT_TRUE(main_->Handle() && dialog_->Handle()) << "no window could be made (under Wine: is there an X display?)";
  }

  HWND Main() const { return main_->Handle(); }
  HWND Dialog() const { return dialog_->Handle(); }

  // A place in the dialog's client area.
  RECT PlaceInDialog(HWND window) const {
    RECT r;
    ::GetWindowRect(window, &r);
    ::MapWindowPoints(nullptr, Dialog(), reinterpret_cast<POINT*>(&r), 2);
    return r;
  }

  test::FakeDesktop desktop_;
  zelvo::testing::TempFolder data_;
  Ref<test::TScriptedReadings> readings_{new test::TScriptedReadings};
  std::unique_ptr<TWin32MainWindow> main_;
  std::unique_ptr<TWin32SettingsDialog> dialog_;
  std::unique_ptr<TForm1> form1_;
};

TEST_F(SettingsDialogFixture, IsAToolWindowOfTheMainWindowWithNoSystemMenu) {
  EXPECT_EQ(::GetWindow(Dialog(), GW_OWNER), Main());
  EXPECT_NE(::GetWindowLongW(Dialog(), GWL_EXSTYLE) & WS_EX_TOOLWINDOW, 0) << "a taskbar button and an Alt+Tab entry";
  const LONG style = ::GetWindowLongW(Dialog(), GWL_STYLE);
  EXPECT_NE(style & WS_CAPTION, 0);
  EXPECT_EQ(style & WS_SYSMENU, 0);
  // In the pixels of the desktop's density: 225 x 469 at 96 dots per inch.
  const unsigned dpi = WindowDpi(Dialog());
  // A run on a desktop of another density names it, so a density the program missed fails here.
  if (const char* expected = std::getenv("ZELVO_TEST_DPI")) {
    EXPECT_EQ(dpi, std::strtoul(expected, nullptr, 10));
  }
  RECT client;
  ::GetClientRect(Dialog(), &client);
  EXPECT_EQ(client.right, Scaled(225, dpi));
  EXPECT_EQ(client.bottom, Scaled(469, dpi));
}

// A move to a monitor of another density, as Windows reports it: the window takes the suggested
// place, and its client area, its controls' places and their font follow the new density.
TEST_F(SettingsDialogFixture, FollowsAMoveToAMonitorOfAnotherDensity) {
  // Shown, so its controls are found.
  ::ShowWindow(Dialog(), SW_SHOWNOACTIVATE);
  const std::vector<HWND> fields = Windows(L"Edit", Dialog());
  ASSERT_EQ(fields.size(), 1u) << "the dialog has no interval field";
  const HWND field = fields.front();
  const HWND buttons = ::GetWindow(field, GW_CHILD);
  ASSERT_NE(buttons, nullptr) << "the interval field has no buttons";
  const auto client = [](HWND window) {
    RECT r;
    ::GetClientRect(window, &r);
    return TSize{r.right, r.bottom};
  };
  // Back to 96 last, so a density the desktop does not have is undone too.
  for (const unsigned dpi : {120u, 144u, 192u, 288u, 96u}) {
    SCOPED_TRACE(dpi);
    for (const HWND window : {Dialog(), Main()}) {
      RECT suggested;
      ::GetWindowRect(window, &suggested);
      ::OffsetRect(&suggested, 7 - suggested.left, 5 - suggested.top);
      ::SendMessageW(window, kWmDpiChanged, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
      RECT now;
      ::GetWindowRect(window, &now);
      EXPECT_EQ(now.left, 7);
      EXPECT_EQ(now.top, 5);
    }
    EXPECT_EQ(client(Dialog()), Scaled(TSize{225, 469}, dpi));
    EXPECT_EQ(client(Main()), Scaled(TSize{193, 89}, dpi));
    // The frame drags the main window, the panel does not, both read at the new density: the
    // pixels either side of the panel's top-left corner, and the window's last pixel.
    const TRect panel = main_window::Part("Panel1").Place;
    struct Hit {
      int x, y;
      LRESULT expected;
    };
    const int left = Scaled(panel.Left, dpi), top = Scaled(panel.Top, dpi);
    for (const Hit& hit : {Hit{left - 1, top, HTCAPTION}, Hit{left, top, HTCLIENT},
                           Hit{Scaled(193, dpi) - 1, Scaled(89, dpi) - 1, HTCAPTION}}) {
      POINT at{hit.x, hit.y};
      ::ClientToScreen(Main(), &at);
      EXPECT_EQ(::SendMessageW(Main(), WM_NCHITTEST, 0, MAKELPARAM(at.x, at.y)), hit.expected)
          << "client pixel " << hit.x << "," << hit.y;
    }
    const RECT place = PlaceInDialog(field);
    EXPECT_EQ(place.left, Scaled(80, dpi));
    EXPECT_EQ(place.top, Scaled(8, dpi));
    EXPECT_EQ(place.right, Scaled(80 + 73, dpi));
    EXPECT_EQ(place.bottom, Scaled(8 + 22, dpi));
    // The buttons at the field's right edge, their width scaled too.
    RECT inside;
    ::GetClientRect(field, &inside);
    RECT buttonsPlace;
    ::GetWindowRect(buttons, &buttonsPlace);
    ::MapWindowPoints(nullptr, field, reinterpret_cast<POINT*>(&buttonsPlace), 2);
    EXPECT_EQ(buttonsPlace.right, inside.right);
    EXPECT_EQ(buttonsPlace.right - buttonsPlace.left, Scaled(16, dpi));
    LOGFONTW font{};
    ASSERT_TRUE(::GetObjectW(reinterpret_cast<HFONT>(::SendMessageW(field, WM_GETFONT, 0, 0)), sizeof font, &font));
    EXPECT_EQ(font.lfHeight, -Scaled(11, dpi));
  }
}

TEST_F(SettingsDialogFixture, OpensOnTheFieldAndStaysModalThroughAFailedSavesBox) {
  // Save fails: "settings.ini" is there, read-only.
  const std::string settings = data_.File("settings.ini");
  zelvo::testing::WriteWholeFile(settings, "500\r\n");
  ASSERT_TRUE(::SetFileAttributesW(Wide(settings).c_str(), FILE_ATTRIBUTE_READONLY));
  HWND field = nullptr;
  UserSteps steps({
      [&] {
        // Opened: the focus is in the interval field, which stands in its place and takes no letter.
        field = ::GetFocus();
        EXPECT_EQ(ClassOf(field), L"Edit");
        const RECT place = PlaceInDialog(field);
        const unsigned dpi = WindowDpi(Dialog());
        EXPECT_EQ(place.left, Scaled(80, dpi));
        EXPECT_EQ(place.top, Scaled(8, dpi));
        EXPECT_EQ(place.right, Scaled(80 + 73, dpi));
        EXPECT_EQ(place.bottom, Scaled(8 + 22, dpi));
        const std::wstring before = TextOf(field);
        ::SendMessageW(field, WM_CHAR, L'x', 0);
        EXPECT_EQ(TextOf(field), before) << "a letter was taken";
        EXPECT_FALSE(::IsWindowEnabled(Main()));
        Click(Dialog(), L"Save");
        return true;
      },
      [&] {
        // The error box, over the dialog and owned by it.
        const std::vector<HWND> boxes = Windows(L"#32770");
        if (boxes.empty()) return false;
        const HWND box = boxes.front();
        EXPECT_EQ(::GetWindow(box, GW_OWNER), Dialog());
        EXPECT_EQ(TextOf(box), L"Zelvo");
        EXPECT_NE(BoxMessage(box).find(L"File access denied: "), std::wstring::npos) << BoxMessage(box);
        EXPECT_FALSE(::IsWindowEnabled(Dialog()));
        EXPECT_FALSE(::IsWindowEnabled(Main()));
        ::PostMessageW(box, WM_COMMAND, IDOK, 0);
        return true;
      },
      [&] {
        // The box is gone: the dialog is open and usable again, the main window still disabled.
        if (!Windows(L"#32770").empty()) return false;
        EXPECT_TRUE(::IsWindowVisible(Dialog()));
        EXPECT_TRUE(::IsWindowEnabled(Dialog()));
        EXPECT_FALSE(::IsWindowEnabled(Main())) << "the box gave the main window back while the dialog is open";
        Click(Dialog(), L"Abort");
        return true;
      },
  });
  form1_->Settings1Click();
  EXPECT_EQ(steps.Done(), 3u) << "the dialog closed before every step ran";
  EXPECT_FALSE(::IsWindowVisible(Dialog()));
  EXPECT_TRUE(::IsWindowEnabled(Main()));
  ::SetFileAttributesW(Wide(settings).c_str(), FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(zelvo::testing::ReadWholeFile(settings), "500\r\n");
}

}  // namespace
}  // namespace zelvo::win32

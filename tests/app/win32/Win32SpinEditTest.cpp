// The settings dialog's interval field on Win32: 73 pixels wide with its buttons inside it, and
// only what the field's rule allows typed or pasted into it.

#include "app/win32/Win32SpinEdit.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/NumberFormat.h"

namespace zelvo::win32 {
namespace {

// The field on a hidden window, with the decimal separator given.
class SpinEditFixture : public ::testing::Test {
 protected:
  explicit SpinEditFixture(const char* decimal = ",")
      : separators_(
            Make<platform::INumberFormat, platform::TFixedNumberFormat>(platform::NumberSeparators{decimal, ""})) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_UPDOWN_CLASS | ICC_STANDARD_CLASSES};
    ::InitCommonControlsEx(&controls);
    parent_.reset(
        ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 225, 100, nullptr, nullptr, Instance(), nullptr));
    field_ = std::make_unique<TWin32SpinEdit>(parent_.get(), RECT{80, 8, 153, 30}, 1000, nullptr);
  }
  void SetUp() override {
    ASSERT_TRUE(parent_ && field_->Handle()) << "no window could be made (under Wine: is there an X display?)";
  }

  // The field's place in its parent.
  RECT Place(HWND window) const {
    RECT r;
    ::GetWindowRect(window, &r);
    ::MapWindowPoints(nullptr, parent_.get(), reinterpret_cast<POINT*>(&r), 2);
    return r;
  }
  std::wstring Text() const {
    wchar_t text[64] = {};
    ::GetWindowTextW(field_->Handle(), text, 64);
    return text;
  }
  // Types `text` at the end of the field.
  void Type(const std::wstring& text) {
    ::SendMessageW(field_->Handle(), EM_SETSEL, 64, 64);
    for (const wchar_t c : text) ::SendMessageW(field_->Handle(), WM_CHAR, c, 0);
  }

  platform::ScopedService<platform::INumberFormat> separators_;
  UniqueWindow parent_;
  std::unique_ptr<TWin32SpinEdit> field_;
};

TEST_F(SpinEditFixture, KeepsItsPlaceWithTheButtonsInside) {
  const RECT field = Place(field_->Handle());
  EXPECT_EQ(field.left, 80);
  EXPECT_EQ(field.top, 8);
  EXPECT_EQ(field.right - field.left, 73);
  EXPECT_EQ(field.bottom - field.top, 22);
  ASSERT_NE(field_->Buttons(), nullptr);
  const RECT buttons = Place(field_->Buttons());
  EXPECT_GT(buttons.right - buttons.left, 0);
  EXPECT_GE(buttons.left, field.left);
  EXPECT_LE(buttons.right, field.right);
  EXPECT_GE(buttons.top, field.top);
  EXPECT_LE(buttons.bottom, field.bottom);
  EXPECT_EQ(::GetParent(field_->Buttons()), field_->Handle());
}

TEST_F(SpinEditFixture, TakesDigitsSignsAndTheDecimalSeparatorOnly) {
  struct TypingCase {
    const wchar_t* typed;
    const wchar_t* shown;  // after "100"
  };
  constexpr auto kCases = std::to_array<TypingCase>({
      {L"7", L"1007"},
      {L"x", L"100"},
      {L"7x5", L"10075"},
      {L"+-", L"100+-"},
      {L",5", L"100,5"},  // the user's decimal separator
      {L".", L"100"},     // not this user's
      {L" ", L"100"},
      {L"\u0663", L"100"},  // a digit of another script
      {L"\b", L"10"},       // backspace still deletes
  });
  for (const TypingCase& c : kCases) {
    field_->SetValue(100);
    Type(c.typed);
    EXPECT_EQ(Text(), c.shown) << "typed: " << testing::PrintToString(std::wstring(c.typed));
  }
  ::SetWindowTextW(field_->Handle(), L"");
  Type(L"2x50");
  EXPECT_EQ(field_->Value(), 250);  // the letter never reached the field, which would read as 100
}

TEST_F(SpinEditFixture, PastesOnlyTextItWouldTakeTyped) {
  const auto paste = [&](const std::wstring& text) {
    ASSERT_TRUE(::OpenClipboard(parent_.get()));
    ::EmptyClipboard();
    HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    std::copy_n(text.c_str(), text.size() + 1, static_cast<wchar_t*>(::GlobalLock(memory)));
    ::GlobalUnlock(memory);
    ASSERT_NE(::SetClipboardData(CF_UNICODETEXT, memory), nullptr);
    ::CloseClipboard();
    field_->SetValue(100);
    ::SendMessageW(field_->Handle(), EM_SETSEL, 0, -1);
    ::SendMessageW(field_->Handle(), WM_PASTE, 0, 0);
  };
  paste(L"250");
  EXPECT_EQ(Text(), L"250");
  paste(L"7x5");
  EXPECT_EQ(Text(), L"100");
}

}  // namespace
}  // namespace zelvo::win32

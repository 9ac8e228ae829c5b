/*
 * Fakes of the window-part interfaces keep what the logic sets in public fields, record calls such
 * as balloons, error boxes and colour-dialog openings, and hold each attached handler so a test
 * can fire it through Raise. FakeOf maps each interface to its fake, and TFake names that type.
 * TFakeMainWindow and TFakeSettingsDialog declare one fake per row of the part lists through the
 * X-macros and set start values from the design rows. The two Parts classes hand pointers to those
 * fakes to the logic, so the fake structs must outlive the parts built on them.
 */
#pragma once
// Test doubles of the window parts: each keeps what the logic gave it and lets a test raise its
// events, so the handlers run without any toolkit. They start as the windows are designed.

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/design/MainWindowDesign.h"
#include "app/design/SettingsDialogDesign.h"
#include "app/toolkit/MainWindowParts.h"
#include "app/toolkit/SettingsDialogParts.h"

namespace zelvo::test {

// Runs a handler the logic attached, as the toolkit would on the event.
inline void Raise(const std::function<void()>& handler) {
  // An event with no handler attached is an empty std::function; skipping it makes raising it a
  // no-op instead of throwing std::bad_function_call.
  if (handler) handler();
}

class TFakeWindow final : public IDialogWindow {
 public:
  TPoint Position() const override { return position; }
  void Move(TPoint topLeft) override { position = topLeft; }
  TSize ClientSize() const override { return size; }
  TColor Color() const override { return color; }
  void SetColor(TColor c) override { color = c; }
  bool StaysOnTop() const override { return onTop; }
  void SetStayOnTop(bool on) override { onTop = on; }
  bool Visible() const override { return visible; }
  void Show() override { visible = true; }
  void Hide() override { visible = false; }
  // Also shows the window, and counts the calls in broughtToFront.
  void BringToFront() override {
    visible = true;
    ++broughtToFront;
  }
  // As a toolkit does: asks the logic, and closes when it agrees.
  void Close() override {
    // With no close query attached the window closes at once; a query answering false leaves it
    // visible and closed unchanged.
    if (!closeQuery || closeQuery()) {
      visible = false;
      ++closed;
    }
  }
  void OnActivate(std::function<void()> h) override { activate = std::move(h); }
  void OnCloseQuery(std::function<bool()> h) override { closeQuery = std::move(h); }
  void OnBorderDragHitTest(std::function<bool(TPoint)> h) override { dragHitTest = std::move(h); }
  // Visible while `whileShown` runs (the user at work), then hidden again.
  bool ShowModal() override {
    ++modalShowings;
    visible = true;
    // Cleared so that an answer from an earlier showing cannot end this one.
    answer.reset();
    Raise(whileShown);
    // If whileShown never calls EndModal, the window stays visible and the showing returns false.
    if (answer) visible = false;
    return answer.value_or(false);
  }
  // Only records the answer; ShowModal reads it once whileShown returns.
  void EndModal(bool accepted) override { answer = accepted; }

  TPoint position;
  // ClientSize reads this field and no method changes it.
  TSize size{193, 89};
  TColor color = main_window::kWindowColor;
  bool onTop = false;
  bool visible = false;
  int broughtToFront = 0;
  int closed = 0;
  int modalShowings = 0;
  std::function<void()> activate;
  std::function<bool()> closeQuery;
  std::function<bool(TPoint)> dragHitTest;
  std::function<void()> whileShown;
  std::optional<bool> answer;  // how the last modal showing ended, if it did
};

class TFakePanel final : public IPanel {
 public:
  TColor Color() const override { return color; }
  void SetColor(TColor c) override { color = c; }
  TColor color = main_window::kWindowColor;
};

class TFakeStaticText final : public IStaticText {
 public:
  std::string Caption() const override { return caption; }
  void SetCaption(const std::string& c) override { caption = c; }
  TColor FontColor() const override { return fontColor; }
  void SetFontColor(TColor c) override { fontColor = c; }
  TColor Color() const override { return color; }
  void SetColor(TColor c) override { color = c; }
  TStaticBorder BorderStyle() const override { return border; }
  void SetBorderStyle(TStaticBorder b) override { border = b; }

  std::string caption = "?";
  TColor fontColor = main_window::kTextFontColor;
  TColor color = main_window::kWindowColor;
  TStaticBorder border = TStaticBorder::Sunken;
};

class TFakeGauge final : public IGauge {
 public:
  int Progress() const override { return progress; }
  // A value past either end of MinValue..MaxValue is stored as that end.
  void SetProgress(int value) override { progress = std::clamp(value, MinValue, MaxValue); }
  TGaugeBorder BorderStyle() const override { return border; }
  void SetBorderStyle(TGaugeBorder b) override { border = b; }
  TColor BackColor() const override { return back; }
  void SetBackColor(TColor c) override { back = c; }
  TColor ForeColor() const override { return fore; }
  void SetForeColor(TColor c) override { fore = c; }

  int progress = 0;
  TGaugeBorder border = TGaugeBorder::Single;
  TColor back = main_window::kGaugeBackColor;
  TColor fore = main_window::kGaugeForeColor;
};

class TFakeTimer final : public ITimer {
 public:
  bool Enabled() const override { return enabled; }
  void SetEnabled(bool e) override { enabled = e; }
  std::uint32_t Interval() const override { return interval; }
  void SetInterval(std::uint32_t ms) override { interval = ms; }
  void OnTimer(std::function<void()> h) override { handler = std::move(h); }

  bool enabled = false;
  std::uint32_t interval = main_window::kRefreshInterval;
  std::function<void()> handler;
};

class TFakeMenuItem final : public IMenuItem {
 public:
  bool Checked() const override { return checked; }
  void SetChecked(bool c) override { checked = c; }
  void OnClick(std::function<void()> h) override { handler = std::move(h); }

  bool checked = false;
  std::function<void()> handler;
};

class TFakePopupMenu final : public IPopupMenu {
 public:
  // Ignores the position; a test sees no trace of a popup.
  void Popup(TPoint) override {}
};

class TFakeTrayIcon final : public ITextTrayIcon {
 public:
  struct Balloon {
    std::string title;
    std::string text;
    TBalloonIcon icon;
    int seconds;
  };

  std::string Text() const override { return text; }
  void SetText(const std::string& t) override { text = t; }
  TColor FontColor() const override { return fontColor; }
  void SetFontColor(TColor c) override { fontColor = c; }
  std::string Hint() const override { return hint; }
  void SetHint(const std::string& h) override { hint = h; }
  // The setters below do nothing, and their getters answer true whatever was set.
  void SetPopupMenu(IPopupMenu*) override {}
  bool MinimizeToTray() const override { return true; }
  void SetMinimizeToTray(bool) override {}
  bool IconVisible() const override { return true; }
  void SetIconVisible(bool) override {}
  void ShowBalloon(const std::string& title, const std::string& t, TBalloonIcon icon, int seconds) override {
    balloons.push_back({title, t, icon, seconds});
  }
  // The main window is the test's fake window.
  void ShowMainWindow() override { window->Show(); }
  void HideMainWindow() override { window->Hide(); }
  void HideTaskbarButton() override { taskbarButtonHidden = true; }
  void OnClick(std::function<void()> h) override { click = std::move(h); }
  void OnMinimizeToTray(std::function<void()> h) override { minimized = std::move(h); }

  IWindow* window = nullptr;
  std::string text = main_window::kTrayText;
  std::string hint = main_window::kTitle;
  TColor fontColor = main_window::kTrayFontColor;
  bool taskbarButtonHidden = false;
  std::vector<Balloon> balloons;
  std::function<void()> click;
  std::function<void()> minimized;
};

// One error box at a time, as the general error report needs; a test closes it.
class TFakeMessageBoxes final : public IMessageBoxes {
 public:
  void ShowInformation(const std::string& text) override { information.push_back(text); }
  bool ShowError(const std::string& text) override {
    // A second box while one is open is refused: false is returned, and neither errors nor
    // openError changes.
    if (openError) return false;
    openError = text;
    errors.push_back(text);
    return true;
  }
  bool ErrorBoxOpen() const override { return openError.has_value(); }
  bool AfterErrorBox(std::function<void()> then) override {
    // Queues then to run when the box closes; with no box open it returns false and the callback
    // never runs.
    if (!openError) return false;
    afterError.push_back(std::move(then));
    return true;
  }
  // The user presses OK.
  void CloseErrorBox() {
    // Reset first, so a callback may open a new box; std::exchange empties the queue before the
    // loop, so callbacks queued by a callback wait for the next close.
    openError.reset();
    for (auto& then : std::exchange(afterError, {})) then();
  }

  std::vector<std::string> information;
  std::vector<std::string> errors;  // every box shown
  std::optional<std::string> openError;
  std::vector<std::function<void()>> afterError;
};

class TFakeButton final : public IButton {
 public:
  void OnClick(std::function<void()> h) override { handler = std::move(h); }
  // Runs the handler directly; a button keeps no state.
  void Click() { Raise(handler); }
  std::function<void()> handler;
};

class TFakeCheckBox final : public ICheckBox {
 public:
  bool Checked() const override { return checked; }
  void SetChecked(bool c) override {
    // Setting the same value raises nothing; only a change fires the OnChange handler, which Click
    // always makes by toggling.
    if (c == checked) return;
    checked = c;
    Raise(handler);
  }
  void OnChange(std::function<void()> h) override { handler = std::move(h); }
  void Click() { SetChecked(!checked); }

  bool checked = false;
  std::function<void()> handler;
};

class TFakeRadioButton final : public IRadioButton {
 public:
  bool Checked() const override { return checked; }
  void SetChecked(bool c) override {
    // Checking clears every button of the group, this one too, before setting it; unchecking
    // touches only this button, and an empty group clears none.
    if (c)
      for (TFakeRadioButton* b : group) b->checked = false;
    checked = c;
  }
  bool checked = false;
  std::vector<TFakeRadioButton*> group;  // every button of its group, itself too
};

class TFakeSpinEdit final : public ISpinEdit {
 public:
  int Value() const override { return value; }
  // Clamped to 100..9999, so 50 is stored as 100 and 12000 as 9999.
  void SetValue(int v) override { value = std::clamp(v, 100, 9999); }
  int value = settings_dialog::kStartInterval;
};

// Answers as the test scripts it: a colour, or nothing for Cancel.
class TFakeColorDialog final : public IColorDialog {
 public:
  // Every call records its starting colour and returns the same scripted answer, nullopt for
  // Cancel.
  std::optional<TColor> Execute(TColor initial) override {
    openedOn.push_back(initial);
    return answer;
  }
  std::optional<TColor> answer;
  std::vector<TColor> openedOn;
};

// Which double stands in for a part of each interface.
template <class Interface>
struct FakeOf;
// The primary template is only declared, so TFake of an interface without a specialisation does
// not compile.
template <>
struct FakeOf<IWindow> {
  using Type = TFakeWindow;
};
template <>
struct FakeOf<IDialogWindow> {
  using Type = TFakeWindow;
};
template <>
struct FakeOf<IPanel> {
  using Type = TFakePanel;
};
template <>
struct FakeOf<IGauge> {
  using Type = TFakeGauge;
};
// Labels and static texts share one fake, as windows and dialog windows share TFakeWindow.
template <>
struct FakeOf<ILabel> {
  using Type = TFakeStaticText;
};
template <>
struct FakeOf<IStaticText> {
  using Type = TFakeStaticText;
};
template <>
struct FakeOf<ITimer> {
  using Type = TFakeTimer;
};
template <>
struct FakeOf<IPopupMenu> {
  using Type = TFakePopupMenu;
};
template <>
struct FakeOf<IMenuItem> {
  using Type = TFakeMenuItem;
};
template <>
struct FakeOf<ITextTrayIcon> {
  using Type = TFakeTrayIcon;
};
template <>
struct FakeOf<IMessageBoxes> {
  using Type = TFakeMessageBoxes;
};
template <>
struct FakeOf<ISpinEdit> {
  using Type = TFakeSpinEdit;
};
template <>
struct FakeOf<IButton> {
  using Type = TFakeButton;
};
template <>
struct FakeOf<IColorDialog> {
  using Type = TFakeColorDialog;
};
template <>
struct FakeOf<ICheckBox> {
  using Type = TFakeCheckBox;
};
template <>
struct FakeOf<IRadioButton> {
  using Type = TFakeRadioButton;
};
template <class Interface>
using TFake = typename FakeOf<Interface>::Type;

// A part's start state as its design row gives it: a caption, a check mark.
inline void StartAsDesigned(TFakeStaticText& text, const TPartDesign& row) { text.caption = row.Caption; }
// These exact overloads win over the template below, which leaves the fake's defaults for every
// other kind of part.
inline void StartAsDesigned(TFakeCheckBox& box, const TPartDesign& row) { box.checked = row.Checked; }
inline void StartAsDesigned(TFakeRadioButton& button, const TPartDesign& row) { button.checked = row.Checked; }
template <class Fake>
void StartAsDesigned(Fake&, const TPartDesign&) {}

// Only radio buttons are collected; the template ignores every other part.
inline void JoinGroup(std::vector<TFakeRadioButton*>& group, TFakeRadioButton& button) { group.push_back(&button); }
template <class Fake>
void JoinGroup(std::vector<TFakeRadioButton*>&, Fake&) {}

// The main window's doubles, one a row of MainWindowPartList.h and named as the parts.
struct TFakeMainWindow {
  TFakeMainWindow() {
    TextTrayIcon1.window = &Window;
// Only the rows the list passes to its middle macro look up their design row, by the part's name
// as a string.
#define ZELVO_PLACED(Interface, Name, ...) StartAsDesigned(Name, main_window::Part(#Name));
    ZELVO_MAIN_WINDOW_PARTS(ZELVO_SKIP, ZELVO_PLACED, ZELVO_SKIP)
#undef ZELVO_PLACED
  }
  // Copying is deleted because the tray icon and the Parts classes hold pointers to these members,
  // which a copy would leave pointing at the original.
  TFakeMainWindow(const TFakeMainWindow&) = delete;
  TFakeMainWindow& operator=(const TFakeMainWindow&) = delete;

// One field per part, with the part's name and the fake type of its interface.
#define ZELVO_FAKE(Interface, Name, ...) TFake<Interface> Name;
  ZELVO_EACH_MAIN_WINDOW_PART(ZELVO_FAKE)
#undef ZELVO_FAKE
};

// The settings dialog's doubles, one a row of SettingsDialogPartList.h and named as the parts.
struct TFakeSettingsDialog {
  TFakeSettingsDialog() {
#define ZELVO_PLACED(Interface, Name, ...) StartAsDesigned(Name, settings_dialog::Part(#Name));
    ZELVO_SETTINGS_DIALOG_PARTS(ZELVO_SKIP, ZELVO_PLACED, ZELVO_SKIP)
#undef ZELVO_PLACED
    // Every radio button of the dialog is in its one group.
    std::vector<TFakeRadioButton*> group;
// The group is gathered first, then copied into each button, so each button's group lists all of
// them, itself included.
#define ZELVO_JOIN(Interface, Name, ...) JoinGroup(group, Name);
    ZELVO_EACH_SETTINGS_DIALOG_PART(ZELVO_JOIN)
#undef ZELVO_JOIN
    for (TFakeRadioButton* button : group) button->group = group;
  }
  TFakeSettingsDialog(const TFakeSettingsDialog&) = delete;
  TFakeSettingsDialog& operator=(const TFakeSettingsDialog&) = delete;

#define ZELVO_FAKE(Interface, Name, ...) TFake<Interface> Name;
  ZELVO_EACH_SETTINGS_DIALOG_PART(ZELVO_FAKE)
#undef ZELVO_FAKE
};

// The doubles as the parts the logic gets.
class TFakeMainWindowParts final : public TMainWindowParts {
 public:
  // Stores the address of each fake in the base's member of the same name followed by an
  // underscore; the fakes must outlive this object.
  explicit TFakeMainWindowParts(TFakeMainWindow& fakes) {
#define ZELVO_SET(Interface, Name, ...) Name##_ = &fakes.Name;
    ZELVO_EACH_MAIN_WINDOW_PART(ZELVO_SET)
#undef ZELVO_SET
  }
};

class TFakeSettingsDialogParts final : public TSettingsDialogParts {
 public:
  explicit TFakeSettingsDialogParts(TFakeSettingsDialog& fakes) {
#define ZELVO_SET(Interface, Name, ...) Name##_ = &fakes.Name;
    ZELVO_EACH_SETTINGS_DIALOG_PART(ZELVO_SET)
#undef ZELVO_SET
  }
};

}  // namespace zelvo::test

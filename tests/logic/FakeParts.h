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
#include "app/toolkit/IMainWindowParts.h"
#include "app/toolkit/ISettingsDialogParts.h"

namespace zelvo::test {

// Runs a handler the logic attached, as the toolkit would on the event.
inline void Raise(const std::function<void()>& handler) {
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
  void BringToFront() override {
    visible = true;
    ++broughtToFront;
  }
  // As a toolkit does: asks the logic, and closes when it agrees.
  void Close() override {
    if (!closeQuery || closeQuery()) {
      visible = false;
      ++closed;
    }
  }
  // Visible while `whileShown` runs (the user at work), then hidden again.
  bool ShowModal() override {
    ++modalShowings;
    visible = true;
    answer.reset();
    Raise(whileShown);
    if (answer) visible = false;
    return answer.value_or(false);
  }
  void EndModal(bool accepted) override { answer = accepted; }

  TPoint position;
  TSize size{193, 89};
  TColor color = main_window::kWindowColor;
  bool onTop = false;
  bool visible = false;
  int broughtToFront = 0;
  int closed = 0;
  int modalShowings = 0;
  std::function<bool()> closeQuery;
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
    if (openError) return false;
    openError = text;
    errors.push_back(text);
    return true;
  }
  bool ErrorBoxOpen() const override { return openError.has_value(); }
  bool AfterErrorBox(std::function<void()> then) override {
    if (!openError) return false;
    afterError.push_back(std::move(then));
    return true;
  }
  // The user presses OK.
  void CloseErrorBox() {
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
  void Click() { Raise(handler); }
  std::function<void()> handler;
};

class TFakeCheckBox final : public ICheckBox {
 public:
  bool Checked() const override { return checked; }
  void SetChecked(bool c) override {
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
    checked = c;
    if (c && other) other->checked = false;
  }
  bool checked = false;
  TFakeRadioButton* other = nullptr;  // the rest of its group
};

class TFakeSpinEdit final : public ISpinEdit {
 public:
  int Value() const override { return value; }
  void SetValue(int v) override { value = std::clamp(v, 100, 9999); }
  int value = settings_dialog::kStartInterval;
};

// Answers as the test scripts it: a colour, or nothing for Cancel.
class TFakeColorDialog final : public IColorDialog {
 public:
  std::optional<TColor> Execute(TColor initial) override {
    openedOn.push_back(initial);
    return answer;
  }
  std::optional<TColor> answer;
  std::vector<TColor> openedOn;
};

class TFakeMainWindowParts final : public IMainWindowParts {
 public:
  TFakeMainWindowParts() {
    tray.window = &window;
    // As the window is designed.
    label1.caption = main_window::Part("Label1").Caption;
    label2.caption = main_window::Part("Label2").Caption;
    staticText1.caption = main_window::Part("StaticText1").Caption;
    staticText2.caption = main_window::Part("StaticText2").Caption;
  }

  IWindow& Window() override { return window; }
  IPanel& Panel1() override { return panel1; }
  IGauge& Gauge1() override { return gauge1; }
  ILabel& Label1() override { return label1; }
  ILabel& Label2() override { return label2; }
  IGauge& Gauge2() override { return gauge2; }
  ITimer& Timer1() override { return timer1; }
  IStaticText& StaticText2() override { return staticText2; }
  IStaticText& StaticText1() override { return staticText1; }
  IPopupMenu& PopupMenu1() override { return popupMenu1; }
  IMenuItem& Restorewindow1() override { return restorewindow1; }
  IMenuItem& Settings1() override { return settings1; }
  IMenuItem& About1() override { return about1; }
  IMenuItem& Stayontopofotherwindows1() override { return stayontop; }
  IMenuItem& Exit1() override { return exit1; }
  ITextTrayIcon& TextTrayIcon1() override { return tray; }
  IMessageBoxes& MessageBoxes() override { return boxes; }

  TFakeWindow window;
  TFakePanel panel1;
  TFakeGauge gauge1;
  TFakeStaticText label1;
  TFakeStaticText label2;
  TFakeGauge gauge2;
  TFakeTimer timer1;
  TFakeStaticText staticText2;
  TFakeStaticText staticText1;
  TFakePopupMenu popupMenu1;
  TFakeMenuItem restorewindow1;
  TFakeMenuItem settings1;
  TFakeMenuItem about1;
  TFakeMenuItem stayontop;
  TFakeMenuItem exit1;
  TFakeTrayIcon tray;
  TFakeMessageBoxes boxes;
};

class TFakeSettingsDialogParts final : public ISettingsDialogParts {
 public:
  TFakeSettingsDialogParts() {
    // As the dialog is designed.
    checkBox1.checked = settings_dialog::Part("CheckBox1").Checked;
    checkBox2.checked = settings_dialog::Part("CheckBox2").Checked;
    checkBox3.checked = settings_dialog::Part("CheckBox3").Checked;
    radioButton1.checked = settings_dialog::Part("RadioButton1").Checked;
    radioButton2.checked = settings_dialog::Part("RadioButton2").Checked;
    radioButton1.other = &radioButton2;
    radioButton2.other = &radioButton1;
  }

  IDialogWindow& Window() override { return window; }
  ISpinEdit& SpinEdit1() override { return spinEdit1; }
  IButton& Button1() override { return button1; }
  IButton& Button2() override { return button2; }
  IButton& Button3() override { return button3; }
  IButton& Button5() override { return button5; }
  IButton& Button6() override { return button6; }
  IColorDialog& ColorDialog1() override { return colorDialog1; }
  ICheckBox& CheckBox2() override { return checkBox2; }
  ICheckBox& CheckBox3() override { return checkBox3; }
  IRadioButton& RadioButton1() override { return radioButton1; }
  IRadioButton& RadioButton2() override { return radioButton2; }
  IButton& Button7() override { return button7; }
  IButton& Button4() override { return button4; }
  IButton& Button8() override { return button8; }
  ICheckBox& CheckBox1() override { return checkBox1; }
  IMessageBoxes& MessageBoxes() override { return boxes; }

  TFakeWindow window;
  TFakeSpinEdit spinEdit1;
  TFakeButton button1;
  TFakeButton button2;
  TFakeButton button3;
  TFakeButton button5;
  TFakeButton button6;
  TFakeColorDialog colorDialog1;
  TFakeCheckBox checkBox2;
  TFakeCheckBox checkBox3;
  TFakeRadioButton radioButton1;
  TFakeRadioButton radioButton2;
  TFakeButton button7;
  TFakeButton button4;
  TFakeButton button8;
  TFakeCheckBox checkBox1;
  TFakeMessageBoxes boxes;
};

}  // namespace zelvo::test

#include "app/Unit2.h"

#include <cstdint>

#include "app/ErrorReport.h"
#include "app/SettingsBinding.h"
#include "app/Unit1.h"

namespace zelvo {

TForm2::TForm2(ISettingsDialogParts& parts, TForm1& form1)
    : Window(parts.Window()),
      SpinEdit1(parts.SpinEdit1()),
      Button1(parts.Button1()),
      Button2(parts.Button2()),
      Button3(parts.Button3()),
      Button5(parts.Button5()),
      Button6(parts.Button6()),
      CheckBox2(parts.CheckBox2()),
      CheckBox3(parts.CheckBox3()),
      RadioButton1(parts.RadioButton1()),
      RadioButton2(parts.RadioButton2()),
      Button7(parts.Button7()),
      Button4(parts.Button4()),
      Button8(parts.Button8()),
      CheckBox1(parts.CheckBox1()),
      MessageBoxes(parts.MessageBoxes()),
      Form1(form1),
      parts_(parts) {
  const auto guarded = [this](void (TForm2::*handler)()) {
    return [this, handler] { RunGuarded([&] { (this->*handler)(); }); };
  };
  Button1.OnClick(guarded(&TForm2::Button1Click));
  Button2.OnClick(guarded(&TForm2::Button2Click));
  Button3.OnClick(guarded(&TForm2::Button3Click));
  Button5.OnClick(guarded(&TForm2::Button5Click));
  Button6.OnClick(guarded(&TForm2::Button6Click));
  Button8.OnClick(guarded(&TForm2::Button8Click));
  Button4.OnClick(guarded(&TForm2::Button4Click));
  Button7.OnClick(guarded(&TForm2::Button7Click));
  // The boxes' handlers run at every change of state, by the user or by the settings reader.
  CheckBox2.OnChange(guarded(&TForm2::CheckBox2Click));
  CheckBox3.OnChange(guarded(&TForm2::CheckBox3Click));
  CheckBox1.OnChange(guarded(&TForm2::CheckBox1Click));
}

void TForm2::PickColor(TColorTarget target) {
  const std::optional<TColor> picked = parts_.ColorDialog1().Execute(lastPicked_);
  if (!picked) return;
  lastPicked_ = *picked;
  SetTargetColor(Form1, target, lastPicked_);
}

void TForm2::Button1Click() { PickColor(TColorTarget::MainText); }
void TForm2::Button2Click() { PickColor(TColorTarget::MainBackground); }
void TForm2::Button3Click() { PickColor(TColorTarget::LabelText); }
void TForm2::Button5Click() { PickColor(TColorTarget::GaugeBack); }
void TForm2::Button6Click() { PickColor(TColorTarget::GaugeProgress); }
void TForm2::Button8Click() { PickColor(TColorTarget::TrayText); }

void TForm2::Button4Click() { Window.EndModal(false); }

void TForm2::Button7Click() {
  // A failed write ends here: the dialog stays open and the timer keeps its interval.
  SaveSettingsFile(Form1, *this);
  Form1.Timer1.SetInterval(static_cast<std::uint32_t>(SpinEdit1.Value()));
  MessageBoxes.ShowInformation("Settings saved!");
  Window.EndModal(true);
}

void TForm2::CheckBox2Click() { Form1.ShowBevels(CheckBox2.Checked()); }
void TForm2::CheckBox3Click() { Form1.ShowGaugeBorders(CheckBox3.Checked()); }
void TForm2::CheckBox1Click() { Form1.Stayontopofotherwindows1.SetChecked(CheckBox1.Checked()); }

}  // namespace zelvo

#include "app/Unit2.h"

#include <cstdint>

#include "app/EventHandler.h"
#include "app/SettingsBinding.h"
#include "app/Unit1.h"

namespace zelvo {

// Each part's member, bound to the part the toolkit built.
#define ZELVO_MEMBER(Interface, Name, ...) Name(parts.Name()),
TForm2::TForm2(ISettingsDialogParts& parts, TForm1& form1)
    : ZELVO_EACH_SETTINGS_DIALOG_PART(ZELVO_MEMBER) Form1(form1) {
#define ZELVO_CONNECT(Part, Event, Handler) Part.Event(EventHandler(this, &TForm2::Handler));
  ZELVO_SETTINGS_DIALOG_EVENTS(ZELVO_CONNECT)
#undef ZELVO_CONNECT
}
#undef ZELVO_MEMBER

// The parts outlive the logic: none of their events may reach it any more.
TForm2::~TForm2() {
#define ZELVO_DISCONNECT(Part, Event, Handler) Part.Event(nullptr);
  ZELVO_SETTINGS_DIALOG_EVENTS(ZELVO_DISCONNECT)
#undef ZELVO_DISCONNECT
}

void TForm2::PickColor(TColorTarget target) {
  const std::optional<TColor> picked = ColorDialog1.Execute(lastPicked_);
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

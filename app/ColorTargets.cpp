#include "app/ColorTargets.h"

#include "app/Unit1.h"

namespace zelvo {
namespace {

struct ColorTargetParts {
  void (*Set)(TForm1&, TColor);
  TColor (*Get)(const TForm1&);
};

constexpr auto kParts = std::to_array<ColorTargetParts>({
    {[](TForm1& f, TColor c) {
       f.StaticText1.SetFontColor(c);
       f.StaticText2.SetFontColor(c);
     },
     [](const TForm1& f) { return f.StaticText1.FontColor(); }},
    {[](TForm1& f, TColor c) {
       f.Window.SetColor(c);
       f.Panel1.SetColor(c);
       f.StaticText1.SetColor(c);
       f.StaticText2.SetColor(c);
     },
     [](const TForm1& f) { return f.Panel1.Color(); }},
    {[](TForm1& f, TColor c) {
       f.Label1.SetFontColor(c);
       f.Label2.SetFontColor(c);
     },
     [](const TForm1& f) { return f.Label1.FontColor(); }},
    {[](TForm1& f, TColor c) {
       f.Gauge1.SetBackColor(c);
       f.Gauge2.SetBackColor(c);
     },
     [](const TForm1& f) { return f.Gauge1.BackColor(); }},
    {[](TForm1& f, TColor c) {
       f.Gauge1.SetForeColor(c);
       f.Gauge2.SetForeColor(c);
     },
     [](const TForm1& f) { return f.Gauge1.ForeColor(); }},
    {[](TForm1& f, TColor c) { f.TextTrayIcon1.SetFontColor(c); },
     [](const TForm1& f) { return f.TextTrayIcon1.FontColor(); }},
});
static_assert(kParts.size() == kColorTargets.size(), "kParts has a row too many or too few");

static_assert(static_cast<std::size_t>(TColorTarget::TrayText) == kParts.size() - 1);

const ColorTargetParts& PartsOf(TColorTarget target) { return kParts[static_cast<std::size_t>(target)]; }

}  // namespace

void SetTargetColor(TForm1& form, TColorTarget target, TColor color) { PartsOf(target).Set(form, color); }

TColor TargetColor(const TForm1& form, TColorTarget target) { return PartsOf(target).Get(form); }

}  // namespace zelvo

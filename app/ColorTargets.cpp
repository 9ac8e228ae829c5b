#include "app/ColorTargets.h"

#include <QFrame>
#include <QLabel>

#include "app/Unit1.h"
#include "app/widgets/Gauge.h"
#include "app/widgets/StaticText.h"
#include "app/widgets/TextTrayIcon.h"
#include "app/widgets/WidgetColors.h"

namespace zelvo {
namespace {

struct ColorTargetParts {
  void (*Set)(TForm1&, TColor);
  TColor (*Get)(const TForm1&);
};

constexpr auto kParts = std::to_array<ColorTargetParts>({
    {[](TForm1& f, TColor c) {
       SetFontColor(*f.StaticText1, c);
       SetFontColor(*f.StaticText2, c);
     },
     [](const TForm1& f) { return FontColorOf(*f.StaticText1); }},
    {[](TForm1& f, TColor c) {
       SetColor(f, c);
       SetColor(*f.Panel1, c);
       SetColor(*f.StaticText1, c);
       SetColor(*f.StaticText2, c);
     },
     [](const TForm1& f) { return ColorOf(*f.Panel1); }},
    {[](TForm1& f, TColor c) {
       SetFontColor(*f.Label1, c);
       SetFontColor(*f.Label2, c);
     },
     [](const TForm1& f) { return FontColorOf(*f.Label1); }},
    {[](TForm1& f, TColor c) {
       f.Gauge1->SetBackColor(c);
       f.Gauge2->SetBackColor(c);
     },
     [](const TForm1& f) { return f.Gauge1->BackColor(); }},
    {[](TForm1& f, TColor c) {
       f.Gauge1->SetForeColor(c);
       f.Gauge2->SetForeColor(c);
     },
     [](const TForm1& f) { return f.Gauge1->ForeColor(); }},
    {[](TForm1& f, TColor c) { f.TextTrayIcon1->SetFontColor(c); },
     [](const TForm1& f) { return f.TextTrayIcon1->FontColor(); }},
});
static_assert(kParts.size() == kColorTargets.size(), "kParts has a row too many or too few");

static_assert(static_cast<std::size_t>(TColorTarget::TrayText) == kParts.size() - 1);

const ColorTargetParts& PartsOf(TColorTarget target) { return kParts[static_cast<std::size_t>(target)]; }

}  // namespace

void SetTargetColor(TForm1& form, TColorTarget target, TColor color) { PartsOf(target).Set(form, color); }

TColor TargetColor(const TForm1& form, TColorTarget target) { return PartsOf(target).Get(form); }

}  // namespace zelvo

/*
 * Maps each colour target to a pair of functions: Set paints every part of that target on the main
 * window, and Get reads one part back. The rows of kParts follow the enum's order, so PartsOf
 * picks a row by the enumerator's value. Two static_asserts tie the row count to kColorTargets and
 * make the last row TrayText's.
 */
#include "app/ColorTargets.h"

#include "app/Unit1.h"

namespace zelvo {
namespace {

struct ColorTargetParts {
  void (*Set)(TForm1&, TColor);
  TColor (*Get)(const TForm1&);
};

template <class Part>
void SetFontColors(const Part& parts, TColor c) {
  for (auto* p : parts) p->SetFontColor(c);
}

constexpr auto kParts = std::to_array<ColorTargetParts>({
    {[](TForm1& f, TColor c) { SetFontColors(f.StaticTexts, c); },
     [](const TForm1& f) { return f.StaticTexts.front()->FontColor(); }},
    {[](TForm1& f, TColor c) {
       // Besides the window and Panel1, the background colour also goes to each static text's own
       // fill, while the getter reads Panel1 alone.
       f.Window.SetColor(c);
       f.Panel1.SetColor(c);
       for (IStaticText* t : f.StaticTexts) t->SetColor(c);
     },
     [](const TForm1& f) { return f.Panel1.Color(); }},
    {[](TForm1& f, TColor c) { SetFontColors(f.Labels, c); },
     [](const TForm1& f) { return f.Labels.front()->FontColor(); }},
    {[](TForm1& f, TColor c) {
       for (IGauge* g : f.Gauges) g->SetBackColor(c);
     },
     [](const TForm1& f) { return f.Gauges.front()->BackColor(); }},
    {[](TForm1& f, TColor c) {
       for (IGauge* g : f.Gauges) g->SetForeColor(c);
     },
     [](const TForm1& f) { return f.Gauges.front()->ForeColor(); }},
    {[](TForm1& f, TColor c) { f.TextTrayIcon1.SetFontColor(c); },
     [](const TForm1& f) { return f.TextTrayIcon1.FontColor(); }},
});
static_assert(kParts.size() == kColorTargets.size(), "kParts has a row too many or too few");

static_assert(static_cast<std::size_t>(TColorTarget::TrayText) == kParts.size() - 1);

// Indexes by the enumerator's value, from 0 for MainText to 5 for TrayText.
const ColorTargetParts& PartsOf(TColorTarget target) { return kParts[static_cast<std::size_t>(target)]; }

}  // namespace

void SetTargetColor(TForm1& form, TColorTarget target, TColor color) { PartsOf(target).Set(form, color); }

TColor TargetColor(const TForm1& form, TColorTarget target) { return PartsOf(target).Get(form); }

}  // namespace zelvo

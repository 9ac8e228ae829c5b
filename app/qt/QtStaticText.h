/*
 * Forwards each caption, colour and border call to the static text widget, converting captions
 * between UTF-8 strings and QString.
 */
#pragma once
// The static text widget as the window logic's static text.

#include "app/qt/QtTypes.h"
#include "app/qt/widgets/StaticText.h"
#include "app/qt/widgets/WidgetColors.h"
#include "app/toolkit/IStaticText.h"

namespace zelvo {

class TQtStaticText final : public IStaticText {
 public:
  explicit TQtStaticText(TStaticText& text) : text_(text) {}
  // The caption comes back as UTF-8, and SetCaption reads the given string as UTF-8.
  std::string Caption() const override { return ToUtf8(text_.Caption()); }
  void SetCaption(const std::string& caption) override { text_.SetCaption(ToQString(caption)); }
  TColor FontColor() const override { return FontColorOf(text_); }
  void SetFontColor(TColor color) override { zelvo::SetFontColor(text_, color); }
  // Background colour goes through the shared widget colour helpers, as for panels and windows.
  TColor Color() const override { return ColorOf(text_); }
  void SetColor(TColor color) override { zelvo::SetColor(text_, color); }
  TStaticBorder BorderStyle() const override { return text_.BorderStyle(); }
  void SetBorderStyle(TStaticBorder border) override { text_.SetBorderStyle(border); }

 private:
  TStaticText& text_;
};

}  // namespace zelvo

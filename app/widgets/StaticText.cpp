/*
 * Shows a caption centred as plain text, keeping the raw caption while the label shows its
 * carriage returns as line feeds.
 */
#include "app/widgets/StaticText.h"

#include <array>

namespace zelvo {
namespace {

constexpr std::array<int, 3> kFrameStyles{QFrame::NoFrame, QFrame::Box | QFrame::Plain,
                                          QFrame::Panel | QFrame::Sunken};

}  // namespace

TStaticText::TStaticText(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignCenter);
  setTextFormat(Qt::PlainText);
  setLineWidth(1);
  SetBorderStyle(TStaticBorder::None);
}

void TStaticText::SetCaption(const QString& caption) {
  caption_ = caption;
  QString shown = caption;
  // CR LF goes first, so the pair becomes one line feed and not two.
  shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  setText(shown);
}

void TStaticText::SetBorderStyle(TStaticBorder border) {
  border_ = border;
  setFrameStyle(kFrameStyles[static_cast<std::size_t>(border)]);
}

}  // namespace zelvo

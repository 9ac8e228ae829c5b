/*
 * A centred, plain-text label. It keeps the caption as given but shows it with line feeds, and it
 * maps each border style to a frame style by its enum value.
 */
#include "app/qt/widgets/StaticText.h"

#include <array>

#include "app/qt/widgets/LineBreaks.h"

namespace zelvo {
namespace {

constexpr auto kFrameStyles =
    std::to_array<int>({QFrame::NoFrame, QFrame::Box | QFrame::Plain, QFrame::Panel | QFrame::Sunken});
static_assert(kFrameStyles.size() == 3, "kFrameStyles has a row too many or too few");

}  // namespace

TStaticText::TStaticText(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignCenter);
  setTextFormat(Qt::PlainText);
  setLineWidth(1);
  SetBorderStyle(TStaticBorder::None);
}

void TStaticText::SetCaption(const QString& caption) {
  caption_ = caption;
  setText(ShownLines(caption));
}

void TStaticText::SetBorderStyle(TStaticBorder border) {
  border_ = border;
  // The border's enum value indexes kFrameStyles, so the table's order must follow
  // TStaticBorder's.
  setFrameStyle(kFrameStyles[static_cast<std::size_t>(border)]);
}

}  // namespace zelvo

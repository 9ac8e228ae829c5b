#pragma once
// Fonts by family and pixel height. The window fonts are Windows families; where they are not
// installed, metric-compatible or narrow families stand in so the texts fit their boxes.

#include <QFont>

namespace zelvo {

QFont PixelFont(const QString& family, int pixels, bool bold = false);

}  // namespace zelvo

#pragma once
// The toolkit-free types of the window logic in Qt's terms and back.

#include <QPoint>
#include <QRect>
#include <QString>
#include <string>
#include <string_view>

#include "app/design/PartDesign.h"
#include "app/qt/widgets/Fonts.h"
#include "app/toolkit/Geometry.h"

namespace zelvo {

inline QString ToQString(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::string ToUtf8(const QString& text) { return text.toStdString(); }
// The design's names and captions are ASCII.
inline QString FromLatin1(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}
inline QFont ToQFont(const TFontDesign& font) { return PixelFont(FromLatin1(font.Family), font.Pixels, font.Bold); }

inline QPoint ToQPoint(TPoint p) { return {p.X, p.Y}; }
inline TPoint ToPoint(const QPoint& p) { return {p.x(), p.y()}; }
inline QRect ToQRect(const TRect& r) { return {r.Left, r.Top, r.Width, r.Height}; }
inline TRect ToRect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

}  // namespace zelvo

#pragma once
// Points, sizes and rectangles in screen or client pixels, as the window logic and every toolkit
// exchange them.

namespace zelvo {

struct TPoint {
  int X = 0;
  int Y = 0;
  friend constexpr bool operator==(const TPoint&, const TPoint&) = default;
};

struct TSize {
  int Width = 0;
  int Height = 0;
  friend constexpr bool operator==(const TSize&, const TSize&) = default;
};

// Left and Top are inside; Left + Width and Top + Height are the first pixels outside.
struct TRect {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;

  constexpr bool IsEmpty() const { return Width <= 0 || Height <= 0; }
  constexpr TPoint TopLeft() const { return {Left, Top}; }
  constexpr TSize Size() const { return {Width, Height}; }
  constexpr bool Contains(TPoint p) const {
    return p.X >= Left && p.X - Left < Width && p.Y >= Top && p.Y - Top < Height;
  }
  constexpr bool Contains(const TRect& r) const {
    return !IsEmpty() && !r.IsEmpty() && r.Left >= Left && r.Top >= Top && r.Left - Left <= Width - r.Width &&
           r.Top - Top <= Height - r.Height;
  }
  friend constexpr bool operator==(const TRect&, const TRect&) = default;
};

}  // namespace zelvo

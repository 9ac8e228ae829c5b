/*
 * Text, colour, font and window-class helpers for the Win32 windows.
 */
#include "app/win32/Win32Gui.h"

namespace zelvo::win32 {

std::wstring WideLines(std::string_view utf8) {
  std::wstring out;
  for (const wchar_t c : Wide(utf8)) {
    out += c;
    // Each CR gets an LF after it, e.g. "a\rb" becomes "a\r\nb".
    if (c == L'\r') out += L'\n';
  }
  return out;
}

COLORREF ColorRef(TColor color) {
  // A system colour's low byte is the GetSysColor index, e.g. clBtnFace gives 15.
  if (IsSystemColor(color)) return ::GetSysColor(color & 0xFF);
  // The top byte is masked off, leaving 0x00BBGGRR as COLORREF takes it.
  return static_cast<COLORREF>(color) & 0x00FFFFFF;
}

void DrawBevel(HDC dc, RECT& rect, UINT edge) { ::DrawEdge(dc, &rect, edge, BF_RECT | BF_ADJUST); }

UniqueFont MakeFont(const wchar_t* face, int pixels, bool bold, BYTE charset, BYTE quality) {
  // A negative height asks for a character height of that many pixels, not a cell height.
  return UniqueFont(::CreateFontW(-pixels, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, charset,
                                  OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, quality, DEFAULT_PITCH | FF_DONTCARE, face));
}

static_assert(kDefaultCharset == DEFAULT_CHARSET && kGreekCharset == GREEK_CHARSET);

UniqueFont MakeFont(const TFontDesign& font, BYTE quality) {
  return MakeFont(Wide(font.Family).c_str(), font.Pixels, font.Bold, font.Charset, quality);
}

HINSTANCE Instance() { return ::GetModuleHandleW(nullptr); }

ATOM RegisterClassOnce(const wchar_t* name, WNDPROC proc, HBRUSH background, UINT style) {
  WNDCLASSEXW existing{};
  existing.cbSize = sizeof existing;
  // Already registered in this process, and a non-zero value means success, although this 1 is not
  // the class's atom.
  if (::GetClassInfoExW(Instance(), name, &existing)) return 1;
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.style = style;
  wc.lpfnWndProc = proc;
  wc.hInstance = Instance();
  wc.hCursor = ::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  wc.hbrBackground = background;
  wc.lpszClassName = name;
  return ::RegisterClassExW(&wc);
}

}  // namespace zelvo::win32

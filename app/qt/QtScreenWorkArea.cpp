#include "app/qt/QtScreenWorkArea.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

#include "app/WorkArea.h"
#include "app/qt/QtTypes.h"

#ifdef ZELVO_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace zelvo {
namespace {

#ifdef ZELVO_HAVE_XCB
// Qt keeps a screen's top-left corner in device pixels and scales its size.
TRect DeviceGeometry(const QScreen& screen) {
  const QRect g = screen.geometry();
  const double ratio = screen.devicePixelRatio();
  return {g.left(), g.top(), static_cast<int>(g.width() * ratio + 0.5), static_cast<int>(g.height() * ratio + 0.5)};
}

template <class T>
using XcbReply = std::unique_ptr<T, decltype(&std::free)>;

// The panels' struts, read from the X server: each monitor's work area on a desktop of several
// (Qt gives every monitor the whole desktop's single work area, which is wrong on all but one).
class TX11Desktop {
 public:
  static std::optional<TX11Desktop> Open() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return std::nullopt;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c) return std::nullopt;
    return TX11Desktop(c);
  }

  TSize Size() const { return {root_->width_in_pixels, root_->height_in_pixels}; }

  // The whole desktop's work area, as the window manager sums the panels up.
  std::optional<TRect> NetWorkArea() const {
    std::uint32_t v[4];
    if (Cardinals(root_->root, Atom("_NET_WORKAREA"), v, 4) != 4) return std::nullopt;
    return TRect{static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]), static_cast<int>(v[3])};
  }

  // Every strut set on a managed window or a direct child of the root (a panel no window manager
  // manages).
  std::vector<TPanelStrut> Struts() const {
    std::vector<xcb_window_t> windows = ClientList();
    const XcbReply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c_, xcb_query_tree(c_, root_->root), nullptr),
                                                &std::free);
    if (tree) {
      const xcb_window_t* children = xcb_query_tree_children(tree.get());
      const int n = std::min(xcb_query_tree_children_length(tree.get()), kMaxWindows);
      windows.insert(windows.end(), children, children + n);
    }
    std::sort(windows.begin(), windows.end());
    windows.erase(std::unique(windows.begin(), windows.end()), windows.end());
    const xcb_atom_t partial = Atom("_NET_WM_STRUT_PARTIAL");
    const xcb_atom_t plain = Atom("_NET_WM_STRUT");
    const TSize size = Size();
    std::vector<TPanelStrut> struts;
    for (const xcb_window_t w : windows) {
      std::uint32_t v[12] = {};
      TPanelStrut s;
      if (Cardinals(w, partial, v, 12) == 12) {
        s = {ToInt(v[0]), ToInt(v[1]), ToInt(v[2]), ToInt(v[3]), ToInt(v[4]),  ToInt(v[5]),
             ToInt(v[6]), ToInt(v[7]), ToInt(v[8]), ToInt(v[9]), ToInt(v[10]), ToInt(v[11])};
      } else if (Cardinals(w, plain, v, 4) == 4) {
        // The older form: along the whole edge.
        s = {ToInt(v[0]), ToInt(v[1]),     ToInt(v[2]), ToInt(v[3]),    0, size.Height - 1,
             0,           size.Height - 1, 0,           size.Width - 1, 0, size.Width - 1};
      } else {
        continue;
      }
      if (s.Left || s.Right || s.Top || s.Bottom) struts.push_back(s);
    }
    return struts;
  }

 private:
  static constexpr int kMaxWindows = 4096;

  explicit TX11Desktop(xcb_connection_t* c) : c_(c), root_(xcb_setup_roots_iterator(xcb_get_setup(c)).data) {}

  static int ToInt(std::uint32_t v) { return static_cast<int>(std::min<std::uint32_t>(v, 1u << 30)); }

  xcb_atom_t Atom(const char* name) const {
    const XcbReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 1, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  }

  // Up to `count` 32-bit values of a property of type `type`; how many there were.
  std::uint32_t Values(xcb_window_t w, xcb_atom_t property, xcb_atom_t type, std::uint32_t* out,
                       std::uint32_t count) const {
    if (property == XCB_ATOM_NONE) return 0;
    const XcbReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c_, xcb_get_property(c_, 0, w, property, type, 0, count), nullptr), &std::free);
    if (!reply || reply->format != 32 || reply->type != type) return 0;
    const std::uint32_t n = std::min<std::uint32_t>(reply->value_len, count);
    std::memcpy(out, xcb_get_property_value(reply.get()), n * sizeof(std::uint32_t));
    return n;
  }
  std::uint32_t Cardinals(xcb_window_t w, xcb_atom_t property, std::uint32_t* out, std::uint32_t count) const {
    return Values(w, property, XCB_ATOM_CARDINAL, out, count);
  }

  std::vector<xcb_window_t> ClientList() const {
    std::vector<xcb_window_t> list(kMaxWindows);
    const std::uint32_t n = Values(root_->root, Atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW, list.data(), kMaxWindows);
    list.resize(n);
    return list;
  }

  xcb_connection_t* c_;
  const xcb_screen_t* root_;
};

// A monitor's work area in Qt's pixels, from the X server's panels.
std::optional<TRect> X11WorkArea(const TX11Desktop& desktop, const std::vector<TPanelStrut>& struts,
                                 const QScreen& screen, bool onlyMonitor) {
  // Qt rounds a scaled screen's size, so its device size can come out a pixel past the desktop.
  TRect device = DeviceGeometry(screen);
  const TSize size = desktop.Size();
  device.Width = std::min(device.Width, size.Width - device.Left);
  device.Height = std::min(device.Height, size.Height - device.Top);
  TRect area = MonitorWorkArea(device, desktop.Size(), struts);
  if (onlyMonitor && struts.empty()) {
    const std::optional<TRect> net = desktop.NetWorkArea();
    if (!net) return std::nullopt;
    area = MonitorWorkArea(device, desktop.Size(), {});
    const int right = std::min(area.Left + area.Width, net->Left + net->Width);
    const int bottom = std::min(area.Top + area.Height, net->Top + net->Height);
    area = {std::max(area.Left, net->Left), std::max(area.Top, net->Top), 0, 0};
    area.Width = right - area.Left;
    area.Height = bottom - area.Top;
  }
  return ScaledWorkArea(area, device, ToRect(screen.geometry()), screen.devicePixelRatio());
}
#endif

class TScreenWorkArea final : public TInterfacedObject<IWorkArea> {
 public:
  TRect AvailableGeometry() override {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? Area(*screen) : TRect();
  }
  std::vector<TRect> AllAvailableGeometries() override {
    std::vector<TRect> areas;
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary) areas.push_back(Area(*primary));
    for (const QScreen* screen : QGuiApplication::screens())
      if (screen != primary) areas.push_back(Area(*screen));
    return areas;
  }

 private:
  static TRect Area(const QScreen& screen) {
#ifdef ZELVO_HAVE_XCB
    if (const std::optional<TX11Desktop> desktop = TX11Desktop::Open()) {
      const std::optional<TRect> area =
          X11WorkArea(*desktop, desktop->Struts(), screen, QGuiApplication::screens().size() == 1);
      if (area && !area->IsEmpty()) return *area;
    }
#endif
    return ToRect(screen.availableGeometry());
  }
};

}  // namespace

Ref<IWorkArea> MakeScreenWorkArea() { return Make<IWorkArea, TScreenWorkArea>(); }

}  // namespace zelvo

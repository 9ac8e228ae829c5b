#include "app/qt/widgets/TaskbarButton.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#ifdef ZELVO_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace zelvo {
namespace {

constexpr const char* kOffTaskbarProperty = "zelvoOffTaskbar";

#ifdef ZELVO_HAVE_XCB
xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(xcb_intern_atom_reply(c, cookie, nullptr),
                                                                             &std::free);
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// An unmapped window takes the states as its property; a mapped one asks the window manager
// (the property alone would be overwritten by it).
void SetSkipStates(const QWidget& window) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* c = x11 ? x11->connection() : nullptr;
  // The native window as it is now: a flag change can make a new one under the same widget.
  const QWindow* native = window.windowHandle();
  if (!c || !native || !native->handle()) return;
  const auto w = static_cast<xcb_window_t>(native->winId());
  const xcb_atom_t state = Atom(c, "_NET_WM_STATE");
  const std::array<xcb_atom_t, 2> skip{Atom(c, "_NET_WM_STATE_SKIP_TASKBAR"), Atom(c, "_NET_WM_STATE_SKIP_PAGER")};
  if (state == XCB_ATOM_NONE || skip[0] == XCB_ATOM_NONE || skip[1] == XCB_ATOM_NONE) return;

  constexpr std::uint32_t kMaxStates = 64;
  const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> have(
      xcb_get_property_reply(c, xcb_get_property(c, 0, w, state, XCB_ATOM_ATOM, 0, kMaxStates), nullptr), &std::free);
  std::array<xcb_atom_t, kMaxStates + skip.size()> atoms{};
  std::size_t n = 0;
  if (have && have->format == 32 && have->type == XCB_ATOM_ATOM) {
    const auto* data = static_cast<const xcb_atom_t*>(xcb_get_property_value(have.get()));
    const std::size_t count = std::min<std::size_t>(have->value_len, kMaxStates);
    for (std::size_t i = 0; i < count; ++i) atoms[n++] = data[i];
  }
  for (xcb_atom_t a : skip)
    if (std::find(atoms.begin(), atoms.begin() + static_cast<std::ptrdiff_t>(n), a) ==
        atoms.begin() + static_cast<std::ptrdiff_t>(n))
      atoms[n++] = a;
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, state, XCB_ATOM_ATOM, 32, static_cast<std::uint32_t>(n),
                      atoms.data());

  if (window.isVisible()) {
    constexpr std::uint32_t kAdd = 1;
    constexpr std::uint32_t kFromApplication = 1;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = w;
    message.type = state;
    message.data.data32[0] = kAdd;
    message.data.data32[1] = skip[0];
    message.data.data32[2] = skip[1];
    message.data.data32[3] = kFromApplication;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
  }
  xcb_flush(c);
}
#else
void SetSkipStates(const QWidget&) {}
#endif

// The show event comes before the native window is mapped, so the states are in place when the
// window manager first sees it; and once more right after the mapping, as a request to the window
// manager, because a window made anew (a stay-on-top change) is mapped with Qt's states only.
class TOffTaskbarKeeper final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show || event->type() == QEvent::WinIdChange) {
      if (auto* w = qobject_cast<QWidget*>(watched)) {
        SetSkipStates(*w);
        QPointer<QWidget> later(w);
        QMetaObject::invokeMethod(
            this,
            [later] {
              if (later && later->isVisible()) SetSkipStates(*later);
            },
            Qt::QueuedConnection);
      }
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

void KeepOffTaskbar(QWidget& window) {
  if (!KeptOffTaskbar(window)) {
    window.setProperty(kOffTaskbarProperty, true);
    window.installEventFilter(new TOffTaskbarKeeper(&window));
  }
  SetSkipStates(window);
}

bool KeptOffTaskbar(const QWidget& window) { return window.property(kOffTaskbarProperty).toBool(); }

}  // namespace zelvo

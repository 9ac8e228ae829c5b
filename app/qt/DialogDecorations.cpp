#include "app/qt/DialogDecorations.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "app/qt/widgets/TaskbarButton.h"

#ifdef ZELVO_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace zelvo {
namespace {

#ifdef ZELVO_HAVE_XCB
// The Motif hints' fields and bits, as window managers read them.
struct MotifHints {
  std::uint32_t Flags = 0;
  std::uint32_t Functions = 0;
  std::uint32_t Decorations = 0;
  std::int32_t InputMode = 0;
  std::uint32_t Status = 0;
};
constexpr std::uint32_t kHintsFunctions = 1u << 0;
constexpr std::uint32_t kHintsDecorations = 1u << 1;
constexpr std::uint32_t kFuncResize = 1u << 1;
constexpr std::uint32_t kFuncMove = 1u << 2;
constexpr std::uint32_t kFuncClose = 1u << 5;
constexpr std::uint32_t kDecorBorder = 1u << 1;
constexpr std::uint32_t kDecorResizeHandle = 1u << 2;
constexpr std::uint32_t kDecorTitle = 1u << 3;
constexpr std::uint32_t kDecorMenu = 1u << 4;

// Only a caption and a border; a system menu brings the close button, a resizable dialog its
// handles. Never the minimise or maximise buttons, whatever Qt chose from the window type.
void SetMotifHints(const QWidget& dialog) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* c = x11 ? x11->connection() : nullptr;
  const QWindow* native = dialog.windowHandle();
  if (!c || !native || !native->handle()) return;
  static constexpr char kName[] = "_MOTIF_WM_HINTS";
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof kName - 1, kName), nullptr), &std::free);
  if (!atom) return;
  MotifHints hints;
  hints.Flags = kHintsFunctions | kHintsDecorations;
  hints.Functions = kFuncMove;
  hints.Decorations = kDecorBorder | kDecorTitle;
  if (dialog.windowFlags().testFlag(Qt::WindowSystemMenuHint)) {
    hints.Functions |= kFuncClose;
    hints.Decorations |= kDecorMenu;
  }
  if (dialog.minimumSize() != dialog.maximumSize()) {
    hints.Functions |= kFuncResize;
    hints.Decorations |= kDecorResizeHandle;
  }
  const std::array<std::uint32_t, 5> data{hints.Flags, hints.Functions, hints.Decorations,
                                          static_cast<std::uint32_t>(hints.InputMode), hints.Status};
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(native->winId()), atom->atom, atom->atom, 32,
                      static_cast<std::uint32_t>(data.size()), data.data());
  xcb_flush(c);
}
#else
void SetMotifHints(const QWidget&) {}
#endif

// The show event comes before the native window is mapped, so the window manager sees the
// hints with the window; once more after the mapping, for a manager that took the window's states
// from Qt's own first.
class TDialogDecorator final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show || event->type() == QEvent::WinIdChange) {
      auto* dialog = qobject_cast<QDialog*>(watched);
      if (dialog && dialog->isWindow()) {
        DecorateDialog(*dialog);
        QPointer<QDialog> later(dialog);
        QMetaObject::invokeMethod(
            this,
            [later] {
              if (later && later->isVisible()) DecorateDialog(*later);
            },
            Qt::QueuedConnection);
      }
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

void DecorateDialog(QWidget& dialog) {
  KeepOffTaskbar(dialog);
  SetMotifHints(dialog);
}

void DecorateDialogs(QApplication& app) { app.installEventFilter(new TDialogDecorator(&app)); }

}  // namespace zelvo

#include "app/WorkArea.h"

#include <QGuiApplication>
#include <QScreen>

namespace zelvo {
namespace {

class TScreenWorkArea final : public TInterfacedObject<IWorkArea> {
 public:
  QRect AvailableGeometry() override {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
  }
};

}  // namespace

Ref<IWorkArea> MakeScreenWorkArea() { return Make<IWorkArea, TScreenWorkArea>(); }

QPoint BottomRightPlacement(const QRect& workArea, const QSize& window) {
  return {workArea.x() + workArea.width() - window.width(), workArea.y() + workArea.height() - window.height()};
}

}  // namespace zelvo

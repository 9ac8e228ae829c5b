#include "app/qt/QtScreenWorkArea.h"

#include <QGuiApplication>
#include <QScreen>

#include "app/qt/QtTypes.h"

namespace zelvo {
namespace {

class TScreenWorkArea final : public TInterfacedObject<IWorkArea> {
 public:
  TRect AvailableGeometry() override {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? ToRect(screen->availableGeometry()) : TRect();
  }
  std::vector<TRect> AllAvailableGeometries() override {
    std::vector<TRect> areas;
    for (const QScreen* screen : QGuiApplication::screens()) areas.push_back(ToRect(screen->availableGeometry()));
    return areas;
  }
};

}  // namespace

Ref<IWorkArea> MakeScreenWorkArea() { return Make<IWorkArea, TScreenWorkArea>(); }

}  // namespace zelvo

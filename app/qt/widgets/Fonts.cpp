#include "app/qt/widgets/Fonts.h"

#include <QStringList>
#include <array>

namespace zelvo {
namespace {

struct FontStandIns {
  const char* family;
  std::array<const char*, 4> standIns;
};

constexpr auto kStandIns = std::to_array<FontStandIns>({
    {"Arial", {"Liberation Sans", "Arimo", "DejaVu Sans Condensed", "Nimbus Sans"}},
    {"MS Sans Serif", {"Liberation Sans", "Arimo", "DejaVu Sans Condensed", "Nimbus Sans"}},
});
static_assert(kStandIns.size() == 2, "kStandIns has a row too many or too few");

void InstallStandInsOnce() {
  // A function-local static runs its initialiser once, even when several threads call at the same
  // moment; later calls only read the flag.
  static const bool installed = [] {
    for (const FontStandIns& f : kStandIns) {
      QStringList list;
      for (const char* s : f.standIns) list << QString::fromLatin1(s);
      QFont::insertSubstitutions(QString::fromLatin1(f.family), list);
    }
    return true;
  }();
  (void)installed;
}

}  // namespace

QFont PixelFont(const QString& family, int pixels, bool bold) {
  InstallStandInsOnce();
  QFont f(family);
  f.setPixelSize(pixels);
  f.setBold(bold);
  return f;
}

}  // namespace zelvo
